#include "Classes/teeth/StainRemover.h"

#include "Classes/frame/Feedback.h"
#include "Classes/frame/GlobalState.h"

using namespace engine;

namespace teeth {
namespace {

constexpr const char* restingImage = "blackpartremove_button1.png";

}  // namespace

void StainRemover::create() {
    stainTool = addPart(restingImage);
}

void StainRemover::pickUp() {
    bench.rig.winkSoon();
    bench.hint.slideIn("03.teeth-black-part.png");
    stainTool->stopActions();
    stainTool->setPosition(at({101, 551}));
    stainTool->run(buttonWobble());
    stainTool->run(forever(animate({restingImage, "blackpartremove_button2.png"}, 0.1f)));
}

bool StainRemover::drag(const Finger& finger) {
    stainTool->setPosition(finger.point);

    Dirt& stains = bench.stainOverlays;
    bench.toolDot->setScale(0);
    for (Sprite* stain : stains.under(placeTip(finger.onPatient + Vec2{-60, 45}))) {
        // The buzz stops on a clean tooth, and comes back on the next stain.
        if (stain->opacity() == 0) {
            audio().stopAllEffects();
            continue;
        }
        bench.sounds.play_effects();
        ToolSounds::keepSounding(Tool::stainRemover);
        stains.rub(*stain);
        // The first pattern reports only when it is clean, the others on every rub.
        if (bench.stainPattern != 1 || stains.isClean()) log("b-%d", bench.stainPattern);
        if (stains.isClean()) bench.completeStep(var_nb_bleckpartremove);
    }
    return true;
}

void StainRemover::release(float flyBackTime) {
    bench.rig.cancelWink();
    flyBack(*stainTool, ToolBag::columnPoint(1), flyBackTime);
}

void StainRemover::putAway() {
    park(*stainTool);
    park(*bench.toolDot);
    bench.rig.snapBack();
}

}  // namespace teeth
