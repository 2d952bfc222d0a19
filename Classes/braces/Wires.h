#pragma once

#include "Classes/braces/TrayStep.h"

/// Step 4: a wire for each arch. A wire grows with the zoom while it is carried, and fits only its own arch.
class Wires final : public TrayStep {
public:
    explicit Wires(Chairside& chair);
    void createButton() override;
    void createParts() override;

private:
    void prepare() override;
    void wire_button_action();
    void pickUp(Piece& wire) override;
    void carry(Piece& wire, const Finger& finger) override;
    bool fit(Piece& wire) override;
    void sendHome(Piece& wire) override;
    void showAsFitted() override;
    bool isTop(const Piece& wire) const { return &wire == &topWirePiece; }

    engine::MenuItem* wireButton = nullptr;
    engine::Sprite* wireHint = nullptr;
    Piece topWirePiece{.home = {320, 146}};
    Piece bottomWirePiece{.home = {324, 103}};
    engine::Sprite* wireHotspot = nullptr;
    engine::Sprite* topWirePlaced = nullptr;
    engine::Sprite* bottomWirePlaced = nullptr;
    engine::Sprite* topWireTarget = nullptr;
    engine::Sprite* bottomWireTarget = nullptr;
};
