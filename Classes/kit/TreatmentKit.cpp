/*
 * Joins the treatment pieces to the screen: the drawer's three entries lead to its own actions,
 * and finished steps sparkle on the board.
 */
#include "Classes/kit/TreatmentKit.h"

using namespace engine;

TreatmentKit::TreatmentKit(const Style& style)
    : drawer(*this, style.drawer),
      board(*this, style.boardButtonStartX),
      homeTransition(style.homeTransition) {}

void TreatmentKit::create_setting_drawer() {
    drawer.create_setting_drawer({
        .home = {this, &TreatmentKit::homeAction},
        .level = {this, &TreatmentKit::levelaction},
        .share = {this, &TreatmentKit::shareaction},
    });
}

void TreatmentKit::updateparticale() {
    // Unscheduling first makes a scheduled sparkle run once instead of repeating; a direct call
    // also drops one still waiting.
    unschedule(&TreatmentKit::updateparticale);
    board.sparkle();
}

void TreatmentKit::completeStep(int& flag) {
    flag = 1;
    updateparticale();
}

void TreatmentKit::xtTouchesCancelled(Touches touches) {
    // The light is cancelled first, because the release that follows would otherwise count as a
    // lift.
    light.light_touch_cancelled();
    xtTouchesEnded(touches);
}

void TreatmentKit::homeAction() {
    click();
    goToMainMenu({homeTransition, 1});
}

void TreatmentKit::levelaction() {
    click();
    goToCarousel();
}

void TreatmentKit::onExit() {
    XTLayer::onExit();
    // A tool may still be running, and nothing on the next screen would ever stop it.
    audio().stopLoopingEffects();
}
