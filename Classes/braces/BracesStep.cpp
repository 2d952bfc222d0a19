/*
 * Holds the life of a step that the concrete steps share: entering itself in the chair, being
 * offered, taking the touches over and being left, along with helpers that create sprites and set
 * them on teeth. Buttons and per-tooth sprites start out parked, and a step moves them into place
 * when it is offered or used. `menu()` reads the button's parent, so `createButton` has to come
 * before any offer.
 */
#include "Classes/braces/BracesStep.h"

#include "Classes/frame/Feedback.h"
#include "Classes/frame/MenuTouchDown.h"

using namespace engine;

BracesStep::BracesStep(Chairside& chair, const Basics& basics)
    : chair(chair), rig(chair.rig), basics(basics) {
    // The slot is the tool's number less one, so `wire`, 4, goes into slot 3. Only the kind may be
    // used here: the button and hint that `basics` refers to belong to the derived step and are
    // not initialised yet.
    chair.step(basics.kind) = this;
}

// Does not call `prepare`, so a step offered this way must lay itself out in `createParts`.
void BracesStep::offerAtOnce() {
    menu().setPosition(at(stepHome));
    slideHintIn();
}

void BracesStep::offer() {
    stepSlideIn(menu(), {-stepHome.x, stepHome.y}, stepHome, buttonSlideSeconds);
    slideHintIn();
    prepare();
}

// Writes the flag directly instead of calling `complete`, so a skipped step gets no sparkles.
// Disabling the button keeps it from being pressed while it fades.
void BracesStep::leave() {
    basics.doneFlag = 1;
    basics.button->setEnabled(false);
    menu().run(fadeOut(0.5f));
    park(*basics.hint);
    showAsFitted();
}

void BracesStep::wobbleHint() {
    basics.hint->run(buttonWobble());
}

void BracesStep::slideHintIn() {
    stepSlideIn(*basics.hint, {-130, 785}, {130, 785}, 1);
}

void BracesStep::stepSlideIn(Node& node, Vec2 from, Vec2 to, float seconds) const {
    node.setPosition(at(from));
    node.run(springIn(0.2f, seconds, at(to)));
}

void BracesStep::takeInHand() {
    // This must come before the two lines below: the `putAway` of a tool step clears `activeTool`
    // and starts the random expressions again. A step pressed twice does not put itself away.
    if (BracesStep* other = chair.stepInHand(); other && other != this) other->putAway();
    chair.activeTool = basics.kind;
    rig.stopRandomExpressions();
}

MenuItem* BracesStep::addStepButton(const char* image, const Method& selector) const {
    return addButton<MenuTouchDown>(chair.scene, MenuItem::create(image, selector), parkingSpot, trayDepth);
}

Sprite* BracesStep::addInFront(Node& parent, const char* image) const {
    return addUnstretched(parent, image, parkingSpot, toolDepth);
}

Sprite* BracesStep::addProbe(const char* image) const {
    Sprite* probe = addInFront(*rig.patientLayer, image);
    probe->setVisible(false);
    return probe;
}

void BracesStep::placeProbe(Sprite& probe, const Finger& finger, Vec2 offset) const {
    probe.setPosition(finger.onPatient + at(offset));
}

PerTooth BracesStep::addPerTooth(const char* image, int zOrder) const {
    PerTooth sprites{};
    int tag = 1;
    // Taken by reference so that the array itself is filled. Tags run one ahead of the index: the
    // sprite for tooth 0 gets tag 1, as the tooth does.
    for (Sprite*& sprite : sprites) {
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
    // Both sprites live on the patient layer, so the position is copied without going through
    // `at`.
    sprite.setPosition(chair.teeth[tooth]->position());
}

void BracesStep::putOnTeeth(const PerTooth& sprites, ToothIndices teeth) const {
    for (const int tooth : teeth) putOnTooth(*sprites[tooth], tooth);
}

void BracesStep::shrink(const PerTooth& sprites, ToothIndices teeth, float factor) const {
    // Sets the scale outright, so a second call replaces the first factor and does not multiply
    // with it.
    for (const int tooth : teeth) sprites[tooth]->setScale(S() * factor);
}

void BracesStep::parkAll(const PerTooth& sprites) {
    for (Sprite* sprite : sprites) park(*sprite);
}
