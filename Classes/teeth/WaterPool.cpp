/*
 * Shows water rising and sinking by scaling one sprite, which is anchored at its bottom edge and
 * so grows upward. Two timers step the scale, and each unschedules itself at its limit. `create`
 * has to run first, as the other methods but the stopping ones reach for the sprite sooner or
 * later.
 */
#include "Classes/teeth/WaterPool.h"

using namespace engine;

namespace teeth {
namespace {

constexpr Vec2 restScale{0.65f, 0.21f};
constexpr Vec2 scalePerTick{0.0045f, 0.01f};
constexpr float tickSeconds = 0.1f;

}  // namespace

void WaterPool::create(Node& patientLayer) {
    waterPool = addSprite(patientLayer, "water_bottom.png", {394, 339});
    waterPool->setAnchor({0.5f, 0});
    empty();
}

void WaterPool::showIfDeepEnough() {
    // From the resting 0.65 it takes twelve steps of 0.0045 to pass 0.7.
    if (scale().x > 0.7f * S()) waterPool->setVisible(true);
}

bool WaterPool::canRise() const {
    // Height gives out first: from 0.21 to 0.83 is about 62 steps, or six seconds, with the width
    // then near 0.93.
    return scale().x <= 0.96f * S() && scale().y <= 0.83f * S();
}

bool WaterPool::isFull() const {
    return scale().x > 0.91f * S() && scale().y > 0.81f * S();
}

void WaterPool::startFilling() {
    scene.schedule({this, &WaterPool::fill_water}, tickSeconds);
}

void WaterPool::stopFilling() {
    scene.unschedule({this, &WaterPool::fill_water});
}

void WaterPool::fill_water() {
    if (!canRise()) return stopFilling();
    poolFilled = true;
    waterPool->setScale(scale() + scalePerTick * S());
}

bool WaterPool::canSink() const {
    return scale().x >= 0.68f * S() && scale().y >= 0.28f * S();
}

bool WaterPool::isDried() const {
    // Draining stops at about 0.68 by 0.28, above these limits, so this turns true only after
    // `empty` has set the resting scale.
    return scale().x < 0.67f * S() && scale().y < 0.23f * S() && poolDried && poolFilled;
}

void WaterPool::startDraining() {
    scene.schedule({this, &WaterPool::remove_water}, tickSeconds);
}

void WaterPool::stopDraining() {
    scene.unschedule({this, &WaterPool::remove_water});
}

void WaterPool::remove_water() {
    if (!canSink()) return stopDraining();
    poolDried = true;
    waterPool->setScale(scale() - scalePerTick * S());
}

void WaterPool::empty() {
    waterPool->setScale(restScale * S());
    waterPool->setVisible(false);
}

}  // namespace teeth
