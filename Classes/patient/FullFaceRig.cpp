#include "Classes/patient/FullFaceRig.h"

#include <array>

using namespace engine;
using enum Part;

namespace {

struct Hat {
    Vec2 restPosition;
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
constexpr Vec2 mustache1RestPosition{385, 420};
constexpr Vec2 leftEyeRestPosition{307, 613};
constexpr Vec2 rightEyeRestPosition{458, 613};

}  // namespace

FullFaceRig::FullFaceRig(Node& scene, Setting setting)
    : PatientRig(scene, habitsIn(setting)), setting(setting) {}

PatientRig::Habits FullFaceRig::habitsIn(Setting setting) {
    if (setting == Setting::checkup) return treatmentHabits(Idle::breathing);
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
    if (!hasPatient()) return;

    const Hat& hat = hats.at(patient - 1);
    const std::vector<Placement> hatParts{{headwearShadow, hat.restPosition, hat.shadowDepth},
                                          {headwear, hat.restPosition, wearsHatBehind() ? 0 : browDepth}};

    addStillPart(*patientLayer, {bodyShadow, bodyRestPosition});
    addHeadParts({{mustache1Shadow, mustache1RestPosition}});
    addStillPart(*patientLayer, {body, bodyRestPosition});
    if (wearsHatBehind()) addHeadParts(hatParts);
    addHeadParts({
        {leftEar, {158, 572}},
        {rightEar, {610, 572}},
        {mustache1, mustache1RestPosition},
        {face, {384, 475}},
    });
    if (setting == Setting::checkup) addHeadParts({{injury, {604, 497}}});
    addHeadParts({{leftEyeWhite, leftEyeRestPosition}, {rightEyeWhite, rightEyeRestPosition}});
    addParts({{leftEyeball, leftEyeRestPosition}, {rightEyeball, rightEyeRestPosition}});
    addHeadParts({
        {leftEyelid, {306, 616}},
        {rightEyelid, {455, 616}},
        {mustache2, {386, 564}},
        {lips, lipsRestPosition},
        {leftEyebrow, {314, 674}, browDepth},
        {rightEyebrow, {451, 674}, browDepth},
        {nose, {383, 602}},
    });
    if (!wearsHatBehind()) addHeadParts(hatParts);

    if (setting != Setting::decoration) comeAlive();
}

void FullFaceRig::addHeadParts(const std::vector<Placement>& placements) {
    addParts(placements);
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
    for (const auto& [node, lookOrigin] : restTable) node->setPosition(lerp(lookOrigin, touch, headPull));
    if (mouthMask && maskFollows) mouthMask->setPosition(part(lips)->position());
}

void FullFaceRig::touchEnded() {
    maskFollows = false;
    normalExpression();
    startRandomExpressions();
}

bool FullFaceRig::doubleTap(Vec2 touch) {
    const bool flinched = PatientRig::doubleTap(touch);
    if (flinched) audio().playEffect("Expression (2).m4a");
    return flinched;
}
