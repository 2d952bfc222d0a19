/*
 * Shows a ligature on each bracketed tooth whose hidden target meets the hotspot when the finger
 * lifts, and completes the step when the last one is visible. The base class does the dragging and
 * calls `release` before it parks the hotspot, so the hit test still sees where the tip was.
 */
#include "Classes/braces/Elastics.h"

#include <algorithm>

#include "Classes/braces/Arches.h"
#include "Classes/frame/GlobalState.h"

using namespace engine;

Elastics::Elastics(Chairside& chair)
    : ToolStep(chair, {Tool::elasticLigatures, var_nb_clipelastic, elasticButton, elasticHint},
               {elasticTool, elasticHotspot, elasticArmed}, {.name = "elastic"}) {}

void Elastics::createButton() {
    elasticButton =
        addStepButton("panel_teeth_elastic_ligature.png", {this, &Elastics::elastic_button_action});
}

void Elastics::createParts() {
    elasticTool = addInFront(chair.scene, "teeth_molarbands_used.png");
    elasticHint = addInFront(chair.scene, "elastic_hint.png");
    elasticHotspot = addProbe("pimple1.png");
    elasticTargets = addHiddenPerTooth("pimple1.png");
    elasticLigatures = addHiddenPerTooth("elastic_ligature_on_teeth.png");
}

void Elastics::prepare() {
    for (const PerTooth& sprites : {elasticTargets, elasticLigatures}) {
        putOnTeeth(sprites, bracketedTeeth);
        // The targets shrink with the ligatures, so the narrow teeth also have smaller boxes to
        // hit.
        shrink(sprites, narrowTeeth, narrowFit);
    }
}

void Elastics::release() {
    for (const int tooth : bracketedTeeth) {
        if (!isUnderTip(*elasticTargets[tooth])) continue;
        audio().playEffect(clipSound);
        elasticLigatures[tooth]->setVisible(true);
        rig.happyExpression();
    }
    const auto isTied = [this](int tooth) { return elasticLigatures[tooth]->isVisible(); };
    // Runs at every lift, even one that hits nothing, so once the 13 ligatures are on, a further
    // lift calls `complete` again.
    if (!std::ranges::all_of(bracketedTeeth, isTied)) return;
    log("elastic done");
    complete();
}
