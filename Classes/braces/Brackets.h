#pragma once

#include "Classes/braces/ToolStep.h"

/// Step 3: a bracket goes on every marked tooth that is under the tweezers when the finger lifts.
class Brackets final : public ToolStep {
public:
    explicit Brackets(Chairside& chair);
    void createButton() override;
    void createParts() override;

private:
    void prepare() override;
    void brackets_button_action() { arm(); }
    void release() override;
    void putAway() override;
    void showAsFitted() override;
    void showBracket(int tooth);

    engine::MenuItem* bracketsButton = nullptr;
    engine::Sprite* bracketsTool = nullptr;
    engine::Sprite* bracketsHint = nullptr;
    engine::Sprite* bracketsHotspot = nullptr;
    bool bracketsArmed = false;
    PerTooth bracketTargets{};
    PerTooth bracketLowerParts{};
    PerTooth bracketUpperParts{};
    PerTooth hiddenBracketTargets{};
    /// A tooth that is hit again counts again.
    int bracketsPlaced = 0;
};
