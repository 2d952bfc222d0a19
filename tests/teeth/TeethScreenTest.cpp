/*
 * Tests the teeth screen as a whole: full visits over the layouts, leaving it, cancelled touches,
 * locked buttons and the zoom of the patient. The visits come from a table and are played with
 * aims that are slightly off. The last test sends seeded random touches at the screen and then
 * requires the steps to be completed by ordinary play. What they have in common is the state at
 * rest: no loop sounding, no tool left out and a zoom of 1.
 */
#include <random>

#include "tests/teeth/TeethFixture.h"

using namespace engine;
using namespace testing;

namespace {

// A patient and layouts to open, how far off to aim, and the pictures expected before play, listed
// in drawing order.
struct Visit {
    int patient;
    Layouts layouts;
    Vec2 miss;
    std::vector<int> plaque;
    std::vector<int> stains;
    std::vector<int> smallGerms;
    std::vector<float> blueGermXs;
};

void PrintTo(const Visit& visit, std::ostream* out) {
    *out << "patient " << visit.patient << " off by " << visit.miss;
}

// The layouts stand in the order plaque, stains, small germs, blue germs. The first four rows miss
// by 20 points, each in another direction, which is 8 on a single tooth. The last row adds the
// fifth layouts of plaque and stains and aims exactly.
const std::vector<Visit> visits{
    {1, {1, 1, 1, 1}, {20, 0}, {3, 5, 11, 12}, {1, 8, 15}, {1, 2, 4, 6}, {281, 470}},
    {2, {2, 2, 2, 2}, {-20, 0}, {2, 6, 7, 15}, {1, 5, 11, 14, 17}, {2, 3, 5}, {281, 400}},
    {3, {3, 3, 3, 3}, {0, 20}, {1, 3, 7, 8, 10, 16}, {2, 8, 12, 14, 15, 18}, {2, 3, 4, 5}, {450, 280}},
    {4, {4, 4, 4, 4}, {0, -20}, {4, 9, 11, 12, 14, 19}, {1, 7, 8, 15, 17}, {3, 6}, {350, 400}},
    {1, {5, 5, 1, 4}, {0, 0}, {1, 4, 14, 18}, {1, 5}, {1, 2, 4, 6}, {350, 400}},
};

class TeethVisit : public Teeth, public WithParamInterface<Visit> {};

TEST_P(TeethVisit, AimingAtWhatIsDrawnFinishesEveryStepAndGerm) {
    const Visit& visit = GetParam();
    open(visit.layouts, visit.patient);
    // Checking the layout first shows that the visit really opened as the row says, before
    // anything is removed.
    EXPECT_EQ(numbersOf("green_teeth"), visit.plaque);
    EXPECT_EQ(numbersOf("black_teeth"), visit.stains);
    EXPECT_EQ(numbersOf("playarea_Germ"), visit.smallGerms);
    std::vector<float> blueGermXs;
    for (const DrawnSprite& germ : Game::allDrawn("new_blue_germ")) blueGermXs.push_back(germ.anchor.x);
    EXPECT_THAT(blueGermXs, Pointwise(FloatNear(0.1f), visit.blueGermXs));

    // A player of its own, since the fixture's child aims without a miss.
    TeethPlayer(game, visit.miss).playAll();

    EXPECT_THAT(flags(), Each(1));
    // One sparkle for each of the five steps; a step finished twice would make more.
    EXPECT_EQ(sparkles(), 5);
    EXPECT_EQ(game.timesLogged("remove nulbo germs"), 1);
    // These are beginnings of names, so "injection_" covers all pieces of the syringe and its
    // hint.
    for (const char* gone :
         {"green_teeth", "black_teeth", "playarea_Germ", "new_blue_germ", badTooth, "dent-back",
          "water_bottom", "drop-on-teeth", "painimage", "injection_", "blank_button"}) {
        EXPECT_FALSE(Game::isDrawn(gone)) << gone;
    }
    EXPECT_FALSE(Game::isDrawn(formatted("char%d_injury", visit.patient)));
    EXPECT_THAT(Game::loopsSounding(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryPatientAndLayout, TeethVisit, ValuesIn(visits));

TEST_F(Teeth, TheArrowLeadsToTheBracesWithNothingFinished) {
    open();
    game.tapOn("next_button_for_next_view");
    // The change of screen comes between 0.4 and 0.6 seconds after the tap.
    game.wait(0.4);
    EXPECT_EQ(Game::screen(), "Char1_Phase1");
    game.wait(0.2);
    EXPECT_EQ(Game::screen(), "clip_view");
}

TEST_F(Teeth, LeavingWithAToolAtWorkSilencesIt) {
    open();
    child.take(TeethPlayer::sprayGun);
    child.work(TeethPlayer::sprayGun, TeethPlayer::mouth(), 0.2);
    EXPECT_THAT(Game::loopsSounding(), ElementsAre("drayer.mp3"));
    // The finger is still down, so leaving the screen has to stop the sound by itself.
    Game::back();
    game.wait(0.1);
    EXPECT_EQ(Game::screen(), "HelloWorld");
    EXPECT_THAT(Game::loopsSounding(), IsEmpty());
}

TEST_F(Teeth, ACancelLetsGoOfAToolAtWorkWithNoTouchAfterIt) {
    const struct {
        TeethPlayer::HandTool tool;
        const char* workedOn;  ///< Null for the mouth.
        const char* picture;
    } cases[] = {
        {TeethPlayer::polisher, "green_teeth", "Teeth-polish-on-face"},
        {TeethPlayer::stainRemover, "black_teeth", "blackpartremove_button"},
        {TeethPlayer::sprayGun, nullptr, "water-spray-used"},
        {TeethPlayer::dryer, nullptr, "drayer-on-teeth"},
    };
    for (const auto& [tool, workedOn, picture] : cases) {
        SCOPED_TRACE(tool.button);
        open();
        // The dryer needs water to dry.
        if (tool.button == TeethPlayer::dryer.button) child.spray();
        child.take(tool);
        child.work(tool, workedOn ? Game::drawn(workedOn).anchor : TeethPlayer::mouth(), 0.5);
        // Sound and picture must be there first, or the checks that they are gone would prove
        // nothing.
        ASSERT_THAT(Game::loopsSounding(), SizeIs(1));
        ASSERT_TRUE(Game::isDrawn(picture));
        game.cancel();
        // As long as putBack waits after an ordinary release.
        game.wait(2.2);
        EXPECT_THAT(Game::loopsSounding(), IsEmpty());
        EXPECT_FALSE(Game::isDrawn(picture));
        EXPECT_FALSE(Game::isDrawn("blank_button"));
        EXPECT_FLOAT_EQ(zoom(), 1);
    }
}

TEST_F(Teeth, TheButtonsAreLockedUntilAToolHasFlownBack) {
    open();
    game.down(Game::whereDrawn("1_teethpolish"));
    game.tapOn("4_water");
    // The button of the tool taken shows blank, and the tap on the spray has no effect.
    EXPECT_EQ(Game::allDrawn("blank_button").size(), 1);
    EXPECT_FALSE(Game::isDrawn("water-spray-used"));

    // Enough for the tool to fly back, after which another can be taken at once.
    game.wait(0.35);
    EXPECT_FALSE(Game::isDrawn("blank_button"));
    EXPECT_FALSE(Game::isDrawn("hide_polishbtn"));
    game.down(Game::whereDrawn("4_water"));
    EXPECT_TRUE(Game::isDrawn("water-spray-used"));
}

TEST_F(Teeth, TappingAwayWhileThePatientZoomsOutDoesNotLeaveTheHeadTooBig) {
    // A germ puts the polisher away with no zoom of its own; the breathing brings the patient back.
    for (const bool byGerm : {false, true}) {
        open();
        const Vec2 germ = Game::whereDrawn("playarea_Germ1");
        child.take(TeethPlayer::polisher);
        if (byGerm) game.down(germ, 1);
        game.up();
        // Eight taps, 0.3 seconds apart, spread over the zooming out, so that some interrupt it
        // midway.
        for (int taps = 0; taps < 8; ++taps) {
            game.wait(0.3);
            game.tap(bareWall);
        }
        game.wait(1);
        EXPECT_FLOAT_EQ(zoom(), 1) << byGerm;
    }
}

// Five fingers at random over the tools and the mouth, keeping clear of the ways out and the overlays.
void hammer(Game& game, unsigned seed) {
    // A seed repeats the same touches, so the one named in a failure can be played again.
    std::mt19937 random(seed);
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution(low, high)(random);
    };
    for (int event = 0; event < 600; ++event) {
        const int finger = static_cast<int>(random() % 5);
        // About a third of the points fall on the column of tools, the others in a box around the
        // mouth.
        const Vec2 point =
            random() % 3 == 0 ? Vec2{100, between(80, 850)} : Vec2{between(250, 520), between(280, 650)};
        // A lifted finger goes down. For one already down, 1 chance in 20 cancels all touches, 7
        // lift it and 12 slide it.
        if (!game.fingersDown().contains(finger)) {
            game.down(point, finger);
        } else if (const auto choice = random() % 20; choice == 0) {
            game.cancel();
        } else if (choice < 8) {
            game.up(finger);
        } else {
            game.slide(point, 0.05, finger);
        }
        // Seven times in eight no time passes, so events pile up within one moment; otherwise up
        // to a second goes by.
        game.wait(random() % 8 == 0 ? between(0, 1) : 0);
    }
    // Fingers that the system takes away need no touch after them.
    seed % 2 == 0 ? game.cancel() : game.liftAll();
}

TEST_F(Teeth, EveryStepCanStillBeDoneAfterAToddlerHasBeenAtIt) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        // The flags are shared by all rounds, so a step done under the seed before must not count
        // for this one.
        resetStepDoneFlags();
        open();
        hammer(game, seed);
        // Lets tools, fades and zoom run out before the state at rest is checked.
        game.wait(10);
        EXPECT_THAT(Game::loopsSounding(), IsEmpty());
        EXPECT_FLOAT_EQ(zoom(), 1);

        // The random touches may have put the tool column away, and the player needs it out.
        if (!Game::isDrawn("1_teethpolish")) game.tapOn("newbag1");
        game.wait(1);
        // Germs and the bad tooth are left alone, as no flag stands for them. Dirt already gone is
        // no trouble: rubAway then just takes the tool and puts it back.
        child.polish();
        child.removeStains();
        child.seatSyringe();
        child.pushPlunger();
        child.spray();
        child.dry();
        ASSERT_THAT(flags(), Each(1));
    }
}

}  // namespace
