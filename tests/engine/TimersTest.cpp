/*
 * Checks node timers by letting game time pass and reading the letters that a node's callbacks
 * append. Expectations sit just before or just after the moment when a timer falls due.
 */
#include "tests/engine/Stage.h"

using namespace engine;

namespace {

struct Ticker : Node {
    void a() { heard += 'a'; }
    void b() { heard += 'b'; }
    void again() {
        heard += 'g';
        // Has no effect while this same one-shot is being run, so a single g is heard.
        scheduleOnce(&Ticker::again, 0.1f);
    }
    void stopB() { unschedule(&Ticker::b); }

    std::string heard;
};

struct Timers : Stage {
    Ticker& ticker = *add<Ticker>();
};

}  // namespace

TEST_F(Timers, APendingOneShotKeepsItsTimeAndIsGoneAfterItFires) {
    ticker.scheduleOnce(&Ticker::again, 0.3f);
    game.wait(0.2);
    ticker.scheduleOnce(&Ticker::again, 0.01f);
    game.wait(0.1 - Game::frameSeconds);
    EXPECT_EQ(ticker.heard, "");
    game.wait(Game::frameSeconds);
    EXPECT_EQ(ticker.heard, "g");
    game.wait(1);
    EXPECT_EQ(ticker.heard, "g");
}

TEST_F(Timers, ARepeatingOneKeepsItsPhaseUntilItIsUnscheduled) {
    ticker.schedule(&Ticker::a, 1);
    game.wait(0.75);
    // Does not restart the count: calls still come at 1, 2 and 3 seconds, where a restart at 0.75
    // would give only two by then.
    ticker.schedule(&Ticker::a, 1);
    game.wait(2.25);
    EXPECT_EQ(ticker.heard, "aaa");
    game.wait(0.75);
    ticker.unschedule(&Ticker::a);
    ticker.schedule(&Ticker::a, 1);
    game.wait(0.9);
    EXPECT_EQ(ticker.heard, "aaa");
}

TEST_F(Timers, ThoseDueTogetherRunInTheOrderTheyWereScheduled) {
    add()->scheduleOnce({&ticker, &Ticker::b}, 0.5f);
    ticker.scheduleOnce(&Ticker::a, 0.5f);
    ticker.scheduleOnce(&Ticker::stopB, 0.5f);
    // Never runs, because stopB comes earlier in the same frame; the b that is heard comes from
    // the other node's timer.
    ticker.scheduleOnce(&Ticker::b, 0.5f);
    game.wait(0.5);
    EXPECT_EQ(ticker.heard, "ba");
}

TEST_F(Timers, TimeInTheBackgroundOrInOneLongFrameIsNotMadeUpFor) {
    ticker.scheduleOnce(&Ticker::a, 0.5f);
    game.background();
    game.wait(10);
    game.foreground();
    // The three frames together count for less than the half second due, though they report 180
    // seconds.
    for (int frame = 0; frame < 3; ++frame) director().advance(60);
    EXPECT_EQ(ticker.heard, "");
    game.wait(0.5);
    EXPECT_EQ(ticker.heard, "a");
}
