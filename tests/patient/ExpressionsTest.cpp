/*
 * Plays facial expressions on both kinds of patient and compares the parts of the face with a
 * table of poses. The table holds differences from the neutral face, so one row serves every
 * patient, with the resting places supplied by the comparing functions. Random choices are
 * foretold before the call that draws them, and time passes only through the clinic's waits and
 * gestures, which makes each moment repeatable. The later tests cover timing: when a patient is
 * ready again, what interrupts rolling eyes, how tools hold the lips, and when faces and winks
 * come by themselves.
 */
#include <array>
#include <optional>

#include "tests/patient/Clinic.h"

using namespace engine;
using namespace testing;
using enum Part;
using enum FullFaceRig::Setting;
using enum OpenMouthRig::Setting;

namespace {

using Play = void (PatientRig::*)();

/// How a face differs from the neutral one once an expression has played out. Pairs are left, right.
struct Pose {
    const char* name;
    // The number foretold for the first random draw. It selects the expression in
    // rendom_expression; the high five numbers its faces differently.
    unsigned pick;
    // The second draw, needed only by the glances: 0 to 2 look left, 3 to 5 look right.
    std::optional<unsigned> variant = {};
    // This and the next three are vertical offsets in points, positive upwards.
    float hat = 0;
    float ears = 0;
    float muzzle = 0;
    // Moves the whites and the eyelids but not the pupils, which have offsets of their own. A
    // happy face therefore lists 5 in both places.
    float sockets = 0;
    // Vertical scale of the face on the full view. The open-mouthed face keeps its size whatever
    // is given here.
    float faceHeight = 1;
    // Picture number, as in lips_14.
    int lips = 14;
    float lipSize = 1;
    bool lipsFlipped = false;
    std::array<int, 2> lids{5, 5};
    std::array<Vec2, 2> pupils{};
    Vec2 pupilSize{1, 1};
    std::array<int, 2> browFrames{5, 5};
    // Replaces browFrames on the open-mouthed view where the two views differ; when empty,
    // browFrames holds for both.
    std::optional<std::array<int, 2>> openMouthBrowFrames = {};
    std::array<Vec2, 2> brows{};
    // Seconds from the start of the expression to the moment it is compared. A confused face needs
    // 1.1, because its pupils are still rolling before that.
    double playedOutAfter = 0.5;
};

// clang-format off
const std::vector<Pose> poses{
    {.name = "happy", .pick = 0, .hat = 5, .ears = 5, .muzzle = 5, .sockets = 5, .faceHeight = 1.05f, .lips = 17,
     .lipSize = 0.9f, .lids{1, 1}, .pupils{{{0, 5}, {0, 5}}}, .brows{{{0, 5}, {0, 15}}}},
    {.name = "sad", .pick = 1, .ears = -5, .faceHeight = 1.02f, .lips = 6, .lids{6, 6},
     .pupils{{{0, -10}, {0, -10}}}},
    {.name = "tired", .pick = 2, .hat = -5, .ears = -5, .faceHeight = 0.95f, .lips = 10,
     .pupils{{{0, -5}, {0, -5}}}, .openMouthBrowFrames{{6, 6}}, .brows{{{0, -5}, {0, -5}}}},
    {.name = "normal", .pick = 3},
    {.name = "left 1", .pick = 4, .variant = 0, .faceHeight = 1.05f, .lips = 5, .lids{8, 8},
     .pupils{{{-20, 0}, {-25, 0}}}, .pupilSize{0.9f, 1.05f}},
    {.name = "left 2", .pick = 4, .variant = 1, .faceHeight = 1.05f, .lips = 8,
     .pupils{{{-15, 8}, {-15, 8}}}, .brows{{{0, 10}, {0, -10}}}},
    {.name = "left 3", .pick = 4, .variant = 2, .faceHeight = 1.05f, .lips = 5, .lids{1, 3},
     .pupils{{{-15, -20}, {-15, -20}}}, .brows{{{0, 10}, {0, -10}}}},
    {.name = "right 1", .pick = 5, .variant = 3, .hat = 5, .faceHeight = 1.05f, .lips = 5, .lids{8, 8},
     .pupils{{{25, 0}, {20, 0}}}, .pupilSize{0.9f, 1.05f}, .brows{{{0, -15}, {0, -15}}}},
    {.name = "right 2", .pick = 5, .variant = 4, .hat = 5, .faceHeight = 1.05f, .lips = 10,
     .pupils{{{25, -15}, {20, -15}}}, .pupilSize{0.9f, 1.05f}, .brows{{{0, -15}, {0, 15}}}},
    {.name = "right 3", .pick = 5, .variant = 5, .hat = 5, .faceHeight = 1.05f, .lips = 11, .lids{1, 1},
     .pupils{{{25, 0}, {25, 0}}}, .pupilSize{0.9f, 1.05f}, .brows{{{0, -15}, {0, 15}}}},
    {.name = "hit", .pick = 6, .hat = -30, .ears = -25, .muzzle = -5, .faceHeight = 0.95f, .lips = 13,
     .lids{15, 15}, .browFrames{3, 3}, .brows{{{2, -10}, {-10, -10}}}},
    {.name = "second blink", .pick = 7, .hat = -5, .faceHeight = 0.95f, .lids{10, 10}, .playedOutAfter = 0.47},
    {.name = "confused", .pick = 8, .hat = -5, .faceHeight = 0.95f, .lips = 11, .lids{16, 16},
     .pupils{{{-16, -1}, {-16, -1}}}, .browFrames{5, 1}, .openMouthBrowFrames{{5, 5}}, .playedOutAfter = 1.1},
    {.name = "right wink", .pick = 9, .hat = -10, .ears = -25, .muzzle = -10, .faceHeight = 0.98f, .lips = 12,
     .lipSize = 0.8f, .lipsFlipped = true, .lids{15, 1}, .browFrames{3, 5}, .brows{{{20, -20}, {-5, -10}}}},
    {.name = "left wink", .pick = 21, .hat = -15, .ears = -25, .muzzle = -10, .faceHeight = 0.95f, .lips = 12,
     .lipSize = 0.8f, .lids{1, 15}, .browFrames{5, 3}, .brows{{{5, -10}, {-20, -20}}}},
};
// clang-format on

const Pose& neutral = poses[3];

void expectAt(const PatientRig& rig, Part part, Vec2 point) {
    // The failure message names the part by patient 1's picture, whoever is being examined.
    EXPECT_THAT(rig.part(part)->position(), IsAt(point.x, point.y)) << partImage(1, part);
}

std::array<int, 2> framesOf(const PatientRig& rig, Part left) {
    return {Clinic::frameOf(rig, left), Clinic::frameOf(rig, opposite(left))};
}

// Covers what both views share. The eyes sit at 613 on the full face and 623 on the open-mouthed
// one, so a happy left pupil is expected at 613 + 5 = 618 or at 628.
void expectInBothViews(const PatientRig& rig, const Pose& pose, Vec2 hat, float eyeHeight) {
    for (const Part part : {headwear, headwearShadow}) expectAt(rig, part, hat + Vec2{0, pose.hat});
    expectAt(rig, leftEar, {158, 572 + pose.ears});
    expectAt(rig, rightEar, {610, 572 + pose.ears});
    expectAt(rig, leftEyeWhite, {307, eyeHeight + pose.sockets});
    expectAt(rig, rightEyeWhite, {458, eyeHeight + pose.sockets});
    expectAt(rig, leftEyeball, Vec2{307, eyeHeight} + pose.pupils[0]);
    expectAt(rig, rightEyeball, Vec2{458, eyeHeight} + pose.pupils[1]);
    for (const Part part : {leftEyeball, rightEyeball}) EXPECT_EQ(rig.part(part)->scale(), pose.pupilSize);
    EXPECT_EQ(framesOf(rig, leftEyelid), pose.lids);
}

void expectPose(const FullFaceRig& rig, const Pose& pose, Vec2 hat) {
    expectInBothViews(rig, pose, hat, 613);
    expectAt(rig, nose, {383, 602 + pose.muzzle});
    for (const Part part : {mustache1, mustache1Shadow}) expectAt(rig, part, {385, 420 + pose.muzzle});
    expectAt(rig, mustache2, {386, 564 + pose.muzzle});
    expectAt(rig, leftEyelid, {306, 616 + pose.sockets});
    expectAt(rig, rightEyelid, {455, 616 + pose.sockets});
    expectAt(rig, leftEyebrow, Vec2{314, 674} + pose.brows[0]);
    expectAt(rig, rightEyebrow, Vec2{451, 674} + pose.brows[1]);
    EXPECT_EQ(framesOf(rig, leftEyebrow), pose.browFrames);
    EXPECT_THAT(rig.part(face)->scale(), IsNear(1, pose.faceHeight, 1e-4));
    // The lower edge stays put while the height changes, so a face scaled to 1.05 grows upwards
    // only.
    EXPECT_FLOAT_EQ(rig.part(face)->box().bottom, 475);
    expectAt(rig, lips, {385, 503});
    EXPECT_EQ(Clinic::frameOf(rig, lips), pose.lips);
    EXPECT_THAT(rig.part(lips)->scale(), IsNear(pose.lipSize, pose.lipSize, 1e-4));
    EXPECT_EQ(rig.part(lips)->isFlippedX(), pose.lipsFlipped);
}

void expectPose(const OpenMouthRig& rig, const Pose& pose, Vec2 hat) {
    expectInBothViews(rig, pose, hat, 623);
    expectAt(rig, nose, {385, 611 + pose.muzzle});
    expectAt(rig, leftEyelid, {308, 625 + pose.sockets});
    expectAt(rig, rightEyelid, {460, 625 + pose.sockets});
    expectAt(rig, leftEyebrow, Vec2{316, 685} + pose.brows[0]);
    expectAt(rig, rightEyebrow, Vec2{458, 685} + pose.brows[1]);
    EXPECT_EQ(framesOf(rig, leftEyebrow), pose.openMouthBrowFrames.value_or(pose.browFrames));
    // What frames the teeth never stirs.
    EXPECT_EQ(rig.part(face)->scale(), (Vec2{1, 1}));
    // Unlike the nose, this part takes no muzzle offset. Patient 4 has a resting place of its own.
    expectAt(rig, mustache2, enter_character == 4 ? Vec2{393, 563} : Vec2{385, 577});
}

void expectEveryPose(Clinic& clinic, auto& rig, Vec2 hat) {
    for (const Pose& pose : poses) {
        SCOPED_TRACE(formatted("patient %d, %s", enter_character, pose.name));
        // Both draws must be foretold before the call, in the order in which they are made: first
        // the expression, then its variant.
        chance().foretell(pose.pick);
        if (pose.variant) chance().foretell(*pose.variant);
        rig.rendom_expression();
        clinic.wait(pose.playedOutAfter);
        expectPose(rig, pose, hat);
        // Back to rest before the next row. An offset left behind by one pose would otherwise
        // falsify the one after it.
        clinic.wait(1);
        expectPose(rig, neutral, hat);
    }
}

/// The times, in tenths of a second, at which `normalReady` changes over the next two seconds.
std::vector<int> readinessChanges(Clinic& clinic, const PatientRig& rig) {
    // Samples the flag once a frame for 120 frames. Adding 3 before dividing by 6 rounds to the
    // nearest tenth: frames 33 to 38 all give 6, so a change a frame or two early or late does not
    // matter.
    std::vector<int> changes;
    bool ready = rig.normalReady;
    for (int frame = 1; frame <= 120; ++frame) {
        clinic.wait(Game::frameSeconds);
        // The exchange stores the new state and returns the old one, so the comparison holds just
        // in the frame where the flag flips.
        if (std::exchange(ready, rig.normalReady) != rig.normalReady) changes.push_back((frame + 3) / 6);
    }
    clinic.wait(1);
    return changes;
}

}  // namespace

TEST(Expressions, EveryPickStrikesItsPoseOnTheFullFaceAndComesBack) {
    Clinic clinic;
    int patient = 0;
    // One hat position for each patient, in order from 1 to 4.
    for (const Vec2 hat : {Vec2{384, 809}, {382, 672}, {355, 791}, {284, 711}}) {
        expectEveryPose(clinic, clinic.settle(checkup, ++patient), hat);
    }
}

TEST(Expressions, EveryPickStrikesItsPoseOnTheOpenMouthAndComesBack) {
    Clinic clinic;
    expectEveryPose(clinic, clinic.settle(teeth, 1), {389, 829});
    // Patients 2 and 3 are left to the next test, because their ears do not rest where the shared
    // check expects them.
    expectEveryPose(clinic, clinic.settle(braces, 4), {295, 702});
}

TEST(Expressions, OpenMouthedPatientsTwoAndThreeHaveQuirks) {
    Clinic clinic;
    OpenMouthRig& koala = clinic.settle(teeth, 2);
    expectAt(koala, rightEar, {615, 572});
    koala.happyExpression();
    clinic.wait(0.3);
    // The ear rests at 615 but the expression moves it to 610, so poses set a fixed place and do
    // not add to where the part was.
    expectAt(koala, rightEar, {610, 577});
    expectAt(koala, headwear, {387, 703});

    OpenMouthRig& puppy = clinic.settle(braces, 3);
    expectAt(puppy, leftEar, {160, 572});
    expectAt(puppy, rightEar, {610, 572});
    puppy.confusedExpression();
    clinic.wait(0.8);
    expectAt(puppy, leftEar, {158, 572});
    expectAt(puppy, headwear, {361, 797});
    // In the middle of the roll the pupils are not level. Measured from their resting places, the
    // left is at (25, -15) and the right at (25, -25).
    expectAt(puppy, leftEyeball, {332, 608});
    expectAt(puppy, rightEyeball, {483, 598});
}

TEST(Expressions, ASlowHatTrailsItsShadowOnlyOverAnOpenMouth) {
    Clinic clinic;
    const auto shadowLead = [&](PatientRig& rig) {
        rig.tiredExpression();
        clinic.wait(0.1);
        // Hat and shadow rest at the same height, so any difference comes from their speed. The
        // tired hat sinks by 5, and 2.5 means the shadow is half that distance ahead.
        return rig.part(headwear)->position().y - rig.part(headwearShadow)->position().y;
    };
    EXPECT_NEAR(shadowLead(clinic.settle(checkup)), 0, 0.01);
    EXPECT_NEAR(shadowLead(clinic.settle(teeth)), 2.5, 0.01);
}

TEST(Expressions, ThePatientIsReadyAgainAfterEachOnesOwnTime) {
    Clinic clinic;
    // Admitted without settling, because the first time to be measured runs from the moment the
    // patient is built.
    FullFaceRig& rig = clinic.admit(checkup);
    EXPECT_FALSE(rig.normalReady);
    EXPECT_THAT(readinessChanges(clinic, rig), ElementsAre(6));

    const std::vector<std::pair<Play, std::vector<int>>> cases{
        {&PatientRig::happyExpression, {6}},
        {&PatientRig::sadExpression, {8}},
        {&PatientRig::confusedExpression, {6, 12, 18}},
    };
    for (const auto& [play, changes] : cases) {
        (rig.*play)();
        EXPECT_FALSE(rig.normalReady);
        EXPECT_EQ(readinessChanges(clinic, rig), changes);
    }

    rig.sadExpression();
    clinic.wait(0.3);
    rig.happyExpression();
    // The sad face began 0.3 s earlier and frees the patient 0.8 s after its start, which is 0.5 s
    // from here. The happy face alone would have taken 0.6 s.
    EXPECT_THAT(readinessChanges(clinic, rig), ElementsAre(5)) << "the sad face's follow-up stands";
}

TEST(Expressions, ANeutralPoseIsRepeatedOnceAndNoMore) {
    Clinic clinic;
    FullFaceRig& rig = clinic.settle(checkup);
    const auto passesWithin = [&](double seconds) {
        // Uses the flag as a detector: it is cleared here, so finding it set afterwards means that
        // a neutral pose passed in the meantime.
        rig.doubleTapReady = false;
        clinic.wait(seconds);
        return rig.doubleTapReady;
    };
    rig.normalExpression();
    EXPECT_FALSE(passesWithin(0.55));
    // The repeat thus falls between 0.55 and 0.65 s after the first pose.
    EXPECT_TRUE(passesWithin(0.1));
    EXPECT_FALSE(passesWithin(3));

    rig.settleSoon();
    EXPECT_TRUE(passesWithin(0.15));
    EXPECT_TRUE(rig.normalReady);
    EXPECT_FALSE(passesWithin(3));
}

TEST(Expressions, OnlySadnessAndAnOpenMouthedFlinchStopRollingEyes) {
    Clinic clinic;
    const auto stillRolling = [&](PatientRig& rig, Play interruption) {
        rig.confusedExpression();
        clinic.wait(0.1);
        (rig.*interruption)();
        clinic.wait(0.5);
        // Looks 0.6 s into the roll, before its path is finished, so a pupil without actions has
        // been stopped.
        return std::pair{rig.part(leftEyeball)->actionCount() > 0, rig.part(rightEyeball)->actionCount() > 0};
    };
    EXPECT_THAT(stillRolling(clinic.settle(checkup), &PatientRig::sadExpression), Pair(false, true));
    EXPECT_THAT(stillRolling(clinic.settle(checkup), &PatientRig::hitExpression), Pair(true, true));
    EXPECT_THAT(stillRolling(clinic.settle(teeth), &PatientRig::hitExpression), Pair(false, false));
}

TEST(Expressions, AMovingFingerLetsTheEyesRollToTheEndOfTheirPath) {
    Clinic clinic;
    const auto rollWhileAFingerMoves = [&](const char* screen, PatientRig& rig, float eyeHeight) {
        SCOPED_TRACE(screen);
        rig.confusedExpression();
        // By now the check-up patient counts as ready again for a while, from 0.6 to 1.2 s,
        // although the eyes are still rolling. A finger landing in that gap could take hold of
        // them.
        clinic.wait(0.65);
        clinic.down({600, 300});
        clinic.slide({500, 200}, 0.1);
        clinic.wait(0.35);
        // The waits and the slide add up to 1.1 s, when the confused pose of the table is
        // complete: 307 - 16 = 291, and 1 below the resting height.
        expectAt(rig, leftEyeball, {291, eyeHeight - 1});
        expectAt(rig, rightEyeball, {442, eyeHeight - 1});
        clinic.up();
    };
    rollWhileAFingerMoves("check-up", clinic.settle(checkup), 613);
    rollWhileAFingerMoves("teeth", clinic.settle(teeth), 623);
    rollWhileAFingerMoves("braces", clinic.settle(braces), 623);
}

TEST(Expressions, ToolsChooseTheLips) {
    struct Case {
        bool brush;
        bool thermometer;
        Play play;
        int lips;
    };
    Clinic clinic;
    // The brush gives lips 17 and the thermometer 15, whatever the expression. With both in use
    // the brush wins.
    for (const Case& each : {Case{true, false, &PatientRig::hitExpression, 17},
                             Case{false, true, &PatientRig::blinkingEyeExpression, 15},
                             Case{true, true, &PatientRig::normalExpression, 17},
                             Case{false, true, &PatientRig::normalExpression, 15}}) {
        FullFaceRig& rig = clinic.settle(checkup, 3);
        rig.toolBusy = true;
        rig.brushInUse = each.brush;
        rig.thermometerInUse = each.thermometer;
        (rig.*each.play)();
        // The picture is in place at once, with no animation, and must still be there a second
        // later.
        EXPECT_EQ(rig.part(lips)->actionCount(), 0);
        EXPECT_EQ(Clinic::frameOf(rig, lips), each.lips);
        clinic.wait(1);
        EXPECT_EQ(Clinic::frameOf(rig, lips), each.lips);
        EXPECT_EQ(rig.lookFollowReady, !each.brush);
        rig.restLips();
        EXPECT_TRUE(clinic.isDrawn("char3_lips_14"));
    }
}

TEST(Expressions, TheHighFivePicksACheerfulFaceEveryThreeSeconds) {
    Clinic clinic;
    FullFaceRig& rig = clinic.admit(highFive);
    // Foretold numbers are used up in order, one for each face.
    for (const unsigned pick : {3, 4, 5}) chance().foretell(pick);
    rig.startRandomExpressions();
    clinic.wait(2.97);
    // These rows are picked by their index in the table, so inserting a row above them changes the
    // test. Index 11 is the second blink.
    for (const Pose* pose : {&poses[0], &neutral, &poses[11]}) {
        SCOPED_TRACE(pose->name);
        EXPECT_TRUE(rig.normalReady);
        // Each round starts 0.03 s before a face is due, so the comparison comes 0.47 s into it,
        // the moment the table gives for the second blink. 0.5 + 2.5 then makes the three-second
        // beat.
        clinic.wait(0.5);
        EXPECT_FALSE(rig.normalReady);
        expectPose(rig, *pose, {384, 809});
        clinic.wait(2.5);
    }
}

TEST(Expressions, AWinkComesASecondAfterItIsAskedForUnlessCancelled) {
    Clinic clinic;
    OpenMouthRig& rig = clinic.settle(teeth);
    for (const auto& [number, lids] : {std::pair{7, std::array{1, 15}}, {8, {15, 1}}}) {
        chance().foretell(number);
        rig.winkSoon();
        // Just short of the second nothing has begun; 0.25 s later the lids show the wink. A 7
        // closes the right-hand one of the pair and an 8 the left-hand one.
        clinic.wait(0.95);
        EXPECT_TRUE(rig.normalReady);
        clinic.wait(0.25);
        EXPECT_EQ(framesOf(rig, leftEyelid), lids);
    }
    rig.winkSoon();
    rig.cancelWink();
    clinic.wait(1.2);
    EXPECT_TRUE(rig.normalReady);
}
