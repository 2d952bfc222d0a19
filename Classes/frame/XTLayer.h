#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "Classes/frame/Screen.h"

/// A screen that reads gestures from the first touch of every set: swipes, long taps, taps and double taps.
class XTLayer : public Screen {
public:
    /// Where the finger went.
    enum class XTTouchDirection { swipeRight = 0, swipeLeft = 1, swipeDown = 2, swipeUp = 3 };

    /// The clock in milliseconds. It wraps, so only the difference of two readings means anything.
    static std::uint32_t millisecondNow();

protected:
    virtual void xtTouchesBegan(engine::Touches) {}
    virtual void xtTouchesMoved(engine::Touches) {}
    virtual void xtTouchesEnded(engine::Touches) {}
    /// The system took the touches away. That is no gesture: it is neither measured nor counted as a tap.
    virtual void xtTouchesCancelled(engine::Touches) {}

    // These get points in the layer's own space.
    virtual void xtTouchesBegan(engine::Vec2) {}
    virtual void xtTouchesMoved(engine::Vec2) {}
    virtual void xtTouchesEnded(engine::Vec2) {}
    virtual void xtTapGesture(engine::Vec2) {}
    virtual void xtDoubleTapGesture(engine::Vec2) {}
    virtual void xtLongTapGesture(engine::Vec2) {}
    /// The speed is in points a millisecond.
    virtual void xtSwipeGesture(XTTouchDirection, float /*distance*/, float /*speed*/) {}

private:
    static constexpr float swipeMinPercent = 30;
    static constexpr std::uint32_t swipeMaxTime = 500;
    static constexpr std::uint32_t longTapTime = 2000;
    static constexpr float doubleTapTime = 250;

    void touchesBegan(engine::Touches touches) final;
    void touchesMoved(engine::Touches touches) final;
    void touchesEnded(engine::Touches touches) final;
    void touchesCancelled(engine::Touches touches) final { xtTouchesCancelled(touches); }

    static std::vector<engine::Touch> xtAllTouchextromSet(engine::Touches touches) {
        return {touches.begin(), touches.end()};
    }
    engine::Vec2 firstPoint(engine::Touches touches) const;
    bool reportSwipe(std::uint32_t milliseconds);
    void countTap();
    void tapHandler();

    XTTouchDirection swipeDirection = XTTouchDirection::swipeRight;
    engine::Vec2 touchStart;
    engine::Vec2 touchCurrent;
    engine::Vec2 touchEnd;
    bool touchMoved = false;
    std::uint32_t touchStartTime = 0;
    int tapCount = 0;
};
