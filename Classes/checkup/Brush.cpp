#include <algorithm>
#include <utility>

#include "Classes/checkup/CheckupTool.h"
#include "Classes/frame/GlobalState.h"

using namespace engine;

namespace {

constexpr Vec2 startPoint{101, 651};
constexpr Vec2 bristles{-60, 10};
constexpr float zoomSeconds = 0.5f;

// What one move of the brush does.
constexpr int filmRubbedOff = 2;
constexpr int foamAdded = 10;

constexpr std::array maskDepths{1, 0, 6, 6};
constexpr std::array mouthTargetXs{330.0f, 380.0f, 436.0f};
constexpr float mouthTargetHeight = 580.0f / 1204;  // Of the window: level with the grin.

constexpr std::array<Vec2, 16> bubblePoints{{
    {291, 531},
    {303, 500},
    {323, 523},
    {355, 514},
    {336, 491},
    {325, 466},
    {361, 457},
    {375, 479},
    {391, 515},
    {424, 519},
    {410, 484},
    {396, 459},
    {460, 527},
    {445, 495},
    {436, 464},
    {487, 540},
}};

void logFoam(const Sprite& bubble) {
    log("water bubble1=%d", bubble.opacity());
}

/// Rubs the yellow film off the patient's grin, a little with every move, and leaves foam where it passes.
class Brush : public CheckupTool {
public:
    explicit Brush(face1_careview& screen)
        : CheckupTool(screen, Kind::brush, "brush_button.png", {this, &Brush::brush_action}) {
        if (const int* depth = patient.rowOf(maskDepths)) addMouthMask(*depth);
        for (const float x : mouthTargetXs) addMouthTarget(x);
        for (const Vec2 point : bubblePoints) addBubble(point);
    }

    void release() override {
        audio().stopAllEffects();
        // A new touch can catch the brush on its way home, and may outlast the reset. Nothing would then
        // stop a loop that it started.
        brushSoundReady = false;
        if (std::exchange(brushRubbed, false) && maskOpacity == 0) {
            log("brush particle");
            burst(starBurst, FullFaceRig::lipsRestPosition);
        }
        patient.toolBusy = false;
        leaveMouth();
        patient.settleSoon();
        stopParts();
        flyHome(flyBackTime());
        patient.zoomOut(zoomSeconds);
    }

private:
    void addMouthMask(int zOrder) {
        mouthMask =
            addParked(*patient.patientLayer, formatted("char%d_lips_18.png", enter_character), zOrder);
        patient.setMouthMask(*mouthMask);
    }

    void addMouthTarget(float x) {
        Sprite* target = mouthTargets.emplace_back(addSprite(*patient.patientLayer, "starparticle1.png",
                                                             {x, designSize.height * mouthTargetHeight}));
        target->setVisible(false);
    }

    void addBubble(Vec2 point) {
        Sprite* bubble =
            brushBubbles.emplace_back(addSprite(*patient.patientLayer, "brush_bubble.png", point, 5));
        bubble->setOpacity(0);
        bubble->run(throb(1));
        patient.addFollower(*bubble);
    }

    void brush_action() {
        takeOut(startPoint, 1.5f);
        patient.maskFollows = true;
        patient.lookFollowReady = true;
        patient.brushInUse = true;
        if (mouthMask) layFilmOnLips();
        if (std::exchange(brushHitReady, false)) patient.hitExpression();
        log("brushbubbleopt=%d", 0);
        brushSoundReady = true;
        brushSparklePending = true;
        brushDropHotspot->setPosition(at(startPoint));
        patient.zoomIn(zoomSeconds);
    }

    /// An expression may have the lips pursed or bouncing, and nothing puts that right while the brush is
    /// out. The film would not fit the grin.
    void layFilmOnLips() const {
        Sprite& lips = *patient.part(Part::lips);
        lips.stopActions();
        lips.setScale(axes());
        lips.setPosition(at(FullFaceRig::lipsRestPosition));
        mouthMask->setPosition(lips.position());
    }

    void drag(Vec2 finger) override {
        if (finger.x > 300 * sx) closeBag();
        brushTool->setPosition(finger);
        brushDropHotspot->setPosition(patient.onPatient(finger) + bristles);
        const auto isBrushed = [head = brushDropHotspot->box()](const Sprite* sprite) {
            return sprite->box().intersects(head);
        };
        for (Sprite* bubble : brushBubbles) {
            logFoam(*bubble);
            if (isBrushed(bubble)) bubble->setOpacity(std::min(bubble->opacity() + foamAdded, opaque));
        }
        if (std::ranges::any_of(mouthTargets, isBrushed)) {
            rub();
        } else {
            log("pause");
            audio().pauseAllEffects();
        }
    }

    void rub() {
        brushRubbed = true;
        log("start");
        play_effect();
        audio().resumeAllEffects();
        maskOpacity = std::max(maskOpacity - filmRubbedOff, 0);
        if (mouthMask) mouthMask->setOpacity(maskOpacity);
        if (maskOpacity > 0) return;
        log("yellow mask");
        var_nb_brush = 1;
        if (std::exchange(brushSparklePending, false)) sparkleAfter(0.3f);
    }

    void play_effect() {
        if (std::exchange(brushSoundReady, false)) audio().playEffect("Tooth Brush.m4a", Repeat::loop);
    }

    /// The film and the foam only fit the grin, so they go with it.
    void leaveMouth() {
        patient.brushInUse = false;
        if (mouthMask) park(*mouthMask);
        for (Sprite* bubble : brushBubbles) {
            bubble->setOpacity(0);
            logFoam(*bubble);
        }
    }

    void tidyUp() override {
        patient.maskFollows = false;
        brushHitReady = true;
        patient.restLips();
        leaveMouth();
        park(*brushDropHotspot);
        patient.breatheSoon();
    }

    Sprite* const brushTool = addPart("brushusedtool.png");
    Sprite* const brushDropHotspot = addHotspot(*patient.patientLayer);
    Sprite* mouthMask = nullptr;  ///< The film. There is none without a patient.
    std::vector<Sprite*> mouthTargets;
    std::vector<Sprite*> brushBubbles;

    int maskOpacity = opaque;  ///< What is left of the film. It lasts from one pick-up to the next.
    bool brushRubbed = false;
    bool brushHitReady = true;
    bool brushSoundReady = false;
    bool brushSparklePending = false;
};

}  // namespace

std::unique_ptr<CheckupTool> makeBrush(face1_careview& screen) {
    return std::make_unique<Brush>(screen);
}
