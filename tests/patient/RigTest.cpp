/*
 * Checks how a patient is put together, moves when idle, zooms and answers touches. The stacking
 * tests reduce the drawn sprites to one string of names, so a wrong order or an extra part shows
 * at once. The following tests derive expected positions from a fraction of the finger's distance,
 * which differs between landing and moving and between the two views. Tests that measure from the
 * moment of building admit a patient, while those that need one ready and at rest let it settle
 * first.
 */
#include "tests/patient/Clinic.h"

using namespace engine;
using namespace testing;
using enum Part;
using enum FullFaceRig::Setting;
using enum OpenMouthRig::Setting;

namespace {

// A point that counts as the face for a double tap; (384, 300), used further down, does not.
constexpr Vec2 forehead{384, 700};

/// What is drawn, back to front, without the patient's prefix or the file type.
std::string stacking() {
    std::string names;
    for (const DrawnSprite& sprite : Game::sprites()) {
        // Skips to the first underscore after "char", so char2_lips_14.png becomes lips_14 and a
        // prefix before "char" goes as well. For a picture without "char" both searches fail, npos
        // + 1 wraps to 0, and the whole name is kept.
        const std::size_t start = sprite.image.find('_', sprite.image.find("char")) + 1;
        names += sprite.image.substr(start, sprite.image.rfind('.') - start) + ' ';
    }
    return names;
}

// Eyelids are at frame 1 only on a freshly built patient and at 5 once it has settled, so the
// stacking tests must not wait.
const std::string eyes = "eye_whitepart_L eye_whitepart_R eyeball_L eyeball_R eye_ani_L_1 eye_ani_R_1 ";
const std::string brows = "eyebrow_L_5 eyebrow_R_5 ";

}  // namespace

TEST(Rig, TheFullFaceIsStackedAroundEachPatientsHat) {
    Clinic clinic;
    const std::string trunk = "body_shadow mustache_1_shadow body ";
    const std::string head = "ear_L ear_R mustache_1 face ";
    const std::string features = eyes + "mustache_2 lips_14 nose ";

    clinic.admit(checkup, 1);
    EXPECT_EQ(stacking(), trunk + head + "injury " + features + "crown_shadow " + brows + "crown ");
    clinic.admit(highFive, 2);
    // This cap lies behind the head, whereas the hats of the other three are drawn over the face.
    EXPECT_EQ(stacking(), trunk + "cap_shadow cap " + head + features + brows);
    clinic.admit(highFive, 3);
    EXPECT_EQ(stacking(), trunk + head + features + brows + "eanky_shadow eanky ");
    clinic.admit(decoration, 4);
    EXPECT_EQ(stacking(), trunk + head + features + brows + "cap_shadow cap ");
}

TEST(Rig, TheOpenMouthLeavesRoomForTheScreenBetweenLipsAndFace) {
    Clinic clinic;
    const std::string trunk = "body_shadow body mustache_1_shadow ";
    const std::string lipStack = "lipbg lipback lipon lip ";
    const std::string head = "ear_L ear_R mustache_1 face ";
    const std::string features = eyes + "mustache_2 nose ";

    clinic.admit(braces, 2);
    EXPECT_EQ(stacking(), trunk + "cap_shadow cap " + lipStack + head + features + brows);

    // Built by hand instead of admitted, in order to hand Character_Set a callback. Whatever the
    // callback adds lands between the lips and the ears, as the crown shows.
    enter_character = 3;
    OpenMouthRig& rig = clinic.show(make<Couch<OpenMouthRig>>(teeth)).rig;
    rig.Character_Set([&] { rig.patientLayer->addChild(Sprite::create("char1_crown.png")); });
    EXPECT_EQ(stacking(),
              trunk + lipStack + "crown " + head + "injury " + features + "eanky_shadow " + brows + "eanky ");
    EXPECT_THAT(clinic.whereDrawn("secondview_char3_mustache_1"), IsAt(392, 436));
    EXPECT_THAT(rig.lipBackground->position(), IsAt(394, 438));
}

TEST(Rig, WithNoPatientChosenNothingIsBuiltAndTouchesAreHarmless) {
    Clinic clinic;
    const auto poke = [&](PatientRig& rig) {
        clinic.drag({100, 100}, forehead);
        EXPECT_FALSE(rig.doubleTap(forehead));
        // A long wait, to show that no timer started for a patient who does not exist.
        clinic.wait(60);
        EXPECT_THAT(clinic.sprites(), IsEmpty());
        EXPECT_FALSE(rig.normalReady);
    };
    poke(clinic.admit(checkup, 0));
    poke(clinic.admit(braces, 5));
}

TEST(Rig, EveryFrameIsHeldBeforeItIsNeeded) {
    Clinic clinic;
    clinic.settle(checkup, 2);
    for (const char* file : {"char2_lips_11.png", "char2_eye_ani_R_16.png", "char2_eyebrow_L_3.png"}) {
        // Only a weak reference is kept here, so after the clean-up the picture survives only if
        // something else holds it. None of these frames belongs to the resting face.
        const std::weak_ptr<Texture> picture = textures().get(file);
        textures().removeUnused();
        EXPECT_FALSE(picture.expired()) << file;
    }
}

TEST(Rig, EachSettingHasItsIdleMotion) {
    Clinic clinic;
    OpenMouthRig& breathing = clinic.settle(teeth);
    for (const Layer* layer : {breathing.patientLayer, breathing.bodyLayer}) {
        // After a second a breath has stretched both layers upwards by a hundredth: 1000 becomes
        // 1010, and 800 becomes 808 in the zoom test.
        EXPECT_THAT(layer->toWorld()(Vec2{384, 1000}), IsAt(384, 1010));
    }

    OpenMouthRig& bobbing = clinic.admit(braces);
    clinic.wait(1.25);
    for (const Layer* layer : {bobbing.patientLayer, bobbing.bodyLayer}) {
        EXPECT_THAT(layer->toWorld()(Vec2{384, 1000}), IsAt(384, 1003));
    }

    FullFaceRig& still = clinic.settle(decoration);
    EXPECT_THAT(still.patientLayer->toWorld()(Vec2{384, 1000}), IsAt(384, 1000));
    // With this setting the lids stay at the frame they were built with, even after the patient
    // has settled.
    EXPECT_EQ(Clinic::frameOf(still, leftEyelid), 1);
}

TEST(Rig, AZoomIsAboutTheCentreAndBreathingWaitsForItsEnd) {
    Clinic clinic;
    OpenMouthRig& rig = clinic.settle(teeth);
    const auto expectCrownAt = [&](float height) {
        for (const Layer* layer : {rig.patientLayer, rig.bodyLayer}) {
            EXPECT_THAT(layer->toWorld()(Vec2{384, 800}), IsAt(384, height));
        }
    };
    rig.breatheSoon();
    rig.zoomIn();
    clinic.wait(3);
    // The zoom is 1.5 about a height of 512: 512 + (800 - 512) * 1.5 = 944. An exact match also
    // means that the breathing asked for earlier has not begun.
    expectCrownAt(944);

    rig.zoomOut();
    rig.breatheSoon();
    clinic.wait(1);
    expectCrownAt(800);
    clinic.wait(1);
    // Breathing waits a second after being asked for, and a second later reaches its 1.01.
    expectCrownAt(808);

    rig.zoomIn();
    rig.patientLayer->run(moveTo(1, {0, 200}));
    clinic.wait(0.5);
    // Called halfway through both the zoom and the move, and has to undo the two together.
    rig.snapBack();
    clinic.wait(1);
    expectCrownAt(800);
}

TEST(Rig, ATapDuringTheZoomOutDoesNotLeaveTheHeadTooBigForTheBody) {
    Clinic clinic;
    for (const OpenMouthRig::Setting setting : {teeth, braces}) {
        OpenMouthRig& rig = clinic.settle(setting);
        rig.zoomIn();
        clinic.wait(1);
        clinic.tap({700, 100});
        clinic.wait(1);
        EXPECT_EQ(rig.patientLayer->scale().x, 1.5f);

        rig.zoomOut();
        clinic.wait(0.3);
        clinic.tap({700, 100});
        clinic.wait(1);
        // Must be exactly 1: a tap that disturbed the running zoom-out would leave the head at
        // some size in between.
        EXPECT_EQ(rig.patientLayer->scale().x, 1);
        EXPECT_EQ(rig.bodyLayer->actionCount(), setting == braces ? 1 : 0)
            << "only bobbing resumes by itself";
    }
}

TEST(LookFollow, TheFullFaceFollowsPartByPartAndItsFollowersStayBehind) {
    Clinic clinic;
    FullFaceRig& rig = clinic.settle(checkup);
    Node& bubble = *rig.patientLayer->addChild(make<Node>());
    bubble.setPosition({300, 500});
    rig.addFollower(bubble);
    Node& mask = *rig.patientLayer->addChild(make<Node>());
    rig.setMouthMask(mask);

    clinic.down({0, 0});
    // On landing the pupils go 4 percent of the way to the finger, 307 - 307 * 0.04 = 294.72. Hat
    // and follower go 2 percent, and the body not at all.
    EXPECT_THAT(rig.part(leftEyeball)->position(), IsAt(294.72, 588.48));
    EXPECT_THAT(rig.part(headwear)->position(), IsAt(376.32, 792.82));
    EXPECT_THAT(rig.part(body)->position(), IsAt(384, 338));
    EXPECT_THAT(bubble.position(), IsAt(294, 490));
    EXPECT_THAT(mask.position(), IsAt(0, 0));

    rig.maskFollows = true;
    clinic.move({307, 613});
    // While moving the pupils take 6 percent, with the height measured from 512: 613 + (613 - 512)
    // * 0.06 = 619.06.
    EXPECT_THAT(rig.part(leftEyeball)->position(), IsAt(307, 619.06));
    EXPECT_THAT(rig.part(rightEyeball)->position(), IsAt(448.94, 619.06));
    EXPECT_THAT(mask.position(), IsAt(383.44, 505.2));

    clinic.up();
    clinic.wait(0.35);
    EXPECT_FALSE(rig.maskFollows);
    EXPECT_THAT(rig.part(rightEyeball)->position(), IsAt(458, 613));
    EXPECT_THAT(rig.part(headwear)->position(), IsAt(384, 809));
    EXPECT_THAT(rig.part(injury)->position(), IsAt(598.06, 499.32));
    // The rig's eyes and hat return, but a follower keeps its last offset: 300 + (307 - 300) *
    // 0.02 = 300.14.
    EXPECT_THAT(bubble.position(), IsAt(300.14, 502.26));
}

TEST(LookFollow, NothingFollowsDuringAnExpressionAndOnlyTheEyesFollowTheBrush) {
    Clinic clinic;
    FullFaceRig& rig = clinic.admit(checkup);
    rig.brushInUse = true;
    // The patient has just been built and is not ready yet, so this touch must move nothing.
    clinic.down({0, 0});
    clinic.move({7, 512});
    EXPECT_THAT(rig.part(leftEyeball)->position(), IsAt(307, 613));

    clinic.wait(1);
    clinic.move({107, 512});
    EXPECT_THAT(rig.part(leftEyeball)->position(), IsAt(295, 613));
    EXPECT_THAT(rig.part(nose)->position(), IsAt(383, 602));
}

TEST(LookFollow, TheOpenMouthedHeadFollowsAsAWholeAndGlidesBack) {
    Clinic clinic;
    OpenMouthRig& rig = clinic.settle(teeth);
    const auto expectLook = [&](Vec2 head, Vec2 pupil) {
        EXPECT_THAT(rig.patientLayer->position(), IsAt(head.x, head.y));
        EXPECT_THAT(rig.part(leftEyeball)->position(), IsAt(pupil.x, pupil.y));
        EXPECT_THAT(rig.bodyLayer->position(), IsAt(0, 0));
    };
    clinic.down({707, 123});
    clinic.wait(0.25);
    expectLook({7.07f, 1.23f}, {315, 613});
    clinic.wait(0.5);
    clinic.move({607, 712});
    // The head has moved by 2 percent of the finger's position less 2 each way: 607 * 0.02 - 2 =
    // 10.14. On landing it was 1 percent.
    expectLook({10.14f, 12.24f}, {325, 635});
    clinic.up();
    clinic.wait(0.25);
    // Halfway home after 0.25 s, head and pupils alike, so the glide takes half a second.
    expectLook({5.07f, 6.12f}, {316, 629});
    clinic.wait(0.3);
    expectLook({0, 0}, {307, 623});
    EXPECT_EQ(rig.patientLayer->actionCount(), 0) << "the head holds its breath";
    EXPECT_EQ(rig.bodyLayer->actionCount(), 1);

    // Either flag alone must be enough to stop the following, so they are lowered one at a time.
    for (bool* gate : {&rig.normalReady, &rig.lookFollowReady}) {
        *gate = false;
        clinic.down({700, 100});
        clinic.slide({600, 700}, 0.5);
        expectLook({0, 0}, {307, 623});
        clinic.up();
        *gate = true;
    }
}

TEST(LookFollow, AFingerThatLandsTwitchesAndRestsDoesNotPullThePupilsTwice) {
    for (const bool justLifted : {false, true}) {
        SCOPED_TRACE(justLifted ? "while the eyes glide back" : "from rest");
        Clinic clinic;
        OpenMouthRig& rig = clinic.settle(braces);
        if (justLifted) {
            clinic.down({700, 900});
            clinic.wait(0.5);
            clinic.up();
        }
        clinic.down({105, 110});
        clinic.wait(0.05);
        clinic.move({107, 112});
        clinic.wait(0.6);
        // The place that the last move alone asks for: 307 - 200 * 0.06 = 295 and 623 - 400 * 0.06
        // = 599. A landing glide that went on after the move would pull the pupils further.
        EXPECT_THAT(rig.part(leftEyeball)->position(), IsAt(295, 599));
    }
}

TEST(Touches, RandomExpressionsWaitUntilFourSecondsAfterTheFingerLifts) {
    Clinic clinic;
    const auto holdAndLift = [&](PatientRig& rig) {
        rig.startRandomExpressions();
        clinic.wait(3.9);
        clinic.down({50, 50});
        clinic.wait(0.3);
        // 4.2 s after the start, so the expression due at 4 s has been held back by the finger.
        EXPECT_TRUE(rig.normalReady);
        clinic.up();
        clinic.wait(3.95);
        EXPECT_TRUE(rig.normalReady);
        clinic.wait(0.1);
        EXPECT_FALSE(rig.normalReady);
    };
    holdAndLift(clinic.admit(checkup));
    holdAndLift(clinic.admit(braces));
}

TEST(Touches, ADoubleTapOnTheFaceMakesThePatientFlinchOnceAndHoldStill) {
    Clinic clinic;
    const auto flinch = [&](PatientRig& rig) {
        rig.startRandomExpressions();
        EXPECT_FALSE(rig.doubleTap({384, 300}));
        EXPECT_TRUE(rig.doubleTap(forehead));
        clinic.wait(0.3);
        EXPECT_EQ(Clinic::frameOf(rig, leftEyelid), 15);
        EXPECT_FALSE(rig.lookFollowReady);
        EXPECT_FALSE(rig.doubleTap(forehead));

        clinic.wait(3.9);
        // 4.2 s after the random expressions were started, the flinch has cancelled the one that
        // was due.
        EXPECT_TRUE(rig.normalReady) << "no random expression";
        EXPECT_TRUE(rig.doubleTapReady && rig.lookFollowReady);
        EXPECT_EQ(rig.patientLayer->actionCount(), 0);
    };
    flinch(clinic.settle(checkup));
    EXPECT_EQ(clinic.timesPlayed("Expression (2).m4a"), 1);
    flinch(clinic.settle(teeth));
    // Still 1, since the open-mouthed patient flinches without this sound. The log counts both.
    EXPECT_EQ(clinic.timesPlayed("Expression (2).m4a"), 1);
    EXPECT_EQ(clinic.timesLogged("double tap"), 2);
}
