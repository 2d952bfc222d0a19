/*
 * Builds the open-mouthed patient on two layers and lets the head's layer follow the finger while
 * the body stays behind. `Character_Set` adds the parts from back to front and lets the caller put
 * its own sprites between the mouth and the face. A touch starts glides of the layer and the
 * eyeballs, a move sets their positions directly, and a lift glides them back. These movements
 * wait until there is a patient and both ready flags are set.
 */
#include "Classes/patient/OpenMouthRig.h"

#include <array>

using namespace engine;
using enum Part;

namespace {

/// The rest positions that differ from patient to patient.
struct Build {
    Vec2 leftEar;
    Vec2 rightEar;
    Vec2 mustache1;
    Vec2 mustache2;
    Vec2 headwear;
};

// One row per patient, in the order of the fields above; patient 1 is row 0.
constexpr std::array<Build, patientCount> builds{{
    {{158, 572}, {610, 572}, {393, 431}, {385, 577}, {389, 829}},
    {{158, 572}, {615, 572}, {392, 444}, {385, 577}, {387, 698}},
    {{160, 572}, {615, 572}, {392, 436}, {385, 577}, {361, 802}},
    {{160, 572}, {615, 572}, {404, 394}, {393, 563}, {295, 702}},
}};

constexpr Vec2 bodyRestPosition{384, 338};
constexpr Vec2 faceRestPosition{388, 501};
constexpr Vec2 leftEyeWhiteRestPosition{307, 623};
constexpr Vec2 rightEyeWhiteRestPosition{458, 623};
constexpr Vec2 leftEyeballRestPosition = leftEyeWhiteRestPosition;
constexpr Vec2 rightEyeballRestPosition = rightEyeWhiteRestPosition;
constexpr Vec2 leftEyelidRestPosition{308, 625};
constexpr Vec2 rightEyelidRestPosition{460, 625};
constexpr Vec2 leftEyebrowRestPosition{316, 685};
constexpr Vec2 rightEyebrowRestPosition{458, 685};
constexpr Vec2 noseRestPosition{385, 611};
constexpr Vec2 injuryRestPosition{604, 497};
constexpr Vec2 patientLayerLookOrigin{0, 0};

constexpr const char* openMouthed = "secondview_";
constexpr float glideSeconds = 0.5f;
/// Marks the eyeballs' glides towards the finger and back, which a move cuts short.
constexpr int gazeGlide = 1;

}  // namespace

OpenMouthRig::OpenMouthRig(Node& scene, Setting setting)
    : PatientRig(scene, treatmentHabits(setting == Setting::teeth ? Idle::breathing : Idle::bobbing)),
      setting(setting) {}

void OpenMouthRig::Character_Set(const std::function<void()>& afterLipStack) {
    patientLayer = addLayer(patientDepth);
    // One step below the head's layer, the body is covered by it and isn't carried along when that
    // layer moves.
    bodyLayer = addLayer(patientDepth - 1);
    if (!hasPatient()) return;

    const Build& build = builds.at(patient - 1);

    addStillPart(*bodyLayer, {bodyShadow, bodyRestPosition});
    addStillPart(*bodyLayer, {body, bodyRestPosition});
    addStillPart(*patientLayer, {mustache1Shadow, build.mustache1});
    if (wearsHatBehind()) addParts({{headwearShadow, build.headwear}, {headwear, build.headwear}});
    addLipStack();
    // The default argument is an empty function, and calling that would throw.
    if (afterLipStack) afterLipStack();
    // Wherever the ears start, expressions send them to the same points for every patient.
    addPart({leftEar, build.leftEar}, {158, 572});
    // Patient 2's ear starts at x 615 but is measured from 610; the neutral pose's offset of 5 for
    // that patient makes up the difference. Patient 3's left ear gets 2 in the same way, from 158
    // to 160.
    addPart({rightEar, build.rightEar}, {610, 572});
    addStillPart(*patientLayer, {mustache1, build.mustache1}, openMouthed);
    addStillPart(*patientLayer, {face, faceRestPosition}, openMouthed);
    if (setting == Setting::teeth) addStillPart(*patientLayer, {injury, injuryRestPosition});
    addParts({
        {leftEyeWhite, leftEyeWhiteRestPosition},
        {rightEyeWhite, rightEyeWhiteRestPosition},
        {leftEyeball, leftEyeballRestPosition},
        {rightEyeball, rightEyeballRestPosition},
        {leftEyelid, leftEyelidRestPosition},
        {rightEyelid, rightEyelidRestPosition},
        {leftEyebrow, leftEyebrowRestPosition, browDepth},
        {rightEyebrow, rightEyebrowRestPosition, browDepth},
    });
    addStillPart(*patientLayer, {mustache2, build.mustache2}, openMouthed);
    if (!wearsHatBehind()) {
        // Here the shadow is added after the hat, so it needs the lower depth to stay beneath it.
        addParts({{headwear, build.headwear, browDepth}, {headwearShadow, build.headwear, browDepth - 1}});
    }
    addParts({{nose, noseRestPosition}});

    comeAlive();
}

void OpenMouthRig::addLipStack() {
    const auto add = [this](const char* name) {
        // The pictures share one centre and don't depend on the patient; "lipbg", for instance,
        // gives "secondview_character1_lipbg.png".
        return addSprite(*patientLayer, formatted("secondview_character1_%s.png", name), mouthCentre);
    };
    lipBackground = add("lipbg");
    // The order stacks them: the background is already there, and "lip" ends up on top.
    for (const char* name : {"lipback", "lipon", "lip"}) add(name);
}

void OpenMouthRig::rendom_eyeclosh() {
    // An odd number picks the left wink and an even one the right, so the odds are equal.
    chance().arc4random() % 2 == 1 ? leftEyeCloseExpression() : rightEyeCloseExpression();
}

void OpenMouthRig::winkSoon() {
    scene.scheduleOnce({this, &OpenMouthRig::rendom_eyeclosh}, 1);
}

void OpenMouthRig::cancelWink() {
    // This has to name the same scene, object and method as `winkSoon`, or the waiting wink would
    // still come.
    scene.unschedule({this, &OpenMouthRig::rendom_eyeclosh});
}

void OpenMouthRig::touchBegan(Vec2 touch) {
    stopRandomExpressions();
    if (!followsFinger()) return;
    // The layer rests at {0, 0}, so its position is also how far the head has turned: `headPull`
    // times the finger's coordinates.
    patientLayer->run(moveTo(glideSeconds, lerp(patientLayerLookOrigin, touch, headPull)));
    for (const Part eyeball : eyeballs) {
        part(eyeball)->run(moveTo(glideSeconds, gazeOnTouch(eyeball, touch)), gazeGlide);
    }
}

void OpenMouthRig::touchMoved(Vec2 touch) {
    if (!followsFinger()) return;
    // The finger counts as 100 design units less on both axes: at a scale of 1, a touch at {300,
    // 400} pulls towards {200, 300}.
    patientLayer->setPosition(lerp(patientLayerLookOrigin, touch - at({100, 100}), headPull));
    for (const Part eyeball : eyeballs) {
        // What is left of a glide would be added on top, and carry the pupil out of the eye. An expression's
        // own moves play on.
        part(eyeball)->stopActions(gazeGlide);
        part(eyeball)->setPosition(gazeOnMove(eyeball, touch));
    }
}

void OpenMouthRig::touchEnded() {
    startRandomExpressions();
    // This must come before the glides below, since it would stop them as well. It also runs when
    // the head doesn't follow the finger, so no movement is left over.
    stopLooking();
    if (!followsFinger()) return;
    patientLayer->run(moveTo(glideSeconds, patientLayerLookOrigin));
    for (const Part eyeball : eyeballs) {
        // The tag lets a new touch's first move cut this glide short, just as it does the one
        // towards the finger.
        part(eyeball)->run(moveTo(glideSeconds, restPosition(eyeball)), gazeGlide);
    }
}
