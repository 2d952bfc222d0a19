/*
 * Builds the full face on one layer and turns it towards the finger. `Character_Set` adds the
 * parts from back to front and records where the head's parts stand in `restTable`. While a finger
 * moves, `turnHead` places each recorded node between that point and the finger, and the eyeballs
 * take a gaze of their own. A lift goes back to the neutral pose and the random expressions.
 */
#include "Classes/patient/FullFaceRig.h"

#include <array>

using namespace engine;
using enum Part;

namespace {

struct Hat {
    Vec2 headwearRestPosition;
    int shadowDepth;
};

// The crown's shadow falls behind the eyebrows; those of the other hats in front fall on them.
constexpr std::array<Hat, patientCount> hats{{
    {{384, 809}, 4},
    {{382, 672}, 0},
    {{355, 791}, 5},
    {{284, 711}, 5},
}};

constexpr Vec2 bodyRestPosition{384, 338};
constexpr Vec2 leftEarRestPosition{158, 572};
constexpr Vec2 rightEarRestPosition{610, 572};
constexpr Vec2 mustache1RestPosition{385, 420};
constexpr Vec2 mustache2RestPosition{386, 564};
constexpr Vec2 faceRestPosition{384, 475};
constexpr Vec2 leftEyeWhiteRestPosition{307, 613};
constexpr Vec2 rightEyeWhiteRestPosition{458, 613};
constexpr Vec2 leftEyeballRestPosition = leftEyeWhiteRestPosition;
constexpr Vec2 rightEyeballRestPosition = rightEyeWhiteRestPosition;
constexpr Vec2 leftEyelidRestPosition{306, 616};
constexpr Vec2 rightEyelidRestPosition{455, 616};
constexpr Vec2 leftEyebrowRestPosition{314, 674};
constexpr Vec2 rightEyebrowRestPosition{451, 674};
constexpr Vec2 noseRestPosition{383, 602};
constexpr Vec2 injuryRestPosition{604, 497};

}  // namespace

FullFaceRig::FullFaceRig(Node& scene, Setting setting)
    : PatientRig(scene, habitsIn(setting)), setting(setting) {}

PatientRig::Habits FullFaceRig::habitsIn(Setting setting) {
    if (setting == Setting::checkup) return treatmentHabits(Idle::breathing);
    // Decoration shares the high five's picks and differs from it here only in standing still.
    return {.idle = setting == Setting::highFive ? Idle::breathing : Idle::still,
            .secondsBetweenPicks = 3,
            .picks = {&PatientRig::happyExpression, &PatientRig::normalExpression,
                      &PatientRig::blinkingEyeExpression}};
}

recipe::Situation FullFaceRig::situation() const {
    return {.patient = patient,
            .toolBusy = toolBusy,
            .brushInUse = brushInUse,
            .thermometerInUse = thermometerInUse};
}

void FullFaceRig::Character_Set() {
    patientLayer = addLayer(setting == Setting::decoration ? 0 : patientDepth);
    // The layer is added before this check, so `patientLayer` is set even when there is no patient
    // to put on it.
    if (!hasPatient()) return;

    // Patients count from 1 and the table from 0: patient 3 gets the hat at {355, 791}, with its
    // shadow at depth 5.
    const Hat& hat = hats.at(patient - 1);
    const std::vector<Placement> hatParts{
        {headwearShadow, hat.headwearRestPosition, hat.shadowDepth},
        {headwear, hat.headwearRestPosition, wearsHatBehind() ? 0 : browDepth},
    };

    // The body and its shadow bypass `addHeadParts`, so they stay out of `restTable` and keep
    // still while the head turns.
    addStillPart(*patientLayer, {bodyShadow, bodyRestPosition});
    addHeadParts({{mustache1Shadow, mustache1RestPosition}});
    addStillPart(*patientLayer, {body, bodyRestPosition});
    // A hat behind has depth 0, so the order of adding decides what covers it: it has to come
    // before the ears and the face. A hat in front is added at the end instead.
    if (wearsHatBehind()) addHeadParts(hatParts);
    addHeadParts({
        {leftEar, leftEarRestPosition},
        {rightEar, rightEarRestPosition},
        {mustache1, mustache1RestPosition},
        {face, faceRestPosition},
    });
    if (setting == Setting::checkup) addHeadParts({{injury, injuryRestPosition}});
    addHeadParts({{leftEyeWhite, leftEyeWhiteRestPosition}, {rightEyeWhite, rightEyeWhiteRestPosition}});
    // The eyeballs are not followers: `turnHead` runs after the gaze is set and would overwrite
    // it.
    addParts({{leftEyeball, leftEyeballRestPosition}, {rightEyeball, rightEyeballRestPosition}});
    addHeadParts({
        {leftEyelid, leftEyelidRestPosition},
        {rightEyelid, rightEyelidRestPosition},
        {mustache2, mustache2RestPosition},
        {lips, lipsRestPosition},
        {leftEyebrow, leftEyebrowRestPosition, browDepth},
        {rightEyebrow, rightEyebrowRestPosition, browDepth},
        {nose, noseRestPosition},
    });
    if (!wearsHatBehind()) addHeadParts(hatParts);

    if (setting != Setting::decoration) comeAlive();
}

void FullFaceRig::addHeadParts(const std::vector<Placement>& placements) {
    addParts(placements);
    // The parts must exist before this loop, which looks them up and records the positions they
    // have just been given.
    for (const Placement& placement : placements) addFollower(*part(placement.part));
}

void FullFaceRig::addFollower(Node& follower) {
    restTable.push_back({&follower, follower.position()});
}

void FullFaceRig::settleSoon() {
    neutralFollowUp(0.1f, 0.1f);
}

void FullFaceRig::restLips() {
    if (hasPatient()) part(lips)->setTexture(partImage(patient, lips, PatientExpressions::restingLips));
}

void FullFaceRig::touchBegan(Vec2 touch) {
    stopRandomExpressions();
    // The random expressions stop in any case, but nothing turns until the neutral pose has made
    // the rig ready.
    if (!hasPatient() || !normalReady) return;
    for (const Part eyeball : eyeballs) part(eyeball)->setPosition(gazeOnTouch(eyeball, touch));
    turnHead(touch);
}

void FullFaceRig::touchMoved(Vec2 touch) {
    if (!hasPatient() || !normalReady) return;
    for (const Part eyeball : eyeballs) part(eyeball)->setPosition(gazeOnMove(eyeball, touch));
    turnHead(touch);
}

void FullFaceRig::turnHead(Vec2 touch) {
    if (!lookFollowReady) return;
    // Starting from the recorded point each time keeps moves from adding up. With a node recorded
    // at x 100 and a finger at 300, it stands at 100 plus `headPull` times 200, however often this
    // runs.
    for (const auto& [node, lookOrigin] : restTable) node->setPosition(lerp(lookOrigin, touch, headPull));
    // The lips are in `restTable` too, so the mask can be placed only after the loop has moved
    // them.
    if (mouthMask && maskFollows) mouthMask->setPosition(part(lips)->position());
}

void FullFaceRig::touchEnded() {
    maskFollows = false;
    normalExpression();
    startRandomExpressions();
}

bool FullFaceRig::doubleTap(Vec2 touch) {
    const bool flinched = PatientRig::doubleTap(touch);
    // The base class decides whether the tap makes the patient flinch; a tap that doesn't stays
    // silent.
    if (flinched) audio().playEffect("Expression (2).m4a");
    return flinched;
}
