/*
 * Checks how the two kinds of germ answer touches: blue ones stretch and come off when pulled,
 * small ones burst at a tap. Most tests open a known layout, touch a germ by hand at fixed points
 * or where it is drawn, and compare the pictures left. Some then let the child player finish, to
 * show that the germs can still be removed.
 */
#include "tests/teeth/TeethFixture.h"

using namespace engine;
using namespace testing;

namespace {

// In the first layout.
constexpr Vec2 blueGermFace{470, 460};

const Sprite& frontBlueGerm() {
    return *Game::drawn("new_blue_germ").node;
}

TEST_F(Teeth, ABlueGermSpringsBackUnlessItIsPulledFarEnough) {
    open();
    game.down(blueGermFace);
    // One point short of the 195 that frees a germ: it stretches to 0.7 and shrinks back to 0.3
    // when let go.
    game.slide(blueGermFace - Vec2{0, 194}, 0.5);
    EXPECT_FLOAT_EQ(frontBlueGerm().scale().y, 0.7f);
    game.up();
    game.wait(0.4);
    EXPECT_FLOAT_EQ(frontBlueGerm().scale().y, 0.3f);

    game.down(blueGermFace);
    game.slide(blueGermFace - Vec2{0, 195}, 0.5);
    // Once free, the germ sits at the finger itself, wherever that goes; let go, it vanishes and
    // leaves one of the two.
    game.move({600, 200});
    EXPECT_THAT(frontBlueGerm().position(), IsAt(600, 200));
    game.up();
    game.wait(1.1);
    EXPECT_EQ(Game::allDrawn("new_blue_germ").size(), 1);
}

TEST_F(Teeth, ABlueGermKeepsItsLeanButNeverStaysHiddenBehindTheFace) {
    // The lean is the angle of the pull seen from this root: (-20, -100) gives atan(20 / 100), or
    // 11.3 degrees. Pulls to the side or below the root would lean further, and rest at 30 degrees
    // on their own side.
    constexpr Vec2 root{470, 522};
    const struct {
        Vec2 pull;
        float restsLeaning;  ///< Clockwise from straight down.
    } cases[] = {{{-20, -100}, 11.3f}, {{-100, 0}, 30}, {{100, 0}, -30}, {{-10, 80}, 30}, {{10, 80}, -30}};
    for (const auto& [pull, restsLeaning] : cases) {
        open();
        game.drag(blueGermFace, root + pull);
        game.wait(0.4);
        // The remainder brings the angle into -180 to 180, so rotations of 191.3 and -168.7 both
        // count as 11.3.
        EXPECT_NEAR(std::remainder(frontBlueGerm().rotation() - 180, 360), restsLeaning, 0.1) << pull;
    }
}

TEST_F(Teeth, ASecondFingerMakesTheFirstLetGoOfItsBlueGerm) {
    for (const char* distraction : {"playarea_Germ1", "2_teethblackpart", "3_injection"}) {
        // One pull on each side of the limit of 195: after 60 both germs must remain, after 230
        // the pulled one must be gone.
        for (const float pulled : {60.0f, 230.0f}) {
            SCOPED_TRACE(formatted("%s after %.0f", distraction, pulled));
            open();
            game.down(blueGermFace);
            game.slide(blueGermFace - Vec2{0, pulled}, 0.5);
            game.down(Game::whereDrawn(distraction), 1);
            game.up(1);
            game.up();
            game.wait(3);
            EXPECT_EQ(Game::allDrawn("new_blue_germ").size(), pulled < 195 ? 2 : 1);
            child.pluckBlueGerms();
            EXPECT_FALSE(Game::isDrawn("new_blue_germ"));
        }
    }
}

TEST_F(Teeth, ASmallGermBurstsOnceInItsColour) {
    open({.smallGerms = 4});
    const Vec2 germ = Game::whereDrawn("playarea_Germ3");
    game.tap(germ);
    game.wait(0.3);
    EXPECT_EQ(Game::drawn("playarea_gems_blast").node->colour(), (Colour{122, 20, 203}));
    // The second tap falls on the burst still being shown, and must neither sound again nor count
    // as another germ.
    game.tap(germ);
    EXPECT_EQ(game.timesPlayed("small_gems_remove.mp3"), 1);
    // This layout has germs 3 and 6, so only 6 is left.
    EXPECT_THAT(numbersOf("playarea_Germ"), ElementsAre(6));
}

TEST_F(Teeth, TheHintStaysUntilTheLastGermOfEitherKindIsGone) {
    open({.smallGerms = 4});
    child.burstSmallGerms();
    game.wait(1);
    EXPECT_TRUE(Game::isDrawn("01.germs-view"));
    child.pluckBlueGerms();
    EXPECT_FALSE(Game::isDrawn("01.germs-view"));
}

TEST_F(Teeth, AToolPutBackByAGermDoesNotDisturbTheNextOne) {
    open();
    game.down(Game::whereDrawn("2_teethblackpart"));
    game.tapOn("playarea_Germ1");
    game.down(Game::whereDrawn("4_water"));
    // Time for anything left over from putting the first tool away to free the buttons by mistake,
    // which would let the second finger take the dryer.
    game.wait(0.2);
    game.down(Game::whereDrawn("5_drayer"), 1);
    EXPECT_TRUE(Game::isDrawn("water-spray-used"));
    EXPECT_FALSE(Game::isDrawn("drayer-on-teeth"));
}

}  // namespace
