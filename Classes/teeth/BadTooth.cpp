/*
 * Takes the bad tooth from fixed through loose to pulled, and then out of the mouth. loosen opens
 * the way for grab, and drag and release act on a pulled tooth alone. Both can end in comeOut,
 * which hides the tooth and its gum, stops the pain and clears the tooth's dirt. createGum has to
 * run first, because comeOut uses dentBack.
 */
#include "Classes/teeth/BadTooth.h"

#include "Classes/frame/GlobalState.h"

using namespace engine;

namespace teeth {

void BadTooth::createGum() {
    dentBack = addSprite(*bench.rig.patientLayer, "dent-back.png", {392, 438});
}

void BadTooth::loosen() {
    toothPullState = PullState::loose;
    bench.scene.schedule({this, &BadTooth::teeth_rotate}, 2);
}

void BadTooth::teeth_rotate() {
    // Drops what is left of the previous wiggle, so that two don't turn the tooth at once.
    tooth().stopActions();
    tooth().run(sequence({rotateTo(0.1f, 3), rotateTo(0.1f, -5), rotateTo(0.1f, 3), rotateTo(0.1f, -5)}));
}

void BadTooth::grab(const Finger& finger) {
    if (toothPullState == PullState::loose && tooth().box().contains(finger.onPatient)) {
        toothPullState = PullState::pulled;
    }
}

void BadTooth::drag(const Finger& finger) {
    if (toothPullState != PullState::pulled) return;
    bench.rig.stopRandomExpressions();
    tooth().setPosition(finger.onPatient + Vec2{30, -30});
    if (finger.onPatient.y >= 424 * sy) comeOut();
}

void BadTooth::release() {
    if (toothPullState != PullState::pulled) return;
    park(tooth());
    comeOut();
}

void BadTooth::comeOut() {
    // The state stays pulled afterwards, so later drags and the release come here again. This
    // check keeps the pain and the steps from being ended twice.
    if (!tooth().isVisible()) return;
    tooth().setVisible(false);
    dentBack->setVisible(false);
    if (Sprite* injury = bench.rig.part(Part::injury)) {
        injury->run(scaleTo(1, {0, 0.5f * S()}));
        injury->run(fadeOut(0.5f));
    }
    endPain();
    // With the last dirt gone there is nothing left to rub, so no rub could ever finish the step.
    if (bench.plaqueOverlays.removeFrom(tooth().tag())) bench.completeStep(var_nb_teethpolish);
    if (bench.stainOverlays.removeFrom(tooth().tag())) bench.completeStep(var_nb_bleckpartremove);
}

}  // namespace teeth
