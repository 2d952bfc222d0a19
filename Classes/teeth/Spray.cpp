#include "Classes/teeth/Spray.h"

#include <algorithm>
#include <span>

#include "Classes/frame/GlobalState.h"

using namespace engine;

namespace teeth {
namespace {

// The gun is in the top right corner of a picture that is mostly hose.
constexpr Vec2 restPoint{-250, 80};
constexpr Vec2 gripOffset{290, 150};
constexpr Vec2 nozzleOffset{350, 200};

/// Spraying any of these teeth shows these drops; both are numbered from 1.
struct Arch {
    int firstTooth;
    int lastTooth;
    int firstDrop;
    int lastDrop;
};
constexpr std::array<Arch, 2> arches{{{1, 8, 3, 6}, {10, 18, 1, 2}}};

}  // namespace

void Spray::create() {
    sprayTool = addPart("water-spray-used.png");
    mouthZone = addSprite(bench.scene, "intersection_image.png", {389, 443}, toolDepth);
    mouthZone->setVisible(false);
    sprayParticles = addAt(bench.scene, ParticleSystem::create("new_particle_spray.plist"), parkingSpot, 100);
}

void Spray::pickUp() {
    bench.rig.happyExpression();
    bench.hint.slideIn("05.water-spray.png");
    sprayTool->setPosition(at(restPoint));
}

bool Spray::drag(const Finger& finger) {
    if (finger.point.x > 700 * sx) return false;
    sprayTool->setPosition(finger.point - gripOffset);
    const Box tip = placeTip(finger.onPatient + Vec2{30, 30});
    wetTeeth(tip);
    // Each tooth has its say and the last one decides, so outside the mouth zone only tooth 19 is sprayed.
    for (const Sprite* tooth : bench.teeth) {
        if (tip.intersects(mouthZone->box()) || tip.intersects(tooth->box())) {
            squirt(finger);
        } else {
            shutOff();
        }
    }
    return true;
}

void Spray::wetTeeth(const Box& tip) {
    const auto isSprayed = [&tip](const Sprite* tooth) { return tip.intersects(tooth->box()); };
    for (const Arch& arch : arches) {
        const std::span row(&bench.teeth.at(arch.firstTooth - 1), arch.lastTooth - arch.firstTooth + 1);
        if (std::ranges::none_of(row, isSprayed)) continue;
        for (int drop = arch.firstDrop; drop <= arch.lastDrop; ++drop) {
            bench.waterDrops.at(drop - 1)->setVisible(true);
        }
    }
}

void Spray::squirt(const Finger& finger) {
    bench.sounds.play_effects();
    bench.sounds.resume(Tool::spray);
    sprayParticles->setPosition(sprayTool->position() + nozzleOffset);

    WaterPool& pool = bench.pool;
    pool.showIfDeepEnough();
    if (!pool.canRise()) return;
    log("In ScaleX----%f,In scaleY--->%f", pool.scale().x, pool.scale().y);
    // The spray counts only while the finger is on the gun.
    if (sprayTool->box().contains(finger.point)) pool.startFilling();
}

void Spray::shutOff() {
    bench.sounds.pause(Tool::spray);
    park(*sprayParticles);
    bench.pool.stopFilling();
}

void Spray::release(float flyBackTime) {
    shutOff();
    if (bench.pool.isFull()) bench.completeStep(var_nb_waterspray);
    flyBack(*sprayTool, restPoint, flyBackTime);
}

void Spray::putAway() {
    shutOff();
    park(*sprayTool);
    bench.rig.zoomOut();
}

}  // namespace teeth
