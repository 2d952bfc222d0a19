#pragma once

#include <optional>

#include "Classes/teeth/Workbench.h"

namespace teeth {

/// The two to four germs that sit on the teeth and burst at a tap.
class SmallGerms : DesignScale {
public:
    static constexpr int count = 6;

    explicit SmallGerms(Workbench& bench) : bench(bench) {}

    void smallGemsCreate();
    void smallGemsAnimation();

    /// The index of the first germ there that has not burst.
    std::optional<int> germAt(engine::Vec2 point) const;
    void blastAnimation(int index);
    /// The finger that burst a germ has lifted.
    void release();
    bool areDone() const { return smallGermsDone; }

private:
    enum class State { onTeeth = 0, burst = 3 };

    Workbench& bench;
    std::array<engine::Sprite*, count> smallGerms{};
    std::array<State, count> smallGermStates{};
    int smallGermLayout = 0;
    engine::Sprite* blastSprite = nullptr;
    bool smallGermsDone = false;
};

}  // namespace teeth
