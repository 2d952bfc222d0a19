/*
 * Plays a visit from the main menu through the check-up, teeth, braces, high five and decoration,
 * handing each of these screens to its own player. Between them it checks the screen reached and
 * the ticks earned, then moves on by the next button where there is one.
 */
#include "tests/support/PlayThrough.h"

#include "tests/support/PlayBraces.h"
#include "tests/support/PlayCheckup.h"
#include "tests/support/PlayReward.h"
#include "tests/support/PlayTeeth.h"

using namespace engine;

void choosePatient(Game& game, int patient) {
    game.wait(2);
    game.press("play.png", 0.5);
    const Vec2 front{386, 450};
    // Each drag to the right turns the carousel. The loop gives up after four, and a wrong patient
    // then shows in playThrough's check of enter_character.
    for (int turn = 0; turn < 4 && game.drawn("char").image != formatted("char%d_anim1.png", patient);
         ++turn) {
        game.drag(front, front + Vec2{200, 0}, 0.2);
        game.wait(0.4);
    }
    game.tap(front);
    game.wait(Game::frameSeconds);
}

int ticksOnBoard(Game& game) {
    game.press("popup_button", 2);
    // The progress bar is made of the same picture, and lies under the board.
    const std::vector<DrawnSprite> marks = game.allDrawn("right.png");
    game.press("playarea_injury_complete_close", 0.6);
    // With no marks the answer is 0, not -1; six marks mean five ticks.
    return marks.empty() ? 0 : static_cast<int>(marks.size()) - 1;
}

void playThrough(Game& game, int patient, const std::function<void()>& onArrival) {
    const auto arriveAt = [&](const char* screen) {
        // Throwing ends the visit here, where a failed expectation would let it play on against
        // the wrong screen.
        if (game.screen() != screen) {
            throw std::runtime_error("on " + game.screen() + " instead of " + screen);
        }
        onArrival();
    };

    choosePatient(game, patient);
    arriveAt("face1_careview");
    EXPECT_EQ(enter_character, patient);
    CheckupPlayer(game).playAll();
    EXPECT_EQ(ticksOnBoard(game), 5);
    game.press("next_button", 0.6);

    arriveAt("Char1_Phase1");
    TeethPlayer(game).playAll();
    EXPECT_FALSE(game.isDrawn("playarea_Germ") || game.isDrawn("new_blue_germ"));
    // Ticks add up over the visit: 5 after the check-up, 10 here, 15 after the braces.
    EXPECT_EQ(ticksOnBoard(game), 10);
    game.press("next_button", 0.6);

    arriveAt("clip_view");
    BracesPlayer braces(game);
    braces.playAll();
    EXPECT_EQ(ticksOnBoard(game), 15);
    braces.pressNext();

    arriveAt("HighFive");
    play::highFive(game);

    arriveAt("Design");
    play::decorate(game);
    game.press("home.png", 0.1);
    EXPECT_EQ(game.screen(), "HelloWorld");
}
