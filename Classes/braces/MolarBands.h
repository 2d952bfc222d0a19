#pragma once

#include "Classes/braces/TrayStep.h"

/// Step 1: a steel band for each of the two lower back teeth. Either band fits either tooth.
class MolarBands final : public TrayStep {
public:
    explicit MolarBands(Chairside& chair);
    void createButton() override;
    void createParts() override;

private:
    void molar_button_action();
    void pickUp(Piece&) override;
    bool fit(Piece& panel) override;
    void showAsFitted() override;
    void fitLeftBand();
    void fitRightBand();

    engine::MenuItem* molarButton = nullptr;
    engine::Sprite* molarHint = nullptr;
    Piece molarPanel1{.home = {272, 107}};
    Piece molarPanel2{.home = {361, 117}};
    engine::Sprite* leftMolarIndicator = nullptr;
    engine::Sprite* rightMolarIndicator = nullptr;
    engine::Sprite* leftMolarBand = nullptr;
    engine::Sprite* rightMolarBand = nullptr;
};
