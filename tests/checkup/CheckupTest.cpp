/*
 * Plays the check-up screen with simulated fingers: a tool is picked out of the bag, carried to
 * its place on the patient and let go. The brush works while the finger rubs, whereas the other
 * tools take a timed reading after the finger has lifted. Their pictures, sounds, times and flags
 * come from shared tool tables, which the tests loop over. The fixture restarts the screen for a
 * given patient and waits until the bag is open, so each test begins with the scene at rest.
 */
#include "Classes/checkup/face1_careview.h"
#include "tests/support/Game.h"
#include "tests/support/PlayCheckup.h"

using namespace checkup;
using engine::Vec2;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 nextArrow{697, 90};
// A point where letting go of a tool starts nothing.
constexpr Vec2 besideEveryTarget{480, 800};
constexpr double aFewFrames = 0.1;

std::vector<int> doneFlags() {
    std::vector<int> flags;
    for (const CheckupToolLook& tool : allTools) flags.push_back(*tool.doneFlag);
    return flags;
}

// Taken before and after a tool is used, two equal lists show that the scene is back at rest, with
// nothing missing, left over or drawn in another order.
std::vector<std::string> picturesShown() {
    std::vector<std::string> images;
    for (const DrawnSprite& sprite : Game::sprites()) {
        // The patient's frames and the throbbing pain change by themselves.
        if (!sprite.image.starts_with("char") && sprite.image != "painimage.png") {
            images.push_back(sprite.image);
        }
    }
    return images;
}

/// A check-up with the bag open.
class Checkup : public testing::Test {
protected:
    Checkup() { start(1); }

    void start(int number) {
        // The flags are globals and outlive a screen, so they are cleared before each start.
        resetStepDoneFlags();
        game.open<face1_careview>(number);
        patient = engine::formatted("char%d_", number);
        game.wait(bagOpensSeconds);
    }

    /// How many times its size the patient is drawn.
    float zoom() const {
        const DrawnSprite body = Game::drawn(patient + "body.png");
        return body.box.size().width / body.node->size().width;
    }

    // Compares the body's top edge 0.2 seconds apart, so calling it moves the game on by that
    // much.
    bool breathes() {
        const float top = Game::drawn(patient + "body.png").box.top;
        game.wait(0.2);
        return Game::drawn(patient + "body.png").box.top != top;
    }

    // A reading begins when the finger lifts over the target, not when the tool gets there.
    void startReading(const CheckupToolLook& tool) {
        child.pickUp(tool);
        child.aim(tool);
        game.up();
    }

    Game game;
    CheckupPlayer child{game};
    std::string patient;
};

class EachPatient : public Checkup, public testing::WithParamInterface<int> {
protected:
    EachPatient() { start(GetParam()); }
};

// Range leaves out its end, so this covers patients 1 to 4.
INSTANTIATE_TEST_SUITE_P(Checkup, EachPatient, testing::Range(1, 5));

TEST_P(EachPatient, AllFiveStepsAreDoneWithAnAimOffByTwentyPoints) {
    for (const Vec2 miss : {Vec2{0, 0}, {20, 20}, {20, -20}, {-20, 20}, {-20, -20}}) {
        start(GetParam());
        CheckupPlayer(game, miss).playAll();
        EXPECT_THAT(doneFlags(), Each(1)) << "off by " << miss;
    }
}

TEST_P(EachPatient, EachStepTicksItsOwnRowOfTheBoard) {
    // In the order of allTools, since step picks both the tool and its row.
    constexpr std::array rowHeights{909, 812, 707, 605, 502};
    for (std::size_t step = 0; step < allTools.size(); ++step) {
        child.use(allTools[step]);
        game.tapOn("popup_button");
        game.wait(2);
        std::vector<DrawnSprite> ticks = Game::allDrawn("right.png");
        // The progress bar is the same picture, and lies behind the board.
        ticks.erase(ticks.begin());
        // A tick for each step so far, the newest drawn last. Stopping here on a mismatch also
        // keeps back() from an empty list.
        ASSERT_EQ(ticks.size(), step + 1);
        EXPECT_THAT(ticks.back().anchor, IsNear(149, rowHeights[step], 1));
        game.tapOn("playarea_injury_complete_close");
        game.wait(1);
    }
}

TEST_P(EachPatient, AToolLetGoBesideItsTargetFliesHomeAndEveryToolWorksAgainAndAgain) {
    const std::vector<std::string> atRest = picturesShown();
    for (const CheckupToolLook& tool : allTools) {
        SCOPED_TRACE(tool.button);
        // Read while the button is still in the bag, as the flight home is measured against it.
        const Vec2 slot = Game::whereDrawn(tool.button);
        child.pickUp(tool);
        game.move(besideEveryTarget);
        game.up();
        EXPECT_FALSE(Game::isDrawn("indicat") || Game::isDrawn("thermometerindicator"));
        // Half a second into its flight the tool is at the midpoint between where it was let go
        // and its slot.
        game.wait(0.5);
        EXPECT_LT(distance(Game::drawn(tool.picture).anchor, lerp(besideEveryTarget, slot, 0.5f)), 1);
        game.wait(bagOpensSeconds);
        EXPECT_EQ(*tool.doneFlag, 0);
        EXPECT_EQ(picturesShown(), atRest);

        // The second round shows that a tool that has been used can be used again, and clearing
        // the flags makes it earn its tick anew.
        for (int round = 0; round < 2; ++round) {
            resetStepDoneFlags();
            child.use(tool);
            EXPECT_EQ(*tool.doneFlag, 1);
            EXPECT_EQ(picturesShown(), atRest);
            game.wait(0.5);
            EXPECT_THAT(Game::whereDrawn(patient + "body.png"), IsNear(384, 338, 4));
            EXPECT_FLOAT_EQ(zoom(), 1);
            EXPECT_TRUE(breathes());
        }
    }
}

TEST_P(EachPatient, APlacedToolRestsWhereItsMarkerWasDrawn) {
    for (const CheckupToolLook& tool : readingTools) {
        child.pickUp(tool);
        const Vec2 marker = Game::allDrawn(tool.target).front().anchor;
        child.aim(tool);
        // The finger goes off without lifting, and the tool must stay where it was placed.
        game.slide(besideEveryTarget, 0.2);
        EXPECT_LT(distance(Game::drawn(tool.picture).anchor + tool.workingEnd, marker), 50) << tool.picture;
        EXPECT_FALSE(Game::isDrawn(tool.target));
        game.up();
        game.wait(tool.readingSeconds + bagOpensSeconds);
    }
}

TEST_F(Checkup, EveryToolIsPaintedAtItsWorkingEnd) {
    constexpr Vec2 onTheWall{230, 880};
    const auto pixels = [] {
        const engine::Bitmap shot = Game::shot();
        return std::pair{shot.at(227, 880), shot.at(233, 880)};
    };
    for (const CheckupToolLook& tool : allTools) {
        child.pickUp(tool);
        game.move({400, 700});
        const auto wall = pixels();
        // Puts the finger where the tool's working end should cover the spot. A change in either
        // pixel is enough.
        game.move(onTheWall - tool.workingEnd);
        EXPECT_NE(pixels(), wall) << tool.picture;
        game.up();
        game.wait(bagOpensSeconds);
    }
}

TEST_F(Checkup, AReadingWaitsForTheLiftSoundsForItsTimeAndIsCelebrated) {
    for (const CheckupToolLook& tool : readingTools) {
        SCOPED_TRACE(tool.button);
        const auto bursts = [] {
            return Game::particles("starsExplosion.plist").size() +
                   Game::particles("right_particle.plist").size() +
                   Game::particles("Heart_Beat_Check_Particals.plist").size();
        };
        const std::size_t burstsBefore = bursts();
        child.pickUp(tool);
        child.aim(tool);
        game.wait(8);
        game.up();
        // The times count from the lift: silence at 0.2 seconds, the sound and no tick at 0.1
        // before the reading's end (0.2 + 1 + readingSeconds - 1.3), then the tick and silence 0.1
        // after it.
        game.wait(0.3 - aFewFrames);
        EXPECT_THAT(Game::loopsSounding(), IsEmpty());
        game.wait(1);
        // A restless finger neither moves the tool nor starts the reading again.
        game.drag(besideEveryTarget, {400, 700}, 0);
        game.wait(tool.readingSeconds - 1.3);
        EXPECT_THAT(Game::loopsSounding(), ElementsAre(tool.sound));
        EXPECT_EQ(*tool.doneFlag, 0);

        game.wait(2 * aFewFrames);
        EXPECT_EQ(*tool.doneFlag, 1);
        EXPECT_THAT(Game::loopsSounding(), IsEmpty());
        // Bursts from earlier tools may still be in the air, so the two new ones are counted
        // against the number before.
        EXPECT_EQ(bursts(), burstsBefore + 2);
        game.wait(bagOpensSeconds);
    }
}

TEST_F(Checkup, TheCuffSwellsAfreshEachTimeWhileItsNeedleGoesOnFromWhereItStood) {
    // The needle gains 120 degrees in each reading and keeps them. The swelling part starts from
    // scale 1 both times and grows by a twentieth four times, to about 1.2155.
    for (const float degrees : {120.0f, 240.0f}) {
        startReading(cuff);
        EXPECT_FLOAT_EQ(Game::drawn("bloodpresharpart3.png").node->scale().x, 1);
        EXPECT_TRUE(Game::isDrawn("bloodpresharpart3_anim1"));
        game.wait(cuff.readingSeconds - aFewFrames);
        EXPECT_NEAR(Game::drawn("bloodpreser_kanto").node->rotation(), degrees, 0.01);
        EXPECT_NEAR(Game::drawn("bloodpresharpart3.png").node->scale().x, std::pow(1.05, 4), 0.001);
        EXPECT_TRUE(Game::isDrawn("bloodpreserroundtop"));
        // The next pick-up finds the bulb in mid-squeeze.
        game.wait(2.3);
    }
}

TEST_F(Checkup, TheThermometerClimbsASegmentASecondBetweenClosedLips) {
    startReading(thermometer);
    // Samples fall at 0.8, 1.8, 2.8, 3.8 and 4.8 seconds, between the moments when a segment
    // appears, and find 0 to 4 of them.
    game.wait(0.8);
    for (std::size_t segments = 0; segments <= 4; ++segments) {
        EXPECT_EQ(Game::allDrawn("thermometerpart").size(), segments);
        EXPECT_TRUE(Game::isDrawn("char1_lips_15"));
        game.wait(1);
    }
    EXPECT_TRUE(Game::isDrawn("char1_lips_14"));
}

TEST_F(Checkup, TheMonitorSlidesInForEveryHeartbeatReading) {
    for (int round = 0; round < 2; ++round) {
        startReading(heartbeat);
        EXPECT_FALSE(Game::isDrawn("heartbeat_anim"));
        game.wait(heartbeat.readingSeconds);
        EXPECT_THAT(Game::whereDrawn("heartbeat_anim"), IsAt(599, 353));
        game.wait(bagOpensSeconds);
    }
}

TEST_F(Checkup, EachToolClosesTheBagAndFollowsTheFingerWithinItsOwnBounds) {
    const struct {
        CheckupToolLook tool;
        float fingerX;
        bool closesBag;
        bool follows;
    } cases[] = {
        {brush, 300, false, true},      {brush, 301, true, true},        {stethoscope, 200, false, true},
        {stethoscope, 700, true, true}, {stethoscope, 701, true, false}, {cuff, 200, false, true},
        {cuff, 201, true, true},        {thermometer, 90, true, true},   {heartbeat, 200, false, true},
        {heartbeat, 500, true, true},   {heartbeat, 501, false, false},
    };
    // Neighbouring values mark the bounds. The brush closes the bag at 301 and not at 300, and the
    // stethoscope follows to 700 and not to 701. The heartbeat at 501 does neither, as the finger
    // jumps there without passing through the range in between.
    for (const auto& [tool, fingerX, closesBag, follows] : cases) {
        SCOPED_TRACE(testing::Message() << tool.button << " at " << fingerX);
        game.down(Game::whereDrawn(tool.button));
        game.move({fingerX, 900});
        game.wait(1);
        EXPECT_NE(Game::isDrawn("blank_button"), closesBag);
        EXPECT_EQ(distance(Game::drawn(tool.picture).anchor, {fingerX, 900}) < 1, follows);
        game.up();
        game.wait(bagOpensSeconds);
    }
}

TEST_F(Checkup, WhileAToolIsOutNoOtherButtonAnswers) {
    const Vec2 brushSlot = Game::whereDrawn(brush.button);
    game.down(Game::whereDrawn(cuff.button));
    EXPECT_FALSE(Game::isDrawn("settingclose"));
    for (const Vec2 button :
         {brushSlot, Game::whereDrawn("newbag1"), Game::whereDrawn("popup_button"), nextArrow}) {
        // A button that answers makes a sound, so silence means that the press was ignored.
        game.happened.played.clear();
        game.down(button, 1);
        game.up(1);
        EXPECT_THAT(game.happened.played, IsEmpty()) << button;
    }
    game.up();

    // Let go over its own slot, a tool is back within a third of a second.
    game.wait(0.35);
    EXPECT_TRUE(Game::isDrawn("settingclose"));
    game.down(brushSlot);
    EXPECT_TRUE(Game::isDrawn(brush.picture));
}

TEST_F(Checkup, TheFilmTakes128RubsWhichAddUpOverPickUps) {
    child.pickUp(brush);
    EXPECT_TRUE(Game::isDrawn("char1_lips_17"));
    child.scrub(100);
    EXPECT_TRUE(Game::isDrawn("brush_bubble"));
    game.up();
    EXPECT_FALSE(Game::isDrawn("brush_bubble") || Game::isDrawn("char1_lips_18"));
    game.wait(bagOpensSeconds);

    child.pickUp(brush);
    // The film starts at 255 and loses 2 with each rub: 100 rubs leave 55, 127 leave 1 and the
    // 128th clears it.
    EXPECT_EQ(Game::drawn("char1_lips_18").opacity, 55);
    child.scrub(27);
    EXPECT_EQ(var_nb_brush, 0);
    child.scrub(1);
    EXPECT_EQ(var_nb_brush, 1);
    EXPECT_FALSE(Game::isDrawn("char1_lips_18"));

    // One sparkle however long the brushing goes on, and the stars only when the finger lifts.
    child.scrub(60);
    EXPECT_EQ(Game::particles("right_particle.plist").size(), 1u);
    EXPECT_THAT(Game::particles("starsExplosion.plist"), IsEmpty());
    game.up();
    EXPECT_EQ(Game::particles("starsExplosion.plist").size(), 1u);
}

TEST_F(Checkup, TheFilmFitsTheGrinEvenIfTheBrushCutsASadFaceShort) {
    const auto lipsArePursed = [] { return Game::allDrawn("char1_lips").front().node->scale().x < 1; };
    // The sad face comes in its own time, so the game runs in steps of 0.1 for up to 500 seconds
    // until the lips are drawn narrower than their size.
    for (int tries = 0; tries < 5000 && !lipsArePursed(); ++tries) game.wait(aFewFrames);
    ASSERT_TRUE(lipsArePursed());
    child.pickUp(brush);
    const engine::Box grin = Game::drawn("char1_lips_17").box;
    const engine::Box film = Game::drawn("char1_lips_18").box;
    EXPECT_THAT(film.centre() - grin.centre(), IsAt(0, 0));
    EXPECT_FLOAT_EQ(film.size().width, grin.size().width);
}

TEST_F(Checkup, TheBrushSoundsOnlyOnTheTeeth) {
    child.pickUp(brush);
    EXPECT_THAT(Game::loopsSounding(), IsEmpty());
    for (int visit = 0; visit < 2; ++visit) {
        game.move(besideEveryTarget);
        EXPECT_THAT(Game::loopsSounding(), IsEmpty());
        child.aim(brush);
        EXPECT_THAT(Game::loopsSounding(), ElementsAre(brush.sound));
    }
    game.up();
    EXPECT_THAT(Game::loopsSounding(), IsEmpty());
    // One start covers both visits, so the loop is held and resumed rather than played anew.
    EXPECT_EQ(game.timesPlayed(brush.sound), 1);
}

TEST_F(Checkup, ABrushCaughtOnItsWayHomeLeavesNoSoundBehind) {
    child.pickUp(brush);
    game.up();
    game.wait(0.6);
    game.down({440, 480});
    game.slide({450, 490}, 1);
    game.up();
    EXPECT_GT(game.timesLogged("start"), 0);
    EXPECT_THAT(Game::loopsSounding(), IsEmpty());
}

TEST_F(Checkup, TheBackKeyEndsTheSoundOfABusyTool) {
    for (const CheckupToolLook& tool : allTools) {
        start(1);
        child.pickUp(tool);
        child.aim(tool);
        // The brush sounds while the finger is down and so stays held, while the other tools sound
        // after the lift.
        if (tool.readingSeconds > 0) game.up();
        game.wait(1);
        ASSERT_THAT(Game::loopsSounding(), ElementsAre(tool.sound));
        game.back();
        game.wait(aFewFrames);
        game.cancel();
        EXPECT_EQ(Game::screen(), "HelloWorld");
        EXPECT_THAT(Game::loopsSounding(), IsEmpty());
    }
}

// A tool over its target takes its reading, just as if the finger had lifted.
TEST_F(Checkup, ACancelLetsGoOfAToolAsALiftWouldWithNoTouchAfterIt) {
    const std::vector<std::string> atRest = picturesShown();
    for (const CheckupToolLook& tool : allTools) {
        for (const bool onTarget : {false, true}) {
            SCOPED_TRACE(testing::Message() << tool.button << (onTarget ? " on" : " off") << " its target");
            start(1);
            child.pickUp(tool);
            if (onTarget) child.aim(tool);
            // A reading hasn't begun at the moment of the cancel, so the brush on the teeth is the
            // one tool that can be heard.
            const bool scrubs = onTarget && tool.readingSeconds == 0;
            EXPECT_THAT(Game::loopsSounding(), testing::SizeIs(scrubs ? 1 : 0));
            game.cancel();
            game.wait(tool.readingSeconds + bagOpensSeconds);
            EXPECT_THAT(Game::loopsSounding(), IsEmpty());
            // The cancel starts a reading, which is ticked in the end. The brush has had too few
            // rubs for its tick.
            EXPECT_EQ(*tool.doneFlag, onTarget && !scrubs ? 1 : 0);
            EXPECT_EQ(picturesShown(), atRest);
            EXPECT_FLOAT_EQ(zoom(), 1);

            resetStepDoneFlags();
            child.use(tool);
            EXPECT_EQ(*tool.doneFlag, 1);
        }
    }
}

TEST_F(Checkup, TheArrowLeadsOnAfterHalfASecondWithNothingDone) {
    game.tapOn("next_button_for_next_view");
    game.wait(0.5 - aFewFrames);
    EXPECT_EQ(Game::screen(), "face1_careview");
    game.wait(2 * aFewFrames);
    EXPECT_EQ(Game::screen(), "Char1_Phase1");
}

TEST_F(Checkup, ThePatientWatchesTheFingerAndYelpsAtADoubleTapOnTheFace) {
    const auto pupil = [] { return Game::drawn("char1_eyeball_L").node->position(); };
    game.down({0, 0});
    // The pupil rests at (307, 613) and goes 4 percent of the way to the finger: 307 * 0.96 =
    // 294.72 and 613 * 0.96 = 588.48.
    EXPECT_THAT(pupil(), IsAt(294.72f, 588.48f));
    game.move({307, 613});
    EXPECT_THAT(pupil(), IsAt(307, 619.06f));
    game.up();
    game.wait(1);
    EXPECT_THAT(pupil(), IsAt(307, 613));

    // The sounds are counted from the start, so the point that must stay silent comes first.
    for (const auto& [point, yelps] : {std::pair{Vec2{384, 200}, 0}, {{384, 600}, 1}}) {
        game.tap(point);
        game.tap(point);
        game.wait(1);
        EXPECT_EQ(game.timesPlayed("Expression (2).m4a"), yelps);
    }
}

TEST_F(Checkup, TheLightAnswersItsTouches) {
    game.tapOn("playarea_light_btn_Off");
    EXPECT_TRUE(Game::isDrawn("playarea_light_btn_On"));
    game.wait(1);
    game.drag(Game::whereDrawn("playarea_light_btn.png"), {500, 500});
    EXPECT_THAT(Game::drawn("playarea_light_btn.png").anchor, IsAt(500, 500));
    game.wait(1);
    game.tapOn("playarea_light_btn.png");
    game.wait(1);
    EXPECT_TRUE(Game::isDrawn("Light_Menu"));
}

TEST_F(Checkup, ThePainThrobsForTwoSecondsInEveryFour) {
    // Looks at 1.8, 3.8, 5.6 and 7.6 seconds after the bag has opened, each time inside a stretch
    // of rest or of pain.
    for (const bool throbs : {false, true, false, true}) {
        game.wait(throbs ? 2 : 1.8);
        EXPECT_EQ(Game::isDrawn("painimage"), throbs);
    }
}

TEST_F(Checkup, WithNoPatientEveryToolComesOutAndGoesHomeAgain) {
    // The numbers just outside 1 to 4, for which no patient is drawn.
    for (const int nobody : {0, 5}) {
        start(nobody);
        EXPECT_FALSE(Game::isDrawn("char"));
        for (const CheckupToolLook& tool : allTools) {
            game.down(Game::whereDrawn(tool.button));
            game.slide({470, 480}, 0.5);
            EXPECT_TRUE(Game::isDrawn(tool.picture));
            game.up();
            game.wait(8);
            EXPECT_FALSE(Game::isDrawn(tool.picture));
        }
    }
}

TEST_F(Checkup, TheTallLayoutIsPlayedThroughToo) {
    // The fixture has already opened the screen in the other layout, so it is started again after
    // the switch.
    checkwinsize = 1;
    start(1);
    EXPECT_TRUE(Game::isDrawn("iphone"));
    child.playAll();
    EXPECT_THAT(doneFlags(), Each(1));
}

}  // namespace
