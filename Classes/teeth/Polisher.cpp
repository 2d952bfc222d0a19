/*
 * Swaps a wobbling whole tool for a handpiece and head while the finger moves, and rubs each
 * plaque overlay that the tip meets. The swap is undone on release, so that it is the whole tool
 * that flies back to its column; putAway then parks all the pieces.
 */
#include "Classes/teeth/Polisher.h"

#include "Classes/frame/Feedback.h"
#include "Classes/frame/GlobalState.h"

using namespace engine;

namespace teeth {

void Polisher::create() {
    polishTool = addPart("hide_polishbtn.png");
    polishHead = addPart("teeth-polish-round-on-face.png");
    polishHead->run(forever(rotateBy(0.1f, 10)));
    polishHandpiece = addPart("Teeth-polish-on-face.png");
}

void Polisher::pickUp() {
    bench.rig.winkSoon();
    bench.hint.slideIn("02.teeth-polish.png");
    showAtWork(false);
    polishTool->stopActions();
    polishTool->setPosition(at({101, 651}));
    polishTool->run(buttonWobble());
}

bool Polisher::drag(const Finger& finger) {
    showAtWork(true);
    polishTool->setPosition(finger.point);
    polishHandpiece->setPosition(finger.point);
    polishHead->setPosition(finger.point + Vec2{-5, 135});

    Dirt& plaque = bench.plaqueOverlays;
    bench.toolDot->setScale(0);
    for (Sprite* overlay : plaque.under(placeTip(finger.onPatient + Vec2{-5, 95}))) {
        // Clean overlays are returned by under as well; without this skip they would sound, throw
        // flakes and complete the step again.
        if (overlay->opacity() == 0) continue;
        bench.sounds.play_effects();
        plaque.rub(*overlay);
        log("%d", bench.plaquePattern);
        // Tested after each rub, so the step completes on the rub that clears the last overlay.
        if (plaque.isClean()) bench.completeStep(var_nb_teethpolish);
    }
    return true;
}

void Polisher::release(float flyBackTime) {
    bench.rig.cancelWink();
    showAtWork(false);
    flyBack(*polishTool, ToolBag::columnPoint(0), flyBackTime);
    bench.rig.zoomOut();
}

void Polisher::putAway() {
    for (Sprite* piece : {polishTool, polishHandpiece, polishHead}) park(*piece);
}

void Polisher::showAtWork(bool atWork) {
    polishTool->setVisible(!atWork);
    polishHandpiece->setVisible(atWork);
    polishHead->setVisible(atWork);
}

}  // namespace teeth
