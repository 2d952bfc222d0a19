/*
 * Fades a circle on each bonded tooth as the brush rubs it, and completes the step once those
 * circles are clear. The sprites are created parked, and `prepare` moves them onto the teeth. From
 * then on the button arms the tool, finger moves lower the opacities, and the lift of the finger
 * checks them. The opacity of a circle is the only record of how far its tooth has got.
 */
#include "Classes/braces/Bonding.h"

#include <algorithm>

#include "Classes/braces/Arches.h"
#include "Classes/frame/Feedback.h"
#include "Classes/frame/GlobalState.h"

using namespace engine;

namespace {

constexpr ToolDesign applicator{
    .name = "bonding",
    .tip = {10, 100},
    .flyBackSeconds = 0.5f,
    .buttonBackAfter = 0.4f,
};

// Taken off at each finger move that finds the tip on the circle, so one at opacity 255 is gone
// after 51 such moves.
constexpr int fadePerRub = 5;

}  // namespace

Bonding::Bonding(Chairside& chair)
    : ToolStep(chair, {Tool::bondingAgent, var_nb_clipbonding, bondingButton, bondingHint},
               {bondingTool, bondingHotspot, bondingArmed}, applicator) {}

void Bonding::createButton() {
    bondingButton = addStepButton("panel_teeth_bonding_agent.png", {this, &Bonding::bonding_button_action});
}

void Bonding::createParts() {
    bondingTool = addInFront(chair.scene, "teeth_bonding_button_on_teeth.png");
    bondingHint = addInFront(chair.scene, "teeth_bondinghint.png");
    bondingHotspot = addProbe("indicator_round.png");
    bondingDoneCircles = addPerTooth("after_remove_round.png");
    bondingCircles = addPerTooth("round_on_teeth.png", 1);
}

void Bonding::prepare() {
    rig.startRandomExpressions();
    putOnTeeth(bondingDoneCircles, bondedTeeth);
    putOnTeeth(bondingCircles, bondedTeeth);
    shrink(bondingCircles, std::array{1, 6, 7, 16, 17, 18}, 0.7f);
    shrink(bondingCircles, std::array{2, 3, 4, 5, 9, 10, 11}, 0.8f);
}

// The smile repeats while the brush is in use; `release` and `putAway` both unschedule it.
void Bonding::bonding_button_action() {
    arm();
    rig.happyExpression();
    chair.scene.schedule(smile(), 2);
    bondingTool->stopActions();
    bondingTool->run(buttonWobble());
}

void Bonding::touchMoved(const Finger& finger) {
    // The base class goes first because it moves the hotspot that `isUnderTip` tests against.
    ToolStep::touchMoved(finger);
    for (Sprite* circle : bondingCircles) {
        if (!isUnderTip(*circle) || circle->opacity() == 0) continue;
        audio().playEffect("bonding agent.wav");
        // The clamp makes the fade end on exactly 0, the value that the skip above and the check
        // in `release` look for: 3 becomes 0, not -2.
        circle->setOpacity(std::max(circle->opacity() - fadePerRub, 0));
    }
}

void Bonding::release() {
    chair.scene.unschedule(smile());
    audio().stopAllEffects();
    const auto isCoated = [this](int tooth) { return bondingCircles[tooth]->opacity() == 0; };
    if (std::ranges::all_of(bondedTeeth, isCoated)) complete();
    for (const int molar : {rightMolar, leftMolar}) bondingCircles[molar]->setOpacity(0);
}

// Another step can take over without a lift of the finger, and then `release` has not stopped the
// smile.
void Bonding::putAway() {
    chair.scene.unschedule(smile());
    ToolStep::putAway();
}

void Bonding::showAsFitted() {
    // The agent dries clear.
    parkAll(bondingDoneCircles);
    parkAll(bondingCircles);
}
