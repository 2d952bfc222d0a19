#pragma once

#include "Classes/frame/DesignScale.h"
#include "Classes/frame/Feedback.h"
#include "Classes/frame/GlobalState.h"

/// What every screen's layer has: touches and the back key, the design scale, the tall layout and the
/// latest touch. Unless a screen says otherwise, the back key leads to the main menu.
class Screen : public engine::Layer, protected DesignScale {
protected:
    struct Backdrop {
        const char* usual;
        const char* tall;
    };
    static constexpr Backdrop street{"mainbg.png", "iphon_mainbg5.png"};
    static constexpr Backdrop surgery{"ipad.png", "iphone.png"};

    Screen();

    static bool isTall() { return checkwinsize == 1; }

    /// Fills the window. In the tall layout it also raises the layer and sets `tallOffset`.
    engine::Sprite* addBackground(const Backdrop& backdrop, int zOrder = 0);
    /// Stores the set's first touch in `lastTouch`, lowered by `tallOffset`.
    void rememberTouch(engine::Touches touches);
    /// The same, and logs the point as it came.
    void rememberAndLogTouch(engine::Touches touches);
    void logWindowSize() const;
    void logLastTouch() const;

    void backKeyPressed() override { goToMainMenu(); }
    static void goToMainMenu(engine::Transition transition = {});
    static void goToCarousel();

    engine::Vec2 lastTouch;
    float tallOffset = 0;
};
