#include "Classes/braces/BracesStep.h"

#include "Classes/frame/Feedback.h"
#include "Classes/frame/MenuTouchDown.h"

using namespace engine;

BracesStep::BracesStep(Chairside& chair, int& doneFlag, const char* buttonImage, const Method& selector)
    : chair(chair), rig(chair.rig), doneFlag(doneFlag), buttonImage(buttonImage), selector(selector) {}

void BracesStep::createButton() {
    button = addButton<MenuTouchDown>(chair.scene, MenuItem::create(buttonImage, selector), parkingSpot,
                                      trayDepth);
}

void BracesStep::offerAtOnce() {
    menu().setPosition(at(stepHome));
    slideHintIn();
}

void BracesStep::offer() {
    stepSlideIn(menu(), {-stepHome.x, stepHome.y}, stepHome, buttonSlideSeconds);
    slideHintIn();
    prepare();
}

void BracesStep::leave() {
    doneFlag = 1;
    button->setEnabled(false);
    menu().run(fadeOut(0.5f));
    park(*hint);
    showAsFitted();
}

void BracesStep::wobbleHint() {
    hint->run(buttonWobble());
}

void BracesStep::slideHintIn() {
    stepSlideIn(*hint, {-130, 785}, {130, 785}, 1);
}

void BracesStep::stepSlideIn(Node& node, Vec2 from, Vec2 to, float seconds) const {
    node.setPosition(at(from));
    node.run(easeBackOut(sequence({show(), delay(0.2f), moveTo(seconds, at(to))})));
}

void BracesStep::takeInHand() {
    if (chair.activeTool && chair.activeTool != this) chair.activeTool->putAway();
    chair.activeTool = this;
    rig.stopRandomExpressions();
}

Sprite* BracesStep::addParked(Node& parent, const char* image, int zOrder) const {
    return addSprite(parent, image, parkingSpot, zOrder);
}

Sprite* BracesStep::addProbe(const char* image) const {
    Sprite* probe = addParked(*rig.patientLayer, image, toolDepth);
    probe->setVisible(false);
    return probe;
}

void BracesStep::placeProbe(Sprite& probe, Vec2 touch, Vec2 offset) const {
    probe.setPosition(rig.patientLayer->toLocal(touch) + at(offset));
}

PerTooth BracesStep::addPerTooth(const char* image, int zOrder) const {
    PerTooth sprites{};
    for (int tag = 1; Sprite * &sprite : sprites) {
        sprite = addParked(*rig.patientLayer, image, zOrder);
        sprite->setTag(tag++);
    }
    return sprites;
}

PerTooth BracesStep::addHiddenPerTooth(const char* image) const {
    const PerTooth sprites = addPerTooth(image);
    for (Sprite* sprite : sprites) sprite->setVisible(false);
    return sprites;
}

void BracesStep::putOnTooth(Sprite& sprite, int tooth) const {
    sprite.setPosition(chair.teeth[tooth]->position());
}

void BracesStep::putOnTeeth(const PerTooth& sprites, ToothIndices teeth) const {
    for (const int tooth : teeth) putOnTooth(*sprites[tooth], tooth);
}

void BracesStep::shrink(const PerTooth& sprites, ToothIndices teeth, float factor) const {
    for (const int tooth : teeth) sprites[tooth]->setScale(S() * factor);
}

void BracesStep::parkAll(const PerTooth& sprites) {
    for (Sprite* sprite : sprites) park(*sprite);
}
