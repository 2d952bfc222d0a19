/*
 * Declares a tool that acts through its tip: drag wets the teeth it meets, then squirts or shuts
 * off. The sprites stay null until create runs, so create must come first.
 */
#pragma once

#include "Classes/teeth/HandTool.h"

namespace teeth {

/// Wets the teeth and fills the mouth with water.
class Spray final : public HandTool {
public:
    explicit Spray(Workbench& bench) : HandTool(bench) {}

    void create();
    void pickUp() override;
    bool drag(const Finger& finger) override;
    void release(float flyBackTime) override;
    void putAway() override;

private:
    void wetTeeth(const engine::Box& tip);
    void squirt(const Finger& finger);
    // Also ends the gesture, from release and putAway alike.
    void shutOff();

    engine::Sprite* sprayTool = nullptr;
    engine::Sprite* mouthZone = nullptr;
    engine::ParticleSystem* sprayParticles = nullptr;
};

}  // namespace teeth
