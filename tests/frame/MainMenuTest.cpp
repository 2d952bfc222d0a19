/*
 * Tests the main menu as a player meets it: the buttons fly in, beckon, click and lead to other
 * screens. Each test starts its own Game, which opens on the menu, and the tests that tap buttons
 * first let 1.2 seconds pass so that these are in place.
 */
#include "Classes/frame/HelloWorld.h"
#include "tests/support/Game.h"

using namespace engine;
using namespace testing;

namespace {

constexpr const char* clickSound = "touch-sound.m4a";

TEST(MainMenu, ButtonsFlyInAndKeepTheirPlaces) {
    Game game;
    EXPECT_FALSE(game.isDrawn("play.png"));
    EXPECT_FALSE(game.isDrawn("name.png"));

    // Between two of the play button's hops, early and late.
    for (const double seconds : {1.2, 30.0}) {
        game.wait(seconds);
        EXPECT_THAT(game.drawn("play.png").anchor, IsAt(386, 309));
        EXPECT_THAT(game.drawn("more.png").anchor, IsAt(128, 217));
        EXPECT_THAT(game.drawn("soundon.png").anchor, IsAt(386, 80));
        EXPECT_THAT(game.drawn("name.png").anchor, IsAt(10, 943));
        EXPECT_GT(game.particles("white_star_done.plist").at(0)->particleCount(), 0);
    }
}

TEST(MainMenu, SoundAndMoreBeckonEveryFiveSeconds) {
    Game game;
    game.wait(0.1);
    for (int round = 0; round < 2; ++round) {
        // The rounds look at 4.8 and 5.1 seconds, then at 9.8 and 10.1: at rest just before a
        // multiple of five, widened just after it.
        game.wait(4.7);
        EXPECT_THAT(game.drawn("more.png").node->scale(), IsAt(1, 1));
        game.wait(0.3);
        EXPECT_THAT(game.drawn("more.png").node->scale(), IsNear(1.2, 1, 0.06));
        EXPECT_THAT(game.drawn("soundon.png").node->scale(), IsNear(1.2, 1, 0.06));
    }
}

TEST(MainMenu, TitleOnlyClicksMoreOpensTheStoreAndPlayOpensTheCarousel) {
    Game game;
    game.wait(1.2);
    game.tap({600, 450});
    EXPECT_EQ(game.timesPlayed(clickSound), 0);
    EXPECT_EQ(game.timesLogged("x--->600.000000,y--->450.000000"), 1);

    game.tapOn("name.png");
    game.tapOn("more.png");
    game.wait(0.1);
    EXPECT_EQ(game.screen(), "HelloWorld");
    // Checked before play is tapped, since the carousel opens a link of its own.
    EXPECT_THAT(game.happened.urls, ElementsAre("market://search?q=pub:Tarrowbeck"));

    game.tapOn("play.png");
    game.wait(0.1);
    EXPECT_EQ(game.screen(), "levelscreen");
    // The title, more and play each click once; the tap beside them did not.
    EXPECT_EQ(game.timesPlayed(clickSound), 3);
}

TEST(MainMenu, SoundStaysOffAcrossVisitsWhileTheStepsAreReset) {
    Game game;
    game.wait(1.2);
    game.tapOn("soundon.png");
    // The tap that turns the sound off still plays its click.
    EXPECT_EQ(game.timesPlayed(clickSound), 1);
    EXPECT_EQ(game.timesLogged("off : 1"), 1);

    for (int* flag : stepDoneFlags) *flag = 1;
    game.open<HelloWorld>();
    EXPECT_THAT(stepDoneFlags, Each(Pointee(0)));
    EXPECT_EQ(audio().musicVolume(), 0);
    EXPECT_EQ(audio().effectsVolume(), 0);

    game.tapOn("soundoff.png");
    EXPECT_TRUE(game.isDrawn("soundon.png"));
    EXPECT_EQ(audio().musicVolume(), 1);
    EXPECT_EQ(audio().effectsVolume(), 1);
}

TEST(MainMenu, TallLayoutKeepsTheButtonsUnderTheFinger) {
    Game game;
    // Has to be set before the menu is opened for its layout to follow.
    checkwinsize = 1;
    game.open<HelloWorld>();
    game.wait(1.2);
    EXPECT_TRUE(game.isDrawn("iphon_mainbg5.png"));
    EXPECT_THAT(game.drawn("play.png").anchor, IsAt(386, 309));
    EXPECT_THAT(game.drawn("soundon.png").anchor, IsAt(386, 80));

    // One point inside the drawn top edge, so the area that answers must match the picture.
    game.tap({386, game.drawn("play.png").box.top - 1});
    game.wait(0.1);
    EXPECT_EQ(game.screen(), "levelscreen");
}

}  // namespace
