#pragma once

#include "Classes/teeth/BadTooth.h"

namespace teeth {

/// Takes two gestures: it is carried to the target by the bad tooth, where it seats itself, and then its
/// plunger is pushed home.
class Syringe : DesignScale {
public:
    /// `returnButton` runs when the syringe has faded away.
    Syringe(Workbench& bench, BadTooth& badTooth, std::function<void()> returnButton)
        : bench(bench), badTooth(badTooth), returnButton(std::move(returnButton)) {}

    void create();
    void pickUp();
    /// Begins a push if the finger is on the plunger of a seated syringe; says whether it did.
    bool gripPlunger(const Finger& finger);
    /// False if this move seated or emptied the syringe, and is to do nothing else.
    bool drag(const Finger& finger);
    void release();
    /// Carried, and its finger not yet lifted. One that has been let go fades away by itself.
    bool isHeld() const { return injectionState == State::carried && !letGo; }
    /// Takes it off the screen at once, whatever it was doing.
    void putAway();

private:
    enum class State { away = 0, carried = 1, pushed = 2, done = 3, seated = 10 };

    std::array<engine::Sprite*, 5> pictures() const {
        return {syringeBody, syringeBarrel, syringePlunger, syringeHint, injectionTarget};
    }
    bool isLoose() const { return injectionState == State::carried || injectionState == State::done; }
    bool carry(const Finger& finger);
    void seat();
    bool push(const Finger& finger);
    void finish();
    void hide_object();
    void get_beck_button();

    Workbench& bench;
    BadTooth& badTooth;
    const std::function<void()> returnButton;

    engine::Sprite* syringeBody = nullptr;
    engine::Sprite* syringeBarrel = nullptr;  ///< The liquid.
    engine::Sprite* syringePlunger = nullptr;
    engine::Sprite* syringeHint = nullptr;
    engine::Sprite* injectionTarget = nullptr;
    // These two are never shown: only their boxes count.
    engine::Sprite* syringeTip = nullptr;
    engine::Sprite* plungerGrip = nullptr;
    State injectionState = State::away;
    bool plungerHitReady = false;
    bool letGo = false;
};

}  // namespace teeth
