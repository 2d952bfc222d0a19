/*
 * Follows the syringe from its button to the gum and through the push that completes the
 * injection, including the ways it can be interrupted. Let go away from the ring, it fades and its
 * button returns; put on the ring, it seats itself a moment later and waits for the plunger. Many
 * tests step in during those short delays with a second grab, a germ or another tool, so their
 * waits are part of what is tested. The result is read from the pictures drawn, the sounds played
 * and var_nb_injection.
 */
#include "tests/teeth/TeethFixture.h"

using namespace engine;
using namespace testing;

namespace {

constexpr Vec2 thumbPad{390, 620};

// The height scale of the liquid: 1 is full.
float liquidLeft() {
    return Game::drawn("injection_part2").node->scale().y;
}

TEST_F(Teeth, TenPushesAlongTheNeedleEmptyTheSyringeAndTheNextFinishesIt) {
    open();
    child.seatSyringe();
    EXPECT_FALSE(Game::isDrawn("injection_gray_hint"));
    game.down(thumbPad);
    // None of these moves follows the needle, so none may press out liquid. The last one brings
    // the thumb back to its start for the slide below.
    for (const Vec2 astray : {Vec2{-10, -10}, Vec2{10, 10}, Vec2{300, -300}, Vec2{}}) {
        game.move(thumbPad + astray);
    }
    EXPECT_FLOAT_EQ(liquidLeft(), 1);

    // Ten frames make ten moves of (3, -5). Each takes 0.09 of the liquid, which leaves 1 - 10 *
    // 0.09 = 0.1.
    game.slide(thumbPad + Vec2{30, -50}, 10 * Game::frameSeconds);
    EXPECT_NEAR(liquidLeft(), 0.1, 0.001);
    EXPECT_THAT(Game::drawn("injection_part3").anchor, IsAt(418, 580));
    EXPECT_EQ(var_nb_injection, 0);
    // The eleventh step of (3, -5) sets the flag, which the ten before it must leave at 0.
    game.move(thumbPad + Vec2{33, -55});
    EXPECT_EQ(var_nb_injection, 1);
}

TEST_F(Teeth, ASyringeLetGoEarlyGoesBackAndLeavesTheToothFast) {
    open();
    game.drag(Game::whereDrawn("3_injection"), {300, 250});
    game.wait(0.7);
    EXPECT_FALSE(Game::isDrawn("injection_part"));
    EXPECT_TRUE(Game::isDrawn("3_injection"));
    child.pullTooth();
    // Without an injection the same pull that would take the tooth out leaves it in its place.
    EXPECT_THAT(Game::drawn(badTooth).node->position(), IsAt(491, 407));
}

TEST_F(Teeth, ASyringeTakenAgainWhileItFadesStaysInHand) {
    open();
    const Vec2 button = Game::whereDrawn("3_injection");
    game.tap(button);
    // By now the fade has begun. The slide lasts longer than the rest of it, so a fade still
    // running would show in the opacity.
    game.wait(0.3);
    game.down(button);
    game.slide({300, 250}, 1);
    EXPECT_EQ(Game::drawn("injection_part1").opacity, opaque);
}

TEST_F(Teeth, ASyringeTakenAgainSeatsOnlyWhereItIsCarried) {
    // The finger that puts the needle on the ring lifts before the syringe seats itself.
    constexpr Vec2 needleOnTheRing{456, 505};
    // Two moments after the release at which a seating still pending might catch the syringe taken
    // anew.
    for (const double secondsLater : {0.05, 0.3}) {
        SCOPED_TRACE(secondsLater);
        open();
        game.happened.played.clear();
        const Vec2 button = Game::whereDrawn("3_injection");
        game.down(button);
        game.move({300, 250});
        game.move(needleOnTheRing);
        game.up();
        game.wait(secondsLater);
        game.down(button);
        // Carried only 10 points from the button, the syringe is nowhere near the ring, so the
        // injection sound would mean that the earlier seating went ahead.
        game.move(button + Vec2{10, 0});
        game.up();
        EXPECT_EQ(game.timesPlayed("injection.mp3"), 0);
    }
}

TEST_F(Teeth, ASyringeCaughtAndSeatedWhileItFadesStaysToBePushed) {
    open();
    game.tapOn("3_injection");
    game.wait(0.3);
    // A quick drag seats the syringe before its fade can end; the wait after it outlasts the fade.
    game.drag({400, 560}, {455, 505}, 0.1);
    game.wait(2);
    EXPECT_EQ(Game::drawn("injection_part1").opacity, opaque);
    child.pushPlunger();
    EXPECT_EQ(var_nb_injection, 1);
}

TEST_F(Teeth, AGermSendsACarriedSyringeAway) {
    open();
    game.down(Game::whereDrawn("3_injection"));
    game.slide({300, 250}, 0.5);
    game.down(Game::whereDrawn("playarea_Germ1"), 1);
    // There is no wait before this: a germ removes a carried syringe at once, whereas one let go
    // fades.
    EXPECT_FALSE(Game::isDrawn("injection_") || Game::isDrawn("playarea_indicate"));
    EXPECT_TRUE(Game::isDrawn("3_injection"));
}

TEST_F(Teeth, ASyringeLetGoBeforeAGermIsTouchedStillFadesAndItsButtonWobbles) {
    for (const double germAfter : {0.0, 0.05, 0.3}) {
        SCOPED_TRACE(germAfter);
        open();
        game.drag(Game::whereDrawn("3_injection"), {300, 250});
        game.wait(germAfter);
        game.tapOn("playarea_Germ1");
        // Brings the time since the release to about 0.4 seconds whenever the germ was touched:
        // after 0.3 it waits 0.1 more. The pieces must then be half faded, and gone 0.3 later.
        game.wait(0.4 - germAfter);
        const std::vector<DrawnSprite> pieces = Game::allDrawn("injection_part");
        EXPECT_EQ(pieces.size(), 3);
        for (const DrawnSprite& piece : pieces) EXPECT_THAT(piece.opacity, AllOf(Gt(0), Lt(opaque)));
        game.wait(0.3);
        EXPECT_FALSE(Game::isDrawn("injection_"));
        EXPECT_GT(Game::drawn("3_injection").node->scale().x, 1.05f);
    }
}

TEST_F(Teeth, TheGripAnswersNoMoreOnceTheInjectionIsDone) {
    open();
    child.seatSyringe();
    game.drag(thumbPad, thumbPad + Vec2{35, -60});
    game.tap(thumbPad);
    game.wait(3);
    EXPECT_FALSE(Game::isDrawn("injection_part"));

    child.take(TeethPlayer::polisher);
    // A second finger lands where the grip used to be. If the grip still answered, it could make
    // the first finger drop the polisher, and the loop would fall silent.
    game.down(thumbPad, 1);
    child.work(TeethPlayer::polisher, Game::whereDrawn("green_teeth"), 0.2);
    EXPECT_THAT(Game::loopsSounding(), ElementsAre("green_sound11.m4a"));
}

TEST_F(Teeth, ASeatedSyringeCanStillBePushedAfterAGermWasBurst) {
    open();
    child.seatSyringe();
    // Bursting germs sends a carried syringe away, but must leave a seated one ready for the
    // plunger.
    child.burstSmallGerms();
    child.pushPlunger();
    EXPECT_EQ(var_nb_injection, 1);
    EXPECT_FALSE(Game::isDrawn("injection_part"));
}

TEST_F(Teeth, AnotherToolSendsTheSyringeAway) {
    open();
    game.down(Game::whereDrawn("3_injection"));
    game.wait(0.1);
    game.down(Game::whereDrawn("5_drayer"), 1);
    EXPECT_FALSE(Game::isDrawn("injection_"));
    EXPECT_TRUE(Game::isDrawn("3_injection"));
}

TEST_F(Teeth, PullingTheToothWithTheLastDirtFinishesThoseStepsOnce) {
    open({.plaque = 5, .stains = 5});
    // The spared plaque and stain sit on the bad tooth. The dot matters: without it, plaques 14
    // and 18 would be spared as well.
    child.polish("green_teeth1.");
    child.removeStains("black_teeth01");
    child.seatSyringe();
    child.pushPlunger();
    EXPECT_THAT(flags(), ElementsAre(0, 0, 1, 0, 0));

    child.pullTooth();
    // A further touch gives the steps a chance to finish a second time, which would show as more
    // than three sparkles.
    game.drag(bareWall, bareWall + Vec2{50, 0});
    EXPECT_THAT(flags(), ElementsAre(1, 1, 1, 0, 0));
    EXPECT_EQ(sparkles(), 3);
}

TEST_F(Teeth, ALooseToothComesOutAtATapAndOtherDirtStaysToBeDone) {
    open({.plaque = 5, .stains = 5});
    child.seatSyringe();
    child.pushPlunger();
    game.tapOn(badTooth);
    EXPECT_FALSE(Game::isDrawn(badTooth));
    // Plaque 1 went with the tooth; the other three remain, so polishing isn't done.
    EXPECT_THAT(numbersOf("green_teeth"), ElementsAre(4, 14, 18));
    EXPECT_THAT(flags(), ElementsAre(0, 0, 1, 0, 0));
}

}  // namespace
