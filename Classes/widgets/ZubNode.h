/*
 * Wraps a node class in short names that forward to the engine's own setters and getters. Being a
 * template over its base, it fits sprites, menus and menu items alike, and the base's constructors
 * are passed on. Setters for a single coordinate or scale read the other one back first, so that
 * it survives.
 */
#pragma once

#include <utility>

#include "engine/Engine.h"

/// The short names that `ZubImage`, `ZubButton` and `ZubButtonImage` share. It adds no data to its base.
template <std::derived_from<engine::Node> Base>
class ZubNode : public Base {
public:
    using Base::Base;

    // Copies the numbers as they stand; nothing is converted if the two nodes have different
    // parents.
    void applyPosition(const engine::Node& other) { this->setPosition(other.position()); }
    void applyPosition(float x, float y) { this->setPosition({x, y}); }
    void applyPositionX(float x) { applyPosition(x, fetchPositionY()); }
    void applyPositionY(float y) { applyPosition(fetchPositionX(), y); }
    engine::Vec2 fetchPosition() const { return this->position(); }
    float fetchPositionX() const { return this->position().x; }
    float fetchPositionY() const { return this->position().y; }

    void applyRotation(float degrees) { this->setRotation(degrees); }
    float fetchRotation() const { return this->rotation(); }

    void applyScale(float scale) { this->setScale(scale); }
    // The engine takes both scales at once, so the vertical one is read and handed back unchanged.
    void applyScaleX(float scale) { this->setScale({scale, fetchScaleY()}); }
    void applyScaleY(float scale) { this->setScale({fetchScaleX(), scale}); }
    // Gives the horizontal scale alone: a node scaled 2 by 3 answers 2.
    float fetchScale() const { return fetchScaleX(); }
    float fetchScaleX() const { return this->scale().x; }
    float fetchScaleY() const { return this->scale().y; }
    float fetchWidth() const { return this->size().width; }
    float fetchHeight() const { return this->size().height; }

    void applyAnchorPoint(float x, float y) { this->setAnchor({x, y}); }
    /// Mind that it sets the switch to the opposite of `flag`.
    void applyIgnoreAnchorePoint(bool flag) { this->setIgnoresAnchorForPosition(!flag); }
    bool fetchIgnoreAnchorePoint() const { return this->ignoresAnchorForPosition(); }

    void applyHidden(bool hidden) { this->setVisible(!hidden); }
    /// Mind that it is true while the node is shown.
    bool fetchHidden() const { return this->isVisible(); }
    // The fraction is dropped, so 127.9 is passed on as 127.
    void applyAlpha(float alpha) { this->setOpacity(static_cast<int>(alpha)); }
    float fetchAlpha() const { return static_cast<float>(this->opacity()); }

    void applyTag(int tag) { this->setTag(tag); }
    int fetchTag() const { return this->tag(); }
    void applyAction(engine::Action action) { this->run(std::move(action)); }
    // Gives a number of actions, not an action.
    int fetchRunAction() const { return this->actionCount(); }
    void addObject(engine::Ref<engine::Node> child) { this->addChild(std::move(child)); }
    // The order is set on the child itself; whether it belongs to this node is not checked.
    void applyReorder(engine::Node& child, int zOrder) { child.setZOrder(zOrder); }

protected:
    void applyTint(int red, int green, int blue) {
        // Each part is narrowed to eight bits, so values should lie between 0 and 255: 256 would
        // wrap to 0 and -1 to 255.
        this->setColour({static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                         static_cast<std::uint8_t>(blue)});
    }
};
