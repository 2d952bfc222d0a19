/*
 * Fires a menu item on touch down instead of on lifting. The base class finds the item and starts
 * tracking; the later handlers report a touch that is not being tracked.
 */
#include "Classes/frame/MenuTouchDown.h"

using namespace engine;

namespace {

constexpr const char* source = "Classes/MenuTouchDown";

}  // namespace

bool MenuTouchDown::oneTouchBegan(const Touch& touch) {
    if (!Menu::oneTouchBegan(touch)) return false;
    selectedItem()->activate();
    return true;
}

void MenuTouchDown::oneTouchMoved(const Touch& touch) {
    if (!isTracking()) reportAssertion("[MenuTouchDown moved] -- invalid state", source);
    Menu::oneTouchMoved(touch);
}

void MenuTouchDown::oneTouchEnded(const Touch&) {
    if (!isTracking()) reportAssertion("[MenuTouchDown ended] -- invalid state", source);
    // The item has already fired, so lifting only ends the tracking.
    stopTracking();
}

void MenuTouchDown::oneTouchCancelled(const Touch&) {
    if (!isTracking()) reportAssertion("[MenuTouchDown cancelled] -- invalid state", source);
    stopTracking();
}
