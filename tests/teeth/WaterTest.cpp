/*
 * Works the spray gun and the dryer with simulated touches and checks the height of the pool, the
 * looping sounds and the two use counters. The pool's height is read as the vertical scale of its
 * sprite. Counters are read after the tool has gone back.
 */
#include "tests/teeth/TeethFixture.h"

using namespace engine;
using namespace testing;

namespace {

float level() {
    return Game::drawn("water_bottom").node->scale().y;
}

TEST_F(Teeth, ThePoolRisesOnlyWhileTheSprayIsInTheMouthAndCountsWhenFull) {
    open();
    const auto& gun = TeethPlayer::sprayGun;
    child.take(gun);
    child.work(gun, TeethPlayer::mouth(), 1);
    EXPECT_FALSE(Game::isDrawn("water_bottom"));
    child.work(gun, TeethPlayer::mouth(), 2);
    EXPECT_NEAR(level(), 0.51, 0.015);
    EXPECT_THAT(Game::particles("new_particle_spray.plist").at(0)->position(),
                IsNear(TeethPlayer::mouth().x, TeethPlayer::mouth().y, 2));

    // Away from the mouth the level has to stay at 0.51 and the loop has to stop, although the gun
    // is still in hand.
    child.work(gun, {400, 900}, 1);
    EXPECT_NEAR(level(), 0.51, 0.015);
    EXPECT_THAT(Game::loopsSounding(), IsEmpty());
    child.putBack();
    EXPECT_EQ(var_nb_waterspray, 0);

    child.spray();
    EXPECT_NEAR(level(), 0.84, 0.015);
    EXPECT_EQ(Game::allDrawn("drop-on-teeth").size(), 6);
    EXPECT_EQ(var_nb_waterspray, 1);
}

TEST_F(Teeth, TheDryerCountsOnlyOnceItHasDrainedAPool) {
    open();
    child.dry();
    EXPECT_EQ(var_nb_waterdrayer, 0);

    child.spray();
    child.take(TeethPlayer::dryer);
    child.work(TeethPlayer::dryer, TeethPlayer::mouth(), 2);
    // Two seconds take the pool from about 0.84 to roughly 0.6, so it is not yet empty and the
    // count below stays 0.
    EXPECT_THAT(level(), AllOf(Gt(0.55), Lt(0.66)));
    EXPECT_FALSE(Game::isDrawn("drop-on-teeth"));
    EXPECT_THAT(Game::loopsSounding(), ElementsAre("05.water.mp3"));
    child.putBack();
    EXPECT_THAT(Game::loopsSounding(), IsEmpty());
    EXPECT_EQ(var_nb_waterdrayer, 0);

    child.dry();
    EXPECT_EQ(var_nb_waterdrayer, 1);
}

TEST_F(Teeth, AGermTouchedWhileSprayingPutsTheSprayAwayAndStopsTheWater) {
    open();
    const Vec2 germ = Game::whereDrawn("playarea_Germ1");
    child.take(TeethPlayer::sprayGun);
    child.work(TeethPlayer::sprayGun, TeethPlayer::mouth(), 2);
    const float before = level();
    game.down(germ, 1);
    // Long enough for the level to move visibly if the spray were still running.
    game.wait(2);
    EXPECT_FALSE(Game::isDrawn("water-spray-used"));
    EXPECT_THAT(Game::loopsSounding(), IsEmpty());
    EXPECT_EQ(level(), before);
}

}  // namespace
