#pragma once

#include "Classes/frame/MenuFactory.h"

/// A menu that fires the moment it is touched and lets the touch travel on to the screen, so that a tool is
/// picked up and dragged in one gesture.
class MenuTouchDown : public engine::Menu, public MenuFactory<MenuTouchDown> {
public:
    explicit MenuTouchDown(const engine::MenuItems& items) : Menu(items, {.oneByOne = true}) {}
    using MenuFactory::create;

private:
    bool oneTouchBegan(const engine::Touch& touch) override;
    void oneTouchMoved(const engine::Touch& touch) override;
    void oneTouchEnded(const engine::Touch& touch) override;
    void oneTouchCancelled(const engine::Touch& touch) override;
};
