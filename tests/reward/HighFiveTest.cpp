/*
 * Follows the high five from the first touch on the hand, through applause and thanks, to the
 * decorating screen. The tests let time run between touches to pin down when the screen changes,
 * and cover the ways out of it, a missing patient and the tall layout.
 */
#include "Classes/reward/HighFive.h"
#include "tests/support/PlayReward.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST(HighFive, EveryPatientGoesOnToBeDecoratedAndHome) {
    for (int patient = 1; patient <= 4; ++patient) {
        // A new game for each patient, so errors are checked after each one.
        Game game;
        const std::string face = formatted("char%d_face.png", patient);
        game.open<HighFive>(patient);
        game.wait(7);
        EXPECT_TRUE(game.isDrawn(face));
        play::highFive(game);
        ASSERT_EQ(game.screen(), "Design");
        EXPECT_TRUE(game.isDrawn(face));
        play::decorate(game);
        game.tapOn("home.png");
        game.wait(0.1);
        EXPECT_EQ(game.screen(), "HelloWorld");
    }
}

TEST(HighFive, OnlyTheFirstTouchThatBeginsOnTheHandCounts) {
    Game game;
    game.open<HighFive>();
    // This touch ends on the hand but begins elsewhere, so it must not start the applause.
    game.drag({60, 900}, play::palm);
    game.wait(4);
    EXPECT_THAT(game.happened.played, testing::Not(testing::Contains("Applauses.m4a")));

    game.happened.played.clear();
    game.tap(play::palm);
    game.wait(1);
    // The second tap must add no sound or stars, nor put off the change of screen, which falls
    // between 2.9 and 3.1 seconds after the first tap.
    game.tap(play::palm);
    EXPECT_THAT(game.happened.played, ElementsAre("Applauses.m4a", "Thank_You.mp3"));
    EXPECT_EQ(game.particles("white_star_done.plist").size(), 1U);
    game.wait(1.9);
    EXPECT_EQ(game.screen(), "HighFive");
    game.wait(0.2);
    EXPECT_EQ(game.screen(), "Design");
}

TEST(HighFive, TheBackKeyDuringTheApplauseStaysOnTheMainMenu) {
    Game game;
    game.open<HighFive>();
    game.tap(play::palm);
    game.wait(1);
    game.back();
    // Runs well past the moment when the applause would have led to the decorating screen.
    game.wait(4);
    EXPECT_EQ(game.screen(), "HelloWorld");
}

TEST(HighFive, BothScreensWorkWithoutAPatientAndInTheTallLayout) {
    Game game;
    checkwinsize = 1;
    game.open<HighFive>(0);
    EXPECT_THAT(game.whereDrawn("playarea_giveme_hand.png"), IsAt(411, 215));
    game.wait(4);
    EXPECT_THAT(game.allDrawn("char"), IsEmpty());
    play::highFive(game);
    EXPECT_EQ(game.screen(), "Design");
    EXPECT_THAT(game.allDrawn("char"), IsEmpty());
}

}  // namespace
