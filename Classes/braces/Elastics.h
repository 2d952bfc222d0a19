#pragma once

#include "Classes/braces/ToolStep.h"

/// Step 5: a ligature goes round every bracket that is under the tool when the finger lifts. Of the five
/// steps, only this one is not counted as done when it is skipped.
class Elastics final : public ToolStep {
public:
    explicit Elastics(Chairside& chair);
    void createButton() override;
    void createParts() override;

private:
    void prepare() override;
    void elastic_button_action() { arm(); }
    void release() override;

    engine::MenuItem* elasticButton = nullptr;
    engine::Sprite* elasticTool = nullptr;
    engine::Sprite* elasticHint = nullptr;
    engine::Sprite* elasticHotspot = nullptr;
    bool elasticArmed = false;
    PerTooth elasticTargets{};
    PerTooth elasticLigatures{};
};
