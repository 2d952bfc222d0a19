#include "Classes/braces/TrayStep.h"

#include <utility>

#include "Classes/frame/Feedback.h"

using namespace engine;

TrayStep::TrayStep(Chairside& chair, const Basics& basics, std::array<Piece*, 2> pieces)
    : BracesStep(chair, basics), pieces(pieces) {}

void TrayStep::parkTools() {
    for (const Piece* piece : pieces) park(*piece->sprite);
    // A piece left in the hand would go home to a dish that is no longer there.
    if (std::exchange(held, nullptr)) rig.zoomOut();
}

void TrayStep::touchBegan(Vec2 touch) {
    for (Piece* piece : pieces) {
        if (!piece->sprite->box().contains(touch)) continue;
        // A second finger has taken the other piece, and the first would be left hanging in the air.
        if (held && held != piece) sendHome(*held);
        held = piece;
        click();
        pickUp(*piece);
        rig.zoomIn();
        return;
    }
}

void TrayStep::touchMoved(const Finger& finger) {
    if (held) carry(*held, finger);
}

void TrayStep::touchEnded() {
    Piece* const piece = std::exchange(held, nullptr);
    if (!piece) return;
    rig.zoomOut();
    if (!fit(*piece)) {
        sendHome(*piece);
        return;
    }
    rig.stopRandomExpressions();
    audio().playEffect("molarbands.mp3");
    park(*piece->sprite);
    complete();
}

void TrayStep::carry(Piece& piece, const Finger& finger) {
    piece.sprite->setPosition(finger.point);
}

void TrayStep::sendHome(Piece& piece) {
    piece.sprite->setPosition(at(piece.home));
}
