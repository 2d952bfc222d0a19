#include "Classes/braces/clip_view.h"

using namespace engine;

// A step's button fires before these hooks see the same touch, so a pick-up and its drag are one gesture.

void clip_view::xtTouchesBegan(Touches touches) {
    rememberTouch(touches);
    rig.touchBegan(lastTouch);
    light.light_touch_began(lastTouch);
    if (BracesStep* step = chair.stepInHand()) step->touchBegan(lastTouch);
}

void clip_view::xtTouchesMoved(Touches touches) {
    rememberTouch(touches);
    // Before the head turns after the finger.
    const Vec2 onPatient = rig.onPatient(lastTouch);
    rig.touchMoved(lastTouch);
    if (light.light_touch_moved(lastTouch)) return;
    if (BracesStep* step = chair.stepInHand()) step->touchMoved({lastTouch, onPatient});
}

void clip_view::xtTouchesEnded(Touches touches) {
    rememberTouch(touches);
    logLastTouch();
    rig.touchEnded();
    light.light_touch_ended();
    if (BracesStep* step = chair.stepInHand()) step->touchEnded();
}

void clip_view::xtDoubleTapGesture(Vec2) {
    rig.doubleTap(lastTouch);
}
