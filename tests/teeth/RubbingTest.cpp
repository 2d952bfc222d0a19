/*
 * Measures rubbing frame by frame: how many moves remove a spot, and when the sound of the tool
 * starts and stops. The child player supplies the moves, one a frame, so durations given in frames
 * are counts of rubs.
 */
#include "tests/teeth/TeethFixture.h"

using namespace engine;
using namespace testing;

namespace {

constexpr double frame = Game::frameSeconds;

TEST_F(Teeth, PlaqueTakesFiftyOneRubsAndItsFlakesDoNotPileUp) {
    open({.plaque = 2});
    const Node& patientLayer = *Game::drawn(badTooth).node->parent();
    // Counted before any rubbing, to be compared once the flakes have had time to vanish.
    const std::size_t nodesBefore = patientLayer.children().size();
    child.take(TeethPlayer::polisher);
    const Vec2 plaque = Game::whereDrawn("green_teeth15");

    child.work(TeethPlayer::polisher, plaque, 50 * frame);
    // Steps of 5 from 255 fit this: 255 - 50 * 5 = 5, and the next rub reaches 0.
    EXPECT_EQ(Game::drawn("green_teeth15").opacity, 5);
    EXPECT_THAT(Game::whereDrawn("teeth-polish-round"), IsNear(plaque.x, plaque.y, 2));
    EXPECT_TRUE(Game::isDrawn("greenparticalTexture"));
    EXPECT_THAT(Game::loopsSounding(), ElementsAre("green_sound11.m4a"));
    child.work(TeethPlayer::polisher, plaque, frame);
    EXPECT_THAT(numbersOf("green_teeth"), ElementsAre(2, 6, 7));

    game.up();
    EXPECT_THAT(Game::loopsSounding(), IsEmpty());
    game.wait(1.6);
    EXPECT_EQ(patientLayer.children().size(), nodesBefore);
    // Three plaques are left, so the step isn't done.
    EXPECT_EQ(var_nb_teethpolish, 0);
}

TEST_F(Teeth, TheStainRemoverBuzzesWithOneVoiceAndOnlyOnAStain) {
    open({.stains = 1});
    child.take(TeethPlayer::stainRemover);
    for (const char* image : {"black_teeth15", "black_teeth08"}) {
        const Vec2 stain = Game::whereDrawn(image);
        // Too short to remove the stain, so the loop still sounds; the second that follows
        // finishes it, and the sound must stop with the tool still in hand.
        child.work(TeethPlayer::stainRemover, stain, 45 * frame);
        EXPECT_THAT(Game::loopsSounding(), ElementsAre("teeth polish machine.m4a"));
        child.work(TeethPlayer::stainRemover, stain, 1);
        EXPECT_THAT(Game::loopsSounding(), IsEmpty());
    }
    // One start for each of the two stains, not one for each rub.
    EXPECT_EQ(game.timesPlayed("teeth polish machine.m4a"), 2);

    // This stain is left unfinished, so it is the lifted finger that must end the sound.
    child.work(TeethPlayer::stainRemover, Game::whereDrawn("black_teeth01"), 0.2);
    game.up();
    EXPECT_THAT(Game::loopsSounding(), IsEmpty());
}

}  // namespace
