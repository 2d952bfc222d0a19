#pragma once

#include "Classes/teeth/HandTool.h"

namespace teeth {

/// Blows the drops away and dries the pool up.
class Dryer final : public HandTool {
public:
    explicit Dryer(Workbench& bench) : HandTool(bench) {}

    void create();
    void pickUp() override;
    bool drag(const Finger& finger) override;
    void release(float flyBackTime) override;
    void putAway() override;

private:
    void dryPool();

    engine::Sprite* dryerTool = nullptr;
};

}  // namespace teeth
