/*
 * Builds the screen in an order that the steps depend on: teeth first, then buttons, then the
 * parts of each step, and only then the offer of the first step.
 */
#include "Classes/braces/clip_view.h"
#include "Classes/frame/MenuTouchDown.h"

using namespace engine;

bool clip_view::init() {
    if (!TreatmentKit::init()) return false;
    logWindowSize();
    addBackground(surgery);
    addSprite(*this, "self.png", {395, 111}, BracesStep::trayDepth);
    rig.Character_Set();
    addTeeth();
    addButtons();
    light.create_light_pieces();
    create_setting_drawer();
    // Needs the teeth in place, because `MolarBands` already reads their positions here.
    for (BracesStep* step : chair.steps) step->createParts();
    molarBands.offerAtOnce();
    schedule(&clip_view::hintbutton_animation, 3);
    rig.startRandomExpressions();
    board.create_complete_board();
    return true;
}

void clip_view::addTeeth() {
    for (int index = 0; index < toothCount; ++index) {
        // Images and tags count from 1, indices from 0: tooth 0 shows the image numbered 1 and
        // gets tag 1.
        const std::string image = formatted("Thirdview_character1_orignal_teeth%d.png", index + 1);
        chair.teeth[index] = addSprite(*rig.patientLayer, image, bracesToothPositions[index]);
        chair.teeth[index]->setTag(index + 1);
    }
    addSprite(*rig.patientLayer, "secondview_character1_top.png", mouthCentre, 2);
}

void clip_view::addButtons() {
    nextButton =
        addButton<MenuTouchDown>(*this, MenuItem::create("next_button.png", {this, &clip_view::next_effect}),
                                 {655, 108}, BracesStep::trayDepth);
    for (BracesStep* step : chair.steps) step->createButton();
}
