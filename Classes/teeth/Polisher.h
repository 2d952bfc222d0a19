#pragma once

#include "Classes/teeth/HandTool.h"

namespace teeth {

/// Rubs the green plaque off with a spinning brush.
class Polisher final : public HandTool {
public:
    explicit Polisher(Workbench& bench) : HandTool(bench) {}

    void create();
    void pickUp() override;
    bool drag(const Finger& finger) override;
    void release(float flyBackTime) override;
    void putAway() override;

private:
    void showAtWork(bool atWork);

    /// The whole tool at rest. At work the handpiece and its head stand in for it.
    engine::Sprite* polishTool = nullptr;
    engine::Sprite* polishHandpiece = nullptr;
    engine::Sprite* polishHead = nullptr;
};

}  // namespace teeth
