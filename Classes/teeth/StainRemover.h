#pragma once

#include "Classes/teeth/HandTool.h"

namespace teeth {

/// Chips the black stains off with a buzzing hook.
class StainRemover final : public HandTool {
public:
    explicit StainRemover(Workbench& bench) : HandTool(bench) {}

    void create();
    void pickUp() override;
    bool drag(const Finger& finger) override;
    void release(float flyBackTime) override;
    void putAway() override;

private:
    engine::Sprite* stainTool = nullptr;
};

}  // namespace teeth
