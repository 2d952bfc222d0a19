#pragma once

#include <random>

#include "tests/support/Game.h"

/// A seeded random player with five fingers, a liking for things on screen, and no respect for the device.
class Toddler {
public:
    Toddler(Game& game, std::uint32_t seed) : game(game), dice(seed) {}

    /// One event: a touch set, a pause, a key or a mishap.
    void act();
    /// A number from 0 to `count` - 1.
    int roll(int count) { return static_cast<int>(dice() % count); }

private:
    engine::Vec2 scatter(float reach);
    engine::Vec2 spotSomething();
    void press();
    void wriggle();
    void carry();
    void lift();
    int anyFinger();

    Game& game;
    std::mt19937 dice;
};
