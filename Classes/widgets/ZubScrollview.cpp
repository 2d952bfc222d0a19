/*
 * Drags, flings and springs back a strip of menu items. `ZubScroll` watches the touch and moves
 * the strip, while `ZubScrollingMenu`, the strip itself, judges the same touch by its sideways
 * travel and activates an item only for a tap. Rows and columns share one path of code, in which
 * `along`, `across` and `axis` pick the coordinate that matters.
 */
#include "Classes/widgets/ZubScrollview.h"

#include <algorithm>

#include "Classes/frame/GlobalState.h"

using namespace engine;

namespace {

constexpr const char* source = "Classes/ZubScrollview";

constexpr float tapTravel = 15;
constexpr float springSeconds = 0.1f;
// A last step longer than this is carried on, by `flingFactor` times its length.
constexpr float flingStep = 10;
constexpr float flingFactor = 3;
// A fling is judged from a point below the finger.
constexpr Vec2 flingProbe{0, -44};

}  // namespace

bool ZubScrollingMenu::oneTouchBegan(const Touch& touch) {
    beganX = touch.location.x;
    return Menu::oneTouchBegan(touch);
}

void ZubScrollingMenu::oneTouchMoved(const Touch& touch) {
    lastMoveX = touch.location.x;
    if (!isTracking()) reportAssertion("[ZubScrollingMenu moved] -- invalid state", source);
    Menu::oneTouchMoved(touch);
}

void ZubScrollingMenu::oneTouchEnded(const Touch& touch) {
    endX = touch.location.x;
    if (!isTracking()) reportAssertion("[ZubScrollingMenu ended] -- invalid state", source);
    const Ref<MenuItem> item = stopTracking();
    if (!item || !wasTap()) return;
    // The point is stored before the item is activated, so that the item's handler can already
    // read it.
    getposX = touch.location.x;
    getposY = touch.location.y;
    item->activate();
}

void ZubScrollingMenu::oneTouchCancelled(const Touch&) {
    if (!isTracking()) reportAssertion("[ZubScrollingMenu cancelled] -- invalid state", source);
    stopTracking();
}

bool ZubScrollingMenu::wasTap() const {
    if (lastMoveX == beganX) return true;
    // Begun at 100 and moved right, a touch lifted at 110 is a tap and one lifted at 120 is not. A
    // touch that never moved may meet an old `lastMoveX` on either side, but its travel is 0 and
    // it still counts as a tap.
    return (lastMoveX > beganX ? endX - beganX : beganX - endX) < tapTravel;
}

ZubScroll::ZubScroll(const MenuItems& items, int spacing, Vec2 origin, SlideDirection direction)
    : Layer({.oneByOne = true, .priority = -150}), stripOrigin(origin), stripDirection(direction) {
    for (const Ref<MenuItem>& item : items) {
        itemSize = item->size().corner() * axes();
        addLockBadge(*item);
    }
    const auto gap = static_cast<float>(spacing);
    // The gap is counted once per item: five items of 100 with a gap of 20 give 5 * 120 / 2 = 300.
    halfLength = static_cast<float>(items.size()) * (along(itemSize) + gap) / 2;

    stripMenu = addChild(ZubScrollingMenu::createWithArray(items));
    isHorizontal() ? stripMenu->alignInRow(gap) : stripMenu->alignInColumn(gap);
    stripMenu->setPosition(stripStart());
    setTouchEnabled(true);
}

// Each item gets one hidden badge, in the order of the items. `fetchCount` and the lock methods
// rely on that match.
void ZubScroll::addLockBadge(MenuItem& item) {
    MenuItem* lockBadge = item.addChild(MenuItem::create("Icon-Small.png"), 10);
    lockBadge->setPosition(item.size().centre());
    lockBadge->setVisible(false);
    lockBadges.push_back(lockBadge);
}

Vec2 ZubScroll::stripStart() const {
    // The strip is placed by its middle. With a half length of 300, a row starts at x = 300, and a
    // column in a window 800 high at y = 500.
    return isHorizontal() ? Vec2{halfLength, stripOrigin.y}
                          : Vec2{stripOrigin.x, winSize.height - halfLength};
}

Vec2 ZubScroll::stripEnd() const {
    return isHorizontal() ? Vec2{winSize.width - halfLength, stripOrigin.y} : Vec2{stripOrigin.x, halfLength};
}

bool ZubScroll::isInBand(Vec2 point, float items) const {
    // With items 80 thick, the band reaches 40 to either side of the centre line, or 80 if `items`
    // is 2.
    return std::abs(across(point - stripOrigin)) < across(itemSize) * items / 2;
}

void ZubScroll::touchOff(bool off) {
    stripMenu->setTouchEnabled(!off);
    dragOff = off;
}

void ZubScroll::resetPosition() {
    stripMenu->run(moveTo(0.001f, stripStart()));
}

void ZubScroll::moveToNextPage() {
    stripMenu->run(moveTo(springSeconds, stripEnd()));
}

void ZubScroll::moveToPreviousPage() {
    stripMenu->run(moveTo(springSeconds, stripStart()));
}

void ZubScroll::addLock(int first, int last) {
    if (first < 1 || last > fetchCount()) {
        reportAssertion("Invalid Number - Please enter valid range", source);
    }
    // The range is clamped as well as reported: for five items, 0 to 9 shows badges 1 to 5.
    for (int number = std::max(first, 1); number <= std::min(last, fetchCount()); ++number) {
        lockBadges[number - 1]->setVisible(true);
    }
}

void ZubScroll::removeLock(int index) {
    if (index >= 0 && index < fetchCount()) lockBadges[index]->setVisible(false);
}

void ZubScroll::removeLocks() {
    for (MenuItem* lockBadge : lockBadges) lockBadge->setVisible(false);
}

bool ZubScroll::oneTouchBegan(const Touch& touch) {
    if (isInBand(touch.location)) dragArmed = true;
    dragPoint = touch.location;
    return true;
}

void ZubScroll::oneTouchMoved(const Touch& touch) {
    if (dragOff || !dragArmed || scrollingOff) return;
    // Old point minus new: a finger going from x = 100 to 108 gives -8, and subtracting that moves
    // the strip 8 to the right.
    lastDragDelta = dragPoint - touch.location;
    // Outside the band `dragPoint` stays where it was, so a finger that comes back moves the strip
    // by the whole distance since.
    if (!isInBand(touch.location)) return;
    stripMenu->setPosition(stripMenu->position() - lastDragDelta * axis());
    dragPoint = touch.location;
}

// This runs for every touch on the screen, which is what brings back a strip that was flung too far.
void ZubScroll::oneTouchEnded(const Touch& touch) {
    // Has to come before the reset below, since a fling is worked out from `lastDragDelta`.
    if (!scrollingOff) settle(touch.location);
    lastDragDelta = {};
    dragArmed = false;
}

// A strip whose touch was taken away carries nothing on, but is still brought back from beyond its ends.
void ZubScroll::oneTouchCancelled(const Touch& touch) {
    lastDragDelta = {};
    oneTouchEnded(touch);
}

void ZubScroll::settle(Vec2 liftPoint) {
    const Vec2 position = stripMenu->position();
    // A row starts at the high end of its travel, a column at the low end.
    if (along(position) > halfLength) {
        isHorizontal() ? moveToPreviousPage() : moveToNextPage();
    } else if (along(position) < along(winSize.corner()) - halfLength) {
        isHorizontal() ? moveToNextPage() : moveToPreviousPage();
    } else if (isInBand(liftPoint + flingProbe, 2) && std::abs(along(lastDragDelta)) > flingStep) {
        // A last step of 12 carries the strip 36 further the same way, with no check against the
        // ends.
        stripMenu->run(easeBackOut(moveTo(0.2f, position - lastDragDelta * axis() * flingFactor)));
    }
}
