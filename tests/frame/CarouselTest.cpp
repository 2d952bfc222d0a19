/*
 * Tests the patient carousel: a drag that begins on the front patient turns it by one place, a
 * steady tap there chooses that patient, and the back button or key leaves. The fixture opens the
 * screen, turn() performs drags and arrangement() reads the result back from the drawn sprites, so
 * "1324" puts patient 1 at the front and 2 at the back. The choice is read from the global
 * enter_character, where 0 means nobody.
 */
#include "Classes/frame/levelscreen.h"
#include "tests/support/Game.h"

using namespace engine;
using namespace testing;

namespace {

constexpr Vec2 onFrontPatient{386, 480};

class Carousel : public Test {
protected:
    Carousel() { game.open<levelscreen>(0); }

    /// A drag from the front patient for each letter, 'L' or 'R', with time to settle.
    void turn(const std::string& directions) {
        for (const char direction : directions) {
            game.drag(onFrontPatient, onFrontPatient + Vec2{direction == 'L' ? -300.0f : 300.0f, 0});
        }
    }

    /// The patients' numbers: front, right, back, left.
    std::string arrangement() const {
        const std::array<std::pair<Vec2, float>, 4> places{
            {{{386, 550}, 1}, {{700, 500}, 0.7f}, {{386, 550}, 0.5f}, {{80, 500}, 0.7f}}};
        std::string numbers;
        for (const auto& [point, scale] : places) {
            for (const DrawnSprite& patient : game.allDrawn("char")) {
                // Front and back share a point and differ only in scale, 1 against 0.5. A patient
                // caught between places matches none, which leaves the string short and fails the
                // comparison.
                if (distance(patient.anchor, point) < 0.01f && patient.node->scale().x == scale) {
                    numbers += patient.image[4];
                }
            }
        }
        return numbers;
    }

    Game game{{.adId = "a1b2"}};
};

TEST_F(Carousel, EachDragTurnsOnePlaceAndATapChoosesTheFrontPatient) {
    // A turn to the right moves the last digit to the front: "1324" becomes "4132", since the left
    // patient comes forward. Four turns restore the start, and RLLRR amounts to one R.
    const std::pair<std::string, std::string> cases[] = {
        {"", "1324"},  {"R", "4132"},   {"RR", "2413"},   {"RRR", "3241"},   {"RRRR", "1324"},
        {"L", "3241"}, {"LLL", "4132"}, {"LLLL", "1324"}, {"RLLRR", "4132"},
    };
    for (const auto& [drags, expected] : cases) {
        SCOPED_TRACE(drags);
        game.open<levelscreen>(0);
        game.happened.played.clear();
        turn(drags);
        EXPECT_EQ(arrangement(), expected);
        EXPECT_EQ(game.drawn("char").image[4], expected[0]) << "the front patient is drawn last";

        game.tap(onFrontPatient);
        game.wait(0.1);
        EXPECT_EQ(game.screen(), "face1_careview");
        EXPECT_EQ(enter_character, expected[0] - '0');
        EXPECT_EQ(game.timesPlayed("S_Boy_2.m4a"), 1);
    }
}

TEST_F(Carousel, ThePatientLeavingTheFrontPassesBeforeTheOneLeavingTheBack) {
    // After R, patient 1 has left the front and 2 the back; "2314" draws 2 first and 1 just
    // beneath the new front patient, 4.
    for (const auto& [drag, backToFront] : {std::pair{"R", "2314"}, {"L", "2413"}}) {
        game.open<levelscreen>();
        turn(drag);
        std::string order;
        for (const DrawnSprite& patient : game.allDrawn("char")) order += patient.image[4];
        EXPECT_EQ(order, backToFront);
    }
}

TEST_F(Carousel, IgnoresDragsFromElsewhereAndDragsThatMissTheirChance) {
    game.drag({100, 980}, {600, 480});
    EXPECT_EQ(arrangement(), "1324");

    game.drag(onFrontPatient, {500, 480}, 0.1);
    // Lasts longer than the step, yet cannot turn anything, because what counts is when the touch
    // began.
    game.drag(onFrontPatient, {700, 480}, 1);
    EXPECT_EQ(arrangement(), "4132") << "the second drag began during a step";
}

TEST_F(Carousel, MovesWithinATapsReachNeitherStepNorSpendTheChanceAndAStepChoosesNobody) {
    struct Case {
        const char* what;
        std::vector<Vec2> moves;  // from where the touch began, a frame apart
        std::string arrangement;
        int chosen;
    };
    // A sideways move of 4 leaves the chance open and one of 20 uses it. In the last row the
    // return to 2 neither steps back nor makes the release a tap.
    const Case cases[] = {
        {"a tap that drifts a point", {{1, 0}, {1, 1}}, "1324", 1},
        {"a tap that wobbles", {{-4, 3}, {4, -6}, {-2, 0}}, "1324", 1},
        {"a swipe that starts straight up", {{0, 10}, {4, 40}, {300, 60}}, "4132", 0},
        {"a swipe that starts a little the other way", {{3, 0}, {-300, 0}}, "3241", 0},
        {"a step that comes back", {{20, 0}, {2, 0}}, "4132", 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        game.open<levelscreen>(0);
        game.down(onFrontPatient);
        for (const Vec2 move : row.moves) {
            game.move(onFrontPatient + move);
            game.wait(Driver::frameSeconds);
        }
        game.wait(0.5);
        // Read with the finger still down, as the step starts on the move and not on the release.
        EXPECT_EQ(arrangement(), row.arrangement);
        game.up();
        game.wait(0.1);
        // Expecting 0 after rows that chose 1 also relies on the newly opened screen resetting the
        // global.
        EXPECT_EQ(enter_character, row.chosen);
        EXPECT_EQ(game.screen(), row.chosen == 0 ? "levelscreen" : "face1_careview");
    }
}

TEST_F(Carousel, ACancelledTouchChoosesNobodyAndLeavesTheNextTouchItsOwn) {
    game.down(onFrontPatient);
    game.cancel();
    // Must not inherit the front-patient start of the cancelled touch.
    game.drag({100, 980}, {600, 480});
    EXPECT_EQ(arrangement(), "1324") << "a drag from elsewhere";

    game.down(onFrontPatient);
    game.slide({700, 480}, 0.5);
    game.cancel();
    game.wait(0.5);
    EXPECT_EQ(arrangement(), "4132");
    turn("R");
    EXPECT_EQ(arrangement(), "2413") << "a drag after one that had turned the carousel";
    EXPECT_EQ(game.screen(), "levelscreen");
    EXPECT_EQ(enter_character, 0);
}

TEST_F(Carousel, OnlyALowSteadyTapOnTheFrontPatientChooses) {
    game.tap({386, 600});
    game.tap({700, 480});
    game.down(onFrontPatient);
    // Ends 5 points away without any move reported, so only the place of the release can rule the
    // tap out.
    game.touch(TouchPhase::ended, {{0, onFrontPatient + Vec2{5, 0}}});
    game.wait(0.1);
    EXPECT_EQ(game.screen(), "levelscreen");
    EXPECT_EQ(enter_character, 0);
}

TEST_F(Carousel, BackButtonLeavesASecondAfterItsFirstPress) {
    game.tapOn("level_back.png");
    game.wait(0.9);
    // The second press does not restart the delay: if it did, the carousel would still be showing
    // at the last check.
    game.tapOn("level_back.png");
    EXPECT_EQ(game.screen(), "levelscreen");
    game.wait(0.2);
    EXPECT_EQ(game.screen(), "HelloWorld");
}

TEST_F(Carousel, ChoosingAPatientOvertakesTheBackButton) {
    game.tapOn("level_back.png");
    game.wait(0.5);
    game.tap(onFrontPatient);
    // Runs past the moment when the back button's one-second delay would have ended.
    game.wait(1);
    EXPECT_EQ(game.screen(), "face1_careview");
}

TEST_F(Carousel, EveryVisitResetsTheStepsAndCallsForAnAdvertisement) {
    for (int* flag : stepDoneFlags) *flag = 1;
    game.open<levelscreen>();
    EXPECT_THAT(stepDoneFlags, Each(Pointee(0)));
    EXPECT_THAT(game.happened.urls, ElementsAre("admoba1b2", "admoba1b2"));
}

TEST_F(Carousel, BackKeyLeadsToTheMenuAndThenEndsTheGame) {
    for (const char* next : {"HelloWorld", "ended"}) {
        game.back();
        game.wait(0.1);
        EXPECT_EQ(game.screen(), next);
    }
}

}  // namespace
