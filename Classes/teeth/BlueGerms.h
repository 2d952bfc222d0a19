#pragma once

#include <optional>

#include "Classes/teeth/Workbench.h"

namespace teeth {

/// The two germs that hang from the upper gum. One stretches after the finger until it is plucked, and
/// flies off when it is let go.
class BlueGerms : DesignScale {
public:
    static constexpr int count = 6;

    explicit BlueGerms(Workbench& bench) : bench(bench) {}

    void BlueGemsCreate();
    /// Starts the idle animation of the germ that `germAnimationSelector` names, at first of all of them.
    void BlueGemsAnimation();

    /// The index of the first resting germ there; none while a germ is held.
    std::optional<int> germAt(engine::Vec2 point) const;
    void grab(int index, engine::Vec2 point);
    void drag(engine::Vec2 point);
    void release();
    bool areDone() const { return blueGermsDone; }

    /// Brings an angle from -180 up to 0 into the range from 180 up to 360.
    static float changingAngleAccordingToCoordinateSystem1(engine::Vec2 from, engine::Vec2 to, float angle);

private:
    enum class State { resting = 0, held = 1, plucked = 2, gone = 3 };
    static constexpr int everyGerm = 100;

    engine::Sprite& heldGerm() const { return *blueGerms.at(heldGermIndex); }
    State& heldState() { return blueGermStates.at(heldGermIndex); }
    void stretch(engine::Vec2 point);
    void pluck();
    void springBack();
    void flyOff();

    Workbench& bench;
    std::array<engine::Sprite*, count> blueGerms{};
    std::array<State, count> blueGermStates{};
    std::array<engine::Vec2, count> grabPoints{};
    bool blueGermHeld = false;
    int heldGermIndex = 0;
    int germAnimationSelector = everyGerm;
    int pluckedCount = 0;
    bool blueGermsDone = false;
};

}  // namespace teeth
