/*
 * Passes each touch to the patient, the lamp and the tool in hand. The handlers store the touch
 * first, since the later steps read lastTouch. With no tool out, a drag can still move the lamp.
 */
#include "Classes/checkup/face1_careview.h"
#include "Classes/teeth/Char1_Phase1.h"

using namespace engine;

// A tool is picked up by its button, before the same touch begins here.
void face1_careview::xtTouchesBegan(Touches touches) {
    rememberTouch(touches);
    patient.touchBegan(lastTouch);
    updateFlyBackTime();
    light.light_touch_began(lastTouch);
    pressNextSprite();
}

void face1_careview::xtTouchesMoved(Touches touches) {
    rememberTouch(touches);
    patient.touchMoved(lastTouch);
    updateFlyBackTime();
    // The lamp has first claim on a drag; the tool follows only when the lamp does not take it.
    if (light.light_touch_moved(lastTouch)) return;
    if (CheckupTool* tool = toolInHand()) tool->follow(lastTouch);
}

void face1_careview::xtTouchesEnded(Touches touches) {
    rememberTouch(touches);
    logLastTouch();
    patient.touchEnded();
    light.light_touch_ended();
    if (CheckupTool* tool = toolInHand()) tool->release();
}

void face1_careview::xtDoubleTapGesture(Vec2) {
    patient.doubleTap(lastTouch);
}

void face1_careview::nextview_action() {
    audio().stopAllEffects();
    director().replaceScene(Char1_Phase1::scene());
}

CheckupTool* face1_careview::toolInHand() const {
    // Caught first, because the kinds with a tool count from 1: kind 1 is at index 0.
    if (activeTool == CheckupTool::Kind::none) return nullptr;
    return tools.at(static_cast<std::size_t>(activeTool) - 1).get();
}

void face1_careview::button_changed() {
    if (CheckupTool* tool = toolInHand()) tool->reset();
}

void face1_careview::setButtonsAvailable(bool available) {
    bag.setEnabled(available);
    board.setEnabled(available);
    drawer.setAvailable(available);
    // Parked out of reach while the buttons are off.
    nextSprite->setPosition(available ? at(nextPoint) : parkingSpot);
}
