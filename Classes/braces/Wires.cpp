/*
 * Carries a wire from the dish to its arch and shows it there when it is dropped on target. Each
 * wire has two sprites: one in the scene that follows the finger, and one on the patient layer
 * that appears in the mouth and zooms with it. What is tested is neither of them but a hidden
 * hotspot, which `carry` moves along on the patient layer. The targets get their places when the
 * button is pressed, so that must happen before a drop.
 */
#include "Classes/braces/Wires.h"

#include "Classes/frame/GlobalState.h"

using namespace engine;

namespace {

constexpr const char* topWireImage = "top_teeth.png";
constexpr const char* bottomWireImage = "bottom_teeth.png";

constexpr Vec2 upperArch{398, 515};
// Where the drop is tested, which is 22 units in y from where the dropped wire is then shown.
constexpr Vec2 lowerArchTarget{388, 356};
constexpr Vec2 lowerArchWhenDropped{388, 378};
constexpr Vec2 lowerArchWhenLeft{388, 376};

}  // namespace

Wires::Wires(Chairside& chair)
    : TrayStep(chair, {Tool::wire, var_nb_clipwier, wireButton, wireHint},
               {&topWirePiece, &bottomWirePiece}) {}

void Wires::createButton() {
    wireButton = addStepButton(dishImage, {this, &Wires::wire_button_action});
}

void Wires::createParts() {
    topWirePiece.sprite = addInFront(chair.scene, topWireImage);
    bottomWirePiece.sprite = addInFront(chair.scene, bottomWireImage);
    wireHotspot = addProbe("panel_removable_wire.png");
    wireHint = addInFront(chair.scene, "teeth_wierhint.png");
    topWirePlaced = addInFront(*rig.patientLayer, topWireImage);
    bottomWirePlaced = addInFront(*rig.patientLayer, bottomWireImage);
    topWireTarget = addProbe("pimple1.png");
    bottomWireTarget = addProbe("pimple1.png");
}

void Wires::prepare() {
    // The wires slide in beside the button with the same duration, so that they arrive with their
    // dish.
    stepSlideIn(*topWirePiece.sprite, {-320, 146}, {320, 146}, buttonSlideSeconds);
    stepSlideIn(*bottomWirePiece.sprite, {-324, 103}, {320, 103}, buttonSlideSeconds);
}

void Wires::wire_button_action() {
    takeInHand();
    topWireTarget->setPosition(at(upperArch));
    bottomWireTarget->setPosition(at(lowerArchTarget));
    log("wire");
}

void Wires::pickUp(Piece& wire) {
    // A wire taken while it still slides in would otherwise be pulled away from the finger, and
    // one still shrinking after a miss would work against the growth.
    wire.sprite->stopActions();
    wire.sprite->run(scaleTo(1, 1.5f * S()));
}

void Wires::carry(Piece& wire, const Finger& finger) {
    TrayStep::carry(wire, finger);
    // Only a move gets here, so a wire that is merely tapped leaves the hotspot parked and goes
    // home.
    placeProbe(*wireHotspot, finger, isTop(wire) ? Vec2{5, 5} : Vec2{5, 0});
}

bool Wires::fit(Piece& wire) {
    const Sprite* target = isTop(wire) ? topWireTarget : bottomWireTarget;
    if (!wireHotspot->box().intersects(target->box())) return false;
    rig.sadExpression();
    // `sendHome` does not run after a fit, so the hotspot has to be cleared here for the next
    // wire.
    park(*wireHotspot);
    if (isTop(wire)) {
        topWirePlaced->setPosition(at(upperArch));
    } else {
        bottomWirePlaced->setPosition(at(lowerArchWhenDropped));
    }
    return true;
}

void Wires::sendHome(Piece& wire) {
    TrayStep::sendHome(wire);
    // Or the next wire, only tapped, would be tested where this one was.
    park(*wireHotspot);
    // The wire is back on the dish at once, but takes a second to return from 1.5 times its size.
    wire.sprite->run(scaleTo(1, S()));
}

void Wires::showAsFitted() {
    park(*wireHotspot);
    topWirePlaced->setPosition(at(upperArch));
    bottomWirePlaced->setPosition(at(lowerArchWhenLeft));
}
