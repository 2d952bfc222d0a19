/*
 * Drags the tool by the finger and tests a separate tip box, placed on the patient layer, against
 * the lips and the pool. Over the pool the water drains and the sound plays; off it both halt.
 * Whether the pool is dry is checked when the finger lifts. Draining is stopped in release and
 * again in putAway, which can come alone.
 */
#include "Classes/teeth/Dryer.h"

#include "Classes/frame/GlobalState.h"

using namespace engine;

namespace teeth {
namespace {

// The dryer is in the top right corner of a picture that is mostly cord.
constexpr Vec2 restPoint{-250, 20};
constexpr Vec2 gripOffset{290, 150};

}  // namespace

void Dryer::create() {
    dryerTool = addPart("drayer-on-teeth.png");
}

void Dryer::pickUp() {
    bench.rig.confusedExpression();
    bench.hint.slideIn("06.drayer.png");
    dryerTool->setPosition(at(restPoint));
}

bool Dryer::drag(const Finger& finger) {
    // A move past this limit changes nothing, so draining that has begun keeps running until a
    // later move or the release.
    if (finger.point.x > 600 * sx) return false;
    dryerTool->setPosition(finger.point - gripOffset);
    const Box tip = placeTip(finger.onPatient + Vec2{50, 80});
    if (bench.rig.lipBackground && tip.intersects(bench.rig.lipBackground->box())) {
        for (Sprite* drop : bench.waterDrops) drop->setVisible(false);
    }
    if (tip.intersects(bench.pool.box())) {
        dryPool();
    } else {
        bench.pool.stopDraining();
        bench.sounds.pause(Tool::dryer);
    }
    return true;
}

void Dryer::dryPool() {
    bench.sounds.play_effects();
    bench.sounds.resume(Tool::dryer);

    WaterPool& pool = bench.pool;
    // A pool that can sink no further is emptied outright and the sound cut.
    if (pool.canSink()) {
        pool.startDraining();
    } else {
        audio().stopAllEffects();
        pool.empty();
    }
    log("Out ScaleX----%f,Out scaleY--->%f", pool.scale().x, pool.scale().y);
}

void Dryer::release(float flyBackTime) {
    if (bench.pool.isDried()) {
        log("dry");
        bench.completeStep(var_nb_waterdrayer);
    }
    bench.pool.stopDraining();
    flyBack(*dryerTool, restPoint, flyBackTime);
}

void Dryer::putAway() {
    bench.pool.stopDraining();
    park(*dryerTool);
    bench.rig.zoomOut();
}

}  // namespace teeth
