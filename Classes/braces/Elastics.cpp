#include "Classes/braces/Elastics.h"

#include <algorithm>

#include "Classes/braces/Arches.h"
#include "Classes/frame/GlobalState.h"

using namespace engine;

namespace {

constexpr ToolDesign ringPlacer{
    .name = "elastic",
    .buttonImage = "panel_teeth_elastic_ligature.png",
    .toolImage = "teeth_molarbands_used.png",
    .hintImage = "elastic_hint.png",
};

}  // namespace

Elastics::Elastics(Chairside& chair)
    : ToolStep(chair, var_nb_clipelastic, ringPlacer, {this, &Elastics::elastic_button_action}) {}

void Elastics::createParts() {
    ToolStep::createParts();
    elasticTargets = addHiddenPerTooth("pimple1.png");
    elasticLigatures = addHiddenPerTooth("elastic_ligature_on_teeth.png");
}

void Elastics::prepare() {
    for (const PerTooth& sprites : {elasticTargets, elasticLigatures}) {
        putOnTeeth(sprites, bracketedTeeth);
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
    if (!std::ranges::all_of(bracketedTeeth, isTied)) return;
    log("elastic done");
    complete();
}
