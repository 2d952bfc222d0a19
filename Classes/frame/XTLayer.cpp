/*
 * Turns raw touches into gestures. Each event stores its time or point first, then calls the hook
 * that takes a point and the hook that takes the set. When the touch ends, the time held is judged
 * before the stroke: a long tap, else a swipe, else one more tap for a timer to judge.
 */
#include "Classes/frame/XTLayer.h"

#include <algorithm>
#include <utility>

using namespace engine;

std::uint32_t XTLayer::millisecondNow() {
    return static_cast<std::uint32_t>(
        std::chrono::round<std::chrono::milliseconds>(director().now()).count());
}

Vec2 XTLayer::firstPoint(Touches touches) const {
    return toLocal(xtAllTouchextromSet(touches).front().location);
}

void XTLayer::touchesBegan(Touches touches) {
    touchMoved = false;
    touchStartTime = millisecondNow();
    touchStart = firstPoint(touches);
    xtTouchesBegan(touchStart);
    xtTouchesBegan(touches);
}

void XTLayer::touchesMoved(Touches touches) {
    touchMoved = true;
    touchCurrent = firstPoint(touches);
    xtTouchesMoved(touchCurrent);
    xtTouchesMoved(touches);
}

void XTLayer::touchesEnded(Touches touches) {
    // Unsigned subtraction survives the wrap: from 4294967290 to 10 it gives 16.
    const std::uint32_t milliseconds = millisecondNow() - touchStartTime;
    touchEnd = firstPoint(touches);
    if (milliseconds >= longTapTime) {
        xtLongTapGesture(touchEnd);
    } else if (!reportSwipe(milliseconds)) {
        countTap();
    }
    xtTouchesEnded(touchEnd);
    xtTouchesEnded(touches);
}

// In a window 768 wide, 300 to the right and 40 up is 39 percent of the width, so under 500 ms it
// is a swipe to the right. An exact diagonal has no main direction and is refused.
bool XTLayer::reportSwipe(std::uint32_t milliseconds) {
    const Vec2 stroke = touchEnd - touchStart;
    const float across = std::abs(stroke.x);
    const float along = std::abs(stroke.y);
    const bool sideways = across > along;
    const float length = std::max(across, along);
    const float percent = length / (sideways ? winSize.width : winSize.height) * 100;
    if (across == along || percent <= swipeMinPercent || milliseconds >= swipeMaxTime) return false;

    using enum XTTouchDirection;
    if (sideways) {
        swipeDirection = stroke.x > 0 ? swipeRight : swipeLeft;
    } else {
        swipeDirection = stroke.y > 0 ? swipeUp : swipeDown;
    }
    // A stroke within one tick of the clock still has a finite speed.
    xtSwipeGesture(swipeDirection, length, length / static_cast<float>(std::max(milliseconds, 1U)));
    return true;
}

void XTLayer::countTap() {
    // The first tap starts the quarter-second timer, and later ones just raise the count.
    if (tapCount++ > 0) return;
    touchStartTime = millisecondNow();
    scheduleOnce(&XTLayer::tapHandler, doubleTapTime / 1000);
}

void XTLayer::tapHandler() {
    // The count restarts at zero before the hooks run. Three or more taps report nothing.
    const int taps = std::exchange(tapCount, 0);
    if (taps == 1 && !touchMoved) xtTapGesture(touchEnd);
    if (taps == 2) xtDoubleTapGesture(touchEnd);
}
