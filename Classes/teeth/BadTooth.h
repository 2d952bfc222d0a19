#pragma once

#include "Classes/teeth/Workbench.h"

namespace teeth {

/// Tooth 1. The injection loosens it, and then it can be pulled out, with all that was wrong with it.
class BadTooth : DesignScale {
public:
    /// `endPain` runs when the tooth comes out.
    BadTooth(Workbench& bench, std::function<void()> endPain) : bench(bench), endPain(std::move(endPain)) {}

    /// The sore gum behind the tooth.
    void createGum();
    void loosen();

    void grab(const Finger& finger);
    void drag(const Finger& finger);
    void release();

private:
    enum class PullState { fixed = 0, loose = 1, pulled = 2 };

    engine::Sprite& tooth() const { return *bench.teeth.front(); }
    void teeth_rotate();
    void comeOut();

    Workbench& bench;
    const std::function<void()> endPain;
    engine::Sprite* dentBack = nullptr;
    PullState toothPullState = PullState::fixed;
};

}  // namespace teeth
