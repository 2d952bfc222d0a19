#pragma once

#include "Classes/braces/BracesStep.h"

/// A step whose two pieces lie on a dish, to be carried to the mouth one at a time. The dish is the step's
/// button, so the touch that takes a piece is also the one that makes the step active.
class TrayStep : public BracesStep {
public:
    void parkTools() override;
    void touchBegan(engine::Vec2 touch) override;
    void touchMoved(const Finger& finger) override;
    void touchEnded() override;

protected:
    static constexpr const char* dishImage = "panel_plate.png";

    struct Piece {
        engine::Vec2 home;
        engine::Sprite* sprite = nullptr;
    };

    /// Where the two pieces' boxes overlap, a touch takes the first.
    TrayStep(Chairside& chair, const Basics& basics, std::array<Piece*, 2> pieces);
    ~TrayStep() = default;

    virtual void pickUp(Piece& piece) = 0;
    virtual void carry(Piece& piece, const Finger& finger);
    /// Fits the piece if it is in the right place, and says whether it was.
    virtual bool fit(Piece& piece) = 0;
    virtual void sendHome(Piece& piece);

private:
    const std::array<Piece*, 2> pieces;
    Piece* held = nullptr;
};
