#pragma once

#include <vector>

#include "Classes/frame/DesignScale.h"
#include "Classes/frame/MenuFactory.h"

/// A menu whose items can be dragged sideways without firing: only a tap activates one, and the tap's point
/// is left in `getposX` and `getposY`.
class ZubScrollingMenu : public engine::Menu, public MenuFactory<ZubScrollingMenu> {
public:
    using Menu::Menu;
    using MenuFactory::create;

private:
    bool oneTouchBegan(const engine::Touch& touch) override;
    void oneTouchMoved(const engine::Touch& touch) override;
    void oneTouchEnded(const engine::Touch& touch) override;
    void oneTouchCancelled(const engine::Touch& touch) override;

    bool wasTap() const;

    float beganX = 0;
    float endX = 0;
    float lastMoveX = 0;  ///< May be left over from an earlier touch.
};

enum class SlideDirection { slideVertical = 0, slideHorizontal = 1 };

/// A row or column of menu items that the finger drags, that carries a quick last movement on, and that
/// springs back from beyond its ends. It sees every touch before the menus do and swallows none, so strips
/// that lie on top of each other move in step.
class ZubScroll : public engine::Layer, private DesignScale {
public:
    /// `origin` only gives the centre line: a row starts at the window's left edge, a column at its top.
    ZubScroll(const engine::MenuItems& items, int spacing, engine::Vec2 origin, SlideDirection direction);
    static engine::Ref<ZubScroll> create(const engine::MenuItems& items, int spacing, engine::Vec2 origin,
                                         SlideDirection direction) {
        return engine::make<ZubScroll>(items, spacing, origin, direction);
    }

    void applyHidden(bool hidden) { stripMenu->setVisible(!hidden); }
    /// Switches off tapping and dragging. The strip still springs back.
    void touchOff(bool off);
    /// Switches off dragging, flinging and springing back. The items can still be tapped.
    void offScrolling(bool off) { scrollingOff = off; }

    void resetPosition();
    /// Slides to the last item.
    void moveToNextPage();
    /// Slides to the first item.
    void moveToPreviousPage();
    int fetchCount() const { return static_cast<int>(lockBadges.size()); }

    /// Shows the badges of items `first` to `last`, counted from 1.
    void addLock(int first, int last);
    /// Hides the badge of one item, counted from 0.
    void removeLock(int index);
    void removeLocks();

private:
    bool oneTouchBegan(const engine::Touch& touch) override;
    void oneTouchMoved(const engine::Touch& touch) override;
    void oneTouchEnded(const engine::Touch& touch) override;
    void oneTouchCancelled(const engine::Touch& touch) override;

    void addLockBadge(engine::MenuItem& item);
    void settle(engine::Vec2 liftPoint);

    bool isHorizontal() const { return stripDirection == SlideDirection::slideHorizontal; }
    float along(engine::Vec2 vector) const { return isHorizontal() ? vector.x : vector.y; }
    float across(engine::Vec2 vector) const { return isHorizontal() ? vector.y : vector.x; }
    engine::Vec2 axis() const { return isHorizontal() ? engine::Vec2{1, 0} : engine::Vec2{0, 1}; }
    /// Whether the point lies in a band around the centre line that is so many items thick.
    bool isInBand(engine::Vec2 point, float items = 1) const;

    // The two ends of `stripMenu`'s travel.
    engine::Vec2 stripStart() const;
    engine::Vec2 stripEnd() const;

    std::vector<engine::MenuItem*> lockBadges;
    engine::Vec2 dragPoint;
    const engine::Vec2 stripOrigin;
    const SlideDirection stripDirection;
    ZubScrollingMenu* stripMenu = nullptr;
    engine::Vec2 itemSize;  ///< That of the last item, which stands for all.
    float halfLength = 0;   ///< Of a row or a column alike.
    bool dragOff = false;
    bool dragArmed = false;  ///< The touch began in the band.
    bool scrollingOff = false;
    engine::Vec2 lastDragDelta;  ///< Points against the movement.
};
