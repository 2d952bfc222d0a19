#include "Classes/braces/clip_view.h"

using namespace engine;

// A step's button fires before these hooks see the same touch, so a pick-up and its drag are one gesture.

void clip_view::xtTouchesBegan(Touches touches) {
    rememberTouch(touches);
    rig.touchBegan(lastTouch);
    light.light_touch_began(lastTouch);
    if (chair.activeTool) chair.activeTool->touchBegan(lastTouch);
}

void clip_view::xtTouchesMoved(Touches touches) {
    rememberTouch(touches);
    rig.touchMoved(lastTouch);
    if (light.light_touch_moved(lastTouch)) return;
    if (chair.activeTool) chair.activeTool->touchMoved(lastTouch);
}

void clip_view::xtTouchesEnded(Touches touches) {
    rememberTouch(touches);
    logLastTouch();
    rig.touchEnded();
    light.light_touch_ended();
    if (chair.activeTool) chair.activeTool->touchEnded();
}

void clip_view::xtDoubleTapGesture(Vec2) {
    rig.doubleTap(lastTouch);
}
