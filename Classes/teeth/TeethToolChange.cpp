// The teeth screen: taking a tool from the bag, and putting it back.

#include "Classes/teeth/Char1_Phase1.h"

using namespace engine;

teeth::HandTool* Char1_Phase1::handTool() {
    switch (activeTool) {
    case Tool::polisher:
        return &polisher;
    case Tool::stainRemover:
        return &stainRemover;
    case Tool::spray:
        return &spray;
    case Tool::dryer:
        return &dryer;
    default:
        return nullptr;
    }
}

const Char1_Phase1::ToolButton& Char1_Phase1::buttonOf(Tool tool) const {
    const std::array column{&polishButton, &stainButton, &injectionButton, &sprayButton, &dryerButton};
    return *column.at(static_cast<std::size_t>(tool) - 1);
}

void Char1_Phase1::take(Tool tool) {
    // Another finger may still hold a germ.
    letGoOfGerm();
    // A germ can put a tool back early. What was still to come for that tool must not befall this one.
    unschedule(&Char1_Phase1::button_changed);
    unschedule(&Char1_Phase1::allbutton_enabled);

    activeTool = tool;
    buttonOf(tool).item->setImages(blankButtonImage);
    bag.toolPickedUp();
    rig.stopRandomExpressions();
    stopActions();
    audio().stopAllEffects();
    click();
}

// The syringe neither zooms the patient nor locks the buttons.
void Char1_Phase1::injection_action() {
    take(Tool::syringe);
    syringe.pickUp();
}

void Char1_Phase1::takeHandTool(Tool tool) {
    take(tool);
    allbutton_desabled();
    bench.sounds.setPending(tool);
    handTool()->pickUp();
    rig.zoomIn();
}

void Char1_Phase1::releaseHandTool() {
    audio().stopAllEffects();
    bench.hint.slideOut();
    handTool()->release(flyBackTime);
    scheduleOnce(&Char1_Phase1::button_changed, flyBackTime);
    bag.openSoon();
}

void Char1_Phase1::button_changed() {
    if (teeth::HandTool* tool = handTool()) {
        tool->putAway();
        rig.breatheSoon();
    } else if (activeTool == Tool::syringe) {
        rig.lookFollowReady = true;
        // It would never hear its finger lift, and be left hanging in the air.
        if (syringe.isHeld()) syringe.putAway();
    } else {
        return;
    }
    rig.startRandomExpressions();
    audio().stopAllEffects();
    buttonOf(activeTool).restore();
    activeTool = Tool::none;
    scheduleOnce(&Char1_Phase1::allbutton_enabled, 0.1f);
}

void Char1_Phase1::returnInjectionButton() {
    injectionButton.restore();
    injectionButton.item->run(wobble(at({1.1f, 0.9f}), at({0.9f, 1.1f}), {S(), S()}, 0.2f));
}

void Char1_Phase1::allbutton_enabled() {
    rig.lookFollowReady = true;
    bench.sounds.stopKept();
    bag.setEnabled(true);
    board.setEnabled(true);
}

void Char1_Phase1::allbutton_desabled() {
    bench.sounds.stopKept();
    bag.setEnabled(false);
    board.setEnabled(false);
    syringe.putAway();
    injectionButton.restore();
}
