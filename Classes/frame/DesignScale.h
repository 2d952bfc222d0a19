#pragma once

#include <string>

#include "engine/Engine.h"

inline constexpr engine::Size designSize{768, 1024};

/// Far outside the window, where nothing is seen or touched. Mind that two things parked here overlap.
inline constexpr engine::Vec2 parkingSpot{2e6f, 2e6f};

inline void park(engine::Node& node) {
    node.setPosition(parkingSpot);
}

/// Turns design points into positions and scales in the window, and lays pictures and buttons out by them.
struct DesignScale {
    const engine::Size winSize = engine::director().winSize();
    const float sx = winSize.width / designSize.width;
    const float sy = winSize.height / designSize.height;

    /// The mean scale, for things that must keep their shape.
    float S() const { return (sx + sy) / 2; }
    engine::Vec2 axes() const { return {sx, sy}; }
    engine::Vec2 at(engine::Vec2 designPoint) const { return designPoint * axes(); }

    /// Adds a node at a design point, scaled (sx, sy).
    template <class T>
    T* addAt(engine::Node& parent, engine::Ref<T> node, engine::Vec2 designPoint, int zOrder = 0) const {
        node->setPosition(at(designPoint));
        node->setScale(axes());
        return parent.addChild(std::move(node), zOrder);
    }

    engine::Sprite* addSprite(engine::Node& parent, const std::string& image, engine::Vec2 designPoint,
                              int zOrder = 0) const {
        return addAt(parent, engine::Sprite::create(image), designPoint, zOrder);
    }

    /// A sprite at scale S, which keeps its shape in any window.
    engine::Sprite* addUnstretched(engine::Node& parent, const std::string& image, engine::Vec2 designPoint,
                                   int zOrder = 0) const {
        engine::Sprite* sprite = addSprite(parent, image, designPoint, zOrder);
        sprite->setScale(S());
        return sprite;
    }

    /// A sprite that waits off the screen.
    engine::Sprite* addParked(engine::Node& parent, const std::string& image, int zOrder = 0) const {
        return addSprite(parent, image, parkingSpot, zOrder);
    }

    /// Adds an item at scale S, alone in a menu, its parent, that stands at the design point.
    template <class MenuKind = engine::Menu>
    engine::MenuItem* addButton(engine::Node& parent, const engine::Ref<engine::MenuItem>& item,
                                engine::Vec2 designPoint, int zOrder = 0) const {
        item->setScale(S());
        parent.addChild(engine::make<MenuKind>(engine::MenuItems{item}), zOrder)
            ->setPosition(at(designPoint));
        return item.get();
    }
};
