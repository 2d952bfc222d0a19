// The teeth screen: where each touch goes.

#include "Classes/teeth/Char1_Phase1.h"

using namespace engine;
using teeth::Finger;

Finger Char1_Phase1::readFinger(Touches touches) {
    // Must run first, since the finger is built from lastTouch.
    rememberTouch(touches);
    return {lastTouch, touches.front().previous, rig.onPatient(lastTouch)};
}

void Char1_Phase1::xtTouchesBegan(Touches touches) {
    const Finger finger = readFinger(touches);
    rig.touchBegan(lastTouch);
    if (updateFlyBackTime()) log("move=%f", flyBackTime);
    light.light_touch_began(lastTouch);
    pressNextSprite();
    if (syringe.gripPlunger(finger)) {
        // A germ touched in between has taken the seated syringe out of the hand, but not off the screen.
        letGoOfGerm();
        activeTool = Tool::syringe;
    }
    badTooth.grab(finger);
    // Comes last, so a germ under the finger wins over a plunger gripped by the same touch:
    // reachForGerm puts the tool back and the germ becomes active.
    touchGerms();
}

void Char1_Phase1::xtTouchesMoved(Touches touches) {
    const Finger finger = readFinger(touches);
    rig.touchMoved(lastTouch);
    updateFlyBackTime();
    // A move that the light claims goes no further: no tool, tooth or germ is dragged by it.
    if (light.light_touch_moved(lastTouch)) return;
    if (teeth::HandTool* tool = handTool()) {
        bench.closeBagBehind(finger);
        if (!tool->drag(finger)) return;
    }
    if (activeTool == Tool::syringe && !syringe.drag(finger)) return;
    badTooth.drag(finger);
    if (activeTool == Tool::blueGerm) blueGerms.drag(lastTouch);
}

void Char1_Phase1::xtTouchesEnded(Touches touches) {
    rememberTouch(touches);
    logLastTouch();
    audio().pauseAllEffects();
    rig.touchEnded();
    park(*bench.toolDot);
    bench.sounds.stopKept();
    badTooth.release();
    light.light_touch_ended();
    // activeTool stays set while the tool flies back, until button_changed runs flyBackTime
    // seconds later.
    if (handTool()) releaseHandTool();
    if (activeTool == Tool::syringe) syringe.release();
    letGoOfGerm();
}

void Char1_Phase1::touchGerms() {
    // Blue germs are asked first, so one touch takes at most one germ, and the blue one where two
    // kinds overlap.
    if (const std::optional<int> blue = blueGerms.germAt(lastTouch)) {
        reachForGerm();
        activeTool = Tool::blueGerm;
        blueGerms.grab(*blue, lastTouch);
    } else if (const std::optional<int> small = smallGerms.germAt(lastTouch)) {
        reachForGerm();
        activeTool = Tool::smallGerm;
        smallGerms.blastAnimation(*small);
    }
}

// Germs are taken with bare fingers, so whatever was in hand goes first.
void Char1_Phase1::reachForGerm() {
    // Without this a germ still held would miss its release, as touchGerms overwrites activeTool.
    letGoOfGerm();
    rig.stopRandomExpressions();
    rig.sadExpression();
    bench.hint.slideIn(teeth::HintCard::germsImage);
    // Called directly, with no wait for a flight back. It clears activeTool, so touchGerms may set
    // the germ only afterwards.
    button_changed();
    allbutton_enabled();
}

void Char1_Phase1::letGoOfGerm() {
    // Lets callers use this freely when no germ is held, and keeps a tool in hand from being
    // cleared below.
    if (activeTool != Tool::blueGerm && activeTool != Tool::smallGerm) return;
    activeTool == Tool::blueGerm ? blueGerms.release() : smallGerms.release();
    activeTool = Tool::none;
    if (blueGerms.areDone() && smallGerms.areDone()) {
        log("remove nulbo germs");
        bench.hint.slideOut();
    }
}
