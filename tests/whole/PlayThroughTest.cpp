/*
 * Plays one whole visit for each patient from 1 to 4, the range's end being excluded, and expects
 * nothing missing and no loop left sounding.
 */
#include "tests/support/PlayThrough.h"

class AWholeVisit : public testing::TestWithParam<int> {};

TEST_P(AWholeVisit, IsPlayedByTouchesAloneWithNothingMissing) {
    const int patient = GetParam();
    Game game({.seed = static_cast<std::uint32_t>(patient)});
    // Each screen is also drawn once, for real.
    playThrough(game, patient, Game::shot);
    EXPECT_THAT(game.happened.missing, testing::IsEmpty());
    EXPECT_THAT(game.loopsSounding(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Patient, AWholeVisit, testing::Range(1, 5));
