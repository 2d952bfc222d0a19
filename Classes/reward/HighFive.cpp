/*
 * Waits for a tap on the patient's raised hand, then celebrates with sound and stars and moves on
 * to Design three seconds later. giveMeHandTapped lets just the first hit through, so the scene
 * change is scheduled once.
 */
#include "Classes/reward/HighFive.h"

#include "Classes/reward/Design.h"

using namespace engine;

bool HighFive::init() {
    if (!Screen::init()) return false;
    logWindowSize();
    addBackground(surgery);
    rig.Character_Set();
    giveMeHand = addSprite(*rig.patientLayer, "playarea_giveme_hand.png", {411, 215 - tallOffset}, 200);
    rig.startRandomExpressions();
    return true;
}

void HighFive::touchesBegan(Touches touches) {
    rememberTouch(touches);
    if (!giveMeHandTapped && giveMeHand->box().contains(lastTouch)) celebrate();
}

void HighFive::touchesEnded(Touches touches) {
    rememberTouch(touches);
    logLastTouch();
}

void HighFive::celebrate() {
    audio().playEffect("Applauses.m4a");
    audio().playEffect("Thank_You.mp3");
    giveMeHandTapped = true;
    addAt(*this, ParticleSystem::create("white_star_done.plist"), {160, 240}, 100);
    scheduleOnce(&HighFive::go_paintview, 3);
}

void HighFive::go_paintview() {
    // Cuts off applause or thanks still playing, so that neither runs on into the next scene.
    audio().stopAllEffects();
    director().replaceScene(Design::scene());
}
