#include "Classes/braces/Bonding.h"

#include <algorithm>

#include "Classes/braces/Arches.h"
#include "Classes/frame/Feedback.h"
#include "Classes/frame/GlobalState.h"

using namespace engine;

namespace {

constexpr ToolDesign applicator{
    .name = "bonding",
    .buttonImage = "panel_teeth_bonding_agent.png",
    .toolImage = "teeth_bonding_button_on_teeth.png",
    .hintImage = "teeth_bondinghint.png",
    .hotspotImage = "indicator_round.png",
    .tip = {10, 100},
    .flyBackSeconds = 0.5f,
    .buttonBackAfter = 0.4f,
};

constexpr int fadePerRub = 5;

}  // namespace

Bonding::Bonding(Chairside& chair)
    : ToolStep(chair, var_nb_clipbonding, applicator, {this, &Bonding::bonding_button_action}) {}

void Bonding::createParts() {
    ToolStep::createParts();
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

void Bonding::bonding_button_action() {
    arm();
    rig.happyExpression();
    chair.scene.schedule(smile(), 2);
    tool->stopActions();
    tool->run(buttonWobble());
}

void Bonding::touchMoved(Vec2 touch) {
    ToolStep::touchMoved(touch);
    for (Sprite* circle : bondingCircles) {
        if (!isUnderTip(*circle) || circle->opacity() == 0) continue;
        audio().playEffect("bonding agent.wav");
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

void Bonding::putAway() {
    chair.scene.unschedule(smile());
    ToolStep::putAway();
}

void Bonding::showAsFitted() {
    // The agent dries clear.
    parkAll(bondingDoneCircles);
    parkAll(bondingCircles);
}
