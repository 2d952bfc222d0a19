/*
 * Puts a band on a back tooth when a panel from the dish is dropped on that tooth's indicator.
 * `TrayStep` does the carrying and asks `fit` at the lift of the finger; a false answer sends the
 * panel home, a true one parks it and completes the step, so one band is enough for that.
 */
#include "Classes/braces/MolarBands.h"

#include "Classes/braces/Arches.h"
#include "Classes/frame/GlobalState.h"

using namespace engine;

MolarBands::MolarBands(Chairside& chair)
    : TrayStep(chair, {Tool::molarBands, var_nb_clipmoral, molarButton, molarHint},
               {&molarPanel1, &molarPanel2}) {}

void MolarBands::createButton() {
    molarButton = addStepButton(dishImage, {this, &MolarBands::molar_button_action});
}

void MolarBands::createParts() {
    // The panels stand at their homes from the start, as this step's button does not slide in.
    for (Piece* panel : {&molarPanel1, &molarPanel2}) {
        panel->sprite = addSprite(chair.scene, "panel_molar.png", panel->home, trayDepth);
    }
    molarHint = addParked(chair.scene, "moral_hint.png", trayDepth);
    leftMolarIndicator = addParked(*rig.patientLayer, "moral_indicator.png");
    rightMolarIndicator = addParked(*rig.patientLayer, "moral_indicator.png");
    // Laid out here because the first step is offered without a call to `prepare`. The bands stay
    // parked until they are fitted.
    putOnTooth(*leftMolarIndicator, leftMolar);
    putOnTooth(*rightMolarIndicator, rightMolar);
    leftMolarBand = addParked(*rig.patientLayer, "molar_on_teeth_left.png");
    rightMolarBand = addParked(*rig.patientLayer, "molar_on_teeth_right.png");
}

void MolarBands::molar_button_action() {
    takeInHand();
    log("moral");
}

void MolarBands::pickUp(Piece&) {
    log("%s", "alertcheck=%");
}

bool MolarBands::fit(Piece& panel) {
    // The indicators are tested where they stand unzoomed; their wide margins make up for that.
    const Box dropped = panel.sprite->box();
    // The left side is tested first, so a panel that meets both indicators goes to the left tooth.
    // Fitting moves the indicator off the tooth, so the second panel no longer finds it there.
    if (dropped.intersects(leftMolarIndicator->box())) {
        rig.rightEyeCloseExpression();
        fitLeftBand();
        return true;
    }
    if (dropped.intersects(rightMolarIndicator->box())) {
        rig.leftEyeCloseExpression();
        fitRightBand();
        return true;
    }
    return false;
}

void MolarBands::showAsFitted() {
    fitLeftBand();
    fitRightBand();
}

void MolarBands::fitLeftBand() {
    park(*leftMolarIndicator);
    putOnTooth(*leftMolarBand, leftMolar);
}

void MolarBands::fitRightBand() {
    park(*rightMolarIndicator);
    putOnTooth(*rightMolarBand, rightMolar);
}
