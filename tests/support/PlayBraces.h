#pragma once

#include "tests/support/Game.h"

/// Plays the braces screen as a child would: by touches, aimed at what is drawn. Each step starts and ends
/// with the screen at rest and no finger down.
class BracesPlayer {
public:
    /// Every aim is off by `miss`; on a single tooth by two fifths of it.
    explicit BracesPlayer(Game& game, engine::Vec2 miss = {}) : game(game), miss(miss) {}

    void fitBands();
    void brushOnBonding();
    void placeBrackets();
    void fitWires();
    void tieLigatures();
    /// Presses next, and waits for the following step or screen to slide in.
    void pressNext();
    /// All five steps. It leaves the last one on offer, a press away from the high five.
    void playAll();

private:
    void take(engine::Vec2 drawnAt);
    void carryTo(const engine::Node& target, engine::Vec2 offset);
    void letGo();
    void placeOnEach(const char* button, const char* target);

    Game& game;
    const engine::Vec2 miss;
};
