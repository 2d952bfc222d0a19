/*
 * Builds the chosen patient from layers and part sprites, and drives its faces, idle motion, zoom
 * and answers to the finger. Each part is recorded with its rest position as it is added, and
 * comeAlive then prepares the recipes and plays the first neutral face. From there each expression
 * goes through play, which clears normalReady and books the timers that bring the neutral face
 * back. Zoom and idle motion act on the stored list of layers, and zoomedIn tells stopLooking
 * whether to bring patientLayer back to scale 1.
 */
#include "Classes/patient/PatientRig.h"

#include "Classes/frame/GlobalState.h"

using namespace engine;

namespace {

constexpr Vec2 bottomCentre{0.5f, 0};
constexpr float closeUp = 1.5f;

// One breath takes 3 seconds: 1 to stretch to 101% of the height, 2 to sink back. The anchor at
// the bottom keeps the lower edge still.
void idleBreathing(Node& layer) {
    layer.setAnchor(bottomCentre);
    layer.run(forever(sequence({scaleTo(1, {1, 1.01f}), scaleTo(2, 1)})));
}

// Two hops of 2.5 seconds each, ending at (0, 0), so a layer stopped in mid-hop finds its way
// back.
void idleBob(Node& layer) {
    layer.run(forever(jumpTo(5, {0, 0}, {.height = 3, .count = 2})));
}

int firstFrame(Part part) {
    switch (part) {
    case Part::lips:
        return PatientExpressions::restingLips;
    case Part::leftEyebrow:
    case Part::rightEyebrow:
        return PatientExpressions::restingEyebrow;
    case Part::leftEyelid:
    case Part::rightEyelid:
        return 1;
    default:
        return 0;
    }
}

}  // namespace

PatientRig::PatientRig(Node& scene, Habits habits)
    : scene(scene), patient(enter_character), habits(std::move(habits)) {}

PatientRig::Habits PatientRig::treatmentHabits(Idle idle) {
    return {.idle = idle,
            .secondsBetweenPicks = 4,
            .picks = {&PatientRig::happyExpression, &PatientRig::sadExpression, &PatientRig::tiredExpression,
                      &PatientRig::normalExpression, &PatientRig::leftEyeExpression,
                      &PatientRig::rightEyeExpression, &PatientRig::hitExpression,
                      &PatientRig::blinkingEyeExpression, &PatientRig::confusedExpression,
                      &PatientRig::rightEyeCloseExpression, &PatientRig::leftEyeCloseExpression}};
}

// Building.

Layer* PatientRig::addLayer(int zOrder) {
    // Kept in the list because zooming, snapping back and breathing reach only the layers in it.
    Layer* layer = layers.emplace_back(scene.addChild(Layer::create(), zOrder));
    if (habits.idle == Idle::breathing) idleBreathing(*layer);
    if (habits.idle == Idle::bobbing) idleBob(*layer);
    return layer;
}

Sprite* PatientRig::addStillPart(Node& layer, const Placement& placement, const std::string& imagePrefix) {
    const std::string image = imagePrefix + partImage(patient, placement.part, firstFrame(placement.part));
    Sprite* sprite = addSprite(layer, image, placement.restPosition, placement.zOrder);
    // The face stretches upwards, so that it never leaves the mouth.
    if (placement.part == Part::face) sprite->setAnchor(bottomCentre);
    // The position is read back from the sprite, so the gaze sums work in the sprite's own
    // coordinates. Adding the same part again replaces its record.
    parts[placement.part] = {sprite, sprite->position()};
    return sprite;
}

void PatientRig::addPart(const Placement& placement, Vec2 origin) {
    player.addPart(placement.part, *addStillPart(*patientLayer, placement), origin);
}

void PatientRig::addParts(const std::vector<Placement>& placements) {
    for (const Placement& placement : placements) addPart(placement, placement.restPosition);
}

void PatientRig::comeAlive() {
    for (const Expression* expression : PatientExpressions::all()) {
        player.prepare(expression->recipe, patient);
    }
    normalExpression();
}

Sprite* PatientRig::part(Part which) const {
    return parts.contains(which) ? parts.at(which).sprite : nullptr;
}

// Expressions.

void PatientRig::play(const Expression& expression) {
    if (!hasPatient()) return;
    normalReady = false;
    player.play(expression.recipe, situation());
    neutralFollowUp(expression.neutralAfter, expression.readyAfter);
}

void PatientRig::neutralFollowUp(float neutralAfter, float readyAfter) {
    scene.scheduleOnce({this, &PatientRig::normalExpression}, neutralAfter);
    scene.scheduleOnce({this, &PatientRig::checkNormalExpression}, readyAfter);
}

// Also the timer's target after an expression, so the flags that doubleTap clears are set again
// here. It goes through play itself, and so books its own successor.
void PatientRig::normalExpression() {
    doubleTapReady = true;
    // The head keeps still for the brush.
    lookFollowReady = !situation().brushInUse;
    play(PatientExpressions::normal);
}

void PatientRig::glance(const PatientExpressions::Glance& variants) {
    if (!hasPatient()) return;
    const std::size_t lookVariant = chance().arc4random() % variants.size();
    play(variants[lookVariant]);
}

// With the eleven picks of treatmentHabits, a draw of 25 leaves 25 % 11 = 3, which is
// normalExpression. The list must not be empty, as a remainder by zero is undefined.
void PatientRig::rendom_expression() {
    (this->*habits.picks[chance().arc4random() % habits.picks.size()])();
}

void PatientRig::startRandomExpressions() {
    scene.schedule({this, &PatientRig::rendom_expression}, habits.secondsBetweenPicks);
}

void PatientRig::stopRandomExpressions() {
    scene.unschedule({this, &PatientRig::rendom_expression});
}

// The layers.

void PatientRig::zoomIn(float seconds) {
    zoomedIn = true;
    for (Layer* layer : layers) {
        layer->stopActions();
        if (habits.idle == Idle::breathing) layer->setScale(1);
        layer->setAnchor({0.5f, 0.5f});
        layer->run(scaleTo(seconds, closeUp));
    }
    // A breath still due would stop the zoom and shrink the layers back to 1.
    scene.unschedule({this, &PatientRig::character_swasefect});
}

void PatientRig::zoomOut(float seconds) {
    zoomedIn = false;
    for (Layer* layer : layers) {
        layer->stopActions();
        layer->run(scaleTo(seconds, 1));
        if (habits.idle == Idle::bobbing) idleBob(*layer);
    }
}

void PatientRig::snapBack() {
    zoomedIn = false;
    for (Layer* layer : layers) {
        layer->stopActions();
        layer->setScale(1);
        layer->setPosition({0, 0});
    }
}

void PatientRig::breatheSoon() {
    scene.scheduleOnce({this, &PatientRig::character_swasefect}, 1);
}

// Works whatever the idle habit is. The flag is cleared because the first breath takes a layer
// still at 1.5 down to about 1.
void PatientRig::character_swasefect() {
    zoomedIn = false;
    for (Layer* layer : layers) {
        layer->stopActions();
        idleBreathing(*layer);
    }
}

// The finger.

Vec2 PatientRig::gazeOnTouch(Part eyeball, Vec2 touch) const {
    return lerp(restPosition(eyeball), touch, eyePullOnTouch);
}

Vec2 PatientRig::gazeOnMove(Part eyeball, Vec2 touch) const {
    // Up and down are judged from the middle of the screen, not from the eye.
    const Vec2 origin = restPosition(eyeball);
    // A finger 100 right of the eye and 200 above the middle moves the eyeball 6 right and 12 up.
    return origin + (touch - Vec2{origin.x, winSize.height / 2}) * eyePullOnMove;
}

void PatientRig::stopLooking() {
    // This also ends a zoom out under way, so the next step finishes it: a layer caught at 1.3
    // takes half a second to reach 1.
    patientLayer->stopActions();
    // Or the head would stay too big for its body, and be drawn away from where it is touched.
    if (!zoomedIn && patientLayer->scale().x != 1) patientLayer->run(scaleTo(0.5f, 1));
    if (!hasPatient()) return;
    for (const Part eyeball : eyeballs) part(eyeball)->stopActions();
}

bool PatientRig::doubleTap(Vec2 touch) {
    if (!hasPatient() || !doubleTapReady || !part(Part::face)->box().contains(touch)) return false;
    stopRandomExpressions();
    doubleTapReady = false;
    log("double tap");
    hitExpression();
    lookFollowReady = false;
    stopLooking();
    return true;
}
