#pragma once

#include "Classes/braces/ToolStep.h"

/// Step 2: brushing the bonding agent on. Each tooth's circle fades as it is rubbed, and leaves a dab of gel.
class Bonding final : public ToolStep {
public:
    explicit Bonding(Chairside& chair);
    void createButton() override;
    void createParts() override;
    void touchMoved(const Finger& finger) override;

private:
    void prepare() override;
    void bonding_button_action();
    void release() override;
    void putAway() override;
    void showAsFitted() override;
    engine::Method smile() const { return {&rig, &PatientRig::happyExpression}; }

    engine::MenuItem* bondingButton = nullptr;
    engine::Sprite* bondingTool = nullptr;
    engine::Sprite* bondingHint = nullptr;
    engine::Sprite* bondingHotspot = nullptr;
    bool bondingArmed = false;
    PerTooth bondingDoneCircles{};
    PerTooth bondingCircles{};
};
