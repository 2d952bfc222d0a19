#pragma once

#include "tools/replay/Driver.h"

/// Plays the braces screen as a child would: by touches, aimed at what is drawn. Each step starts and ends
/// with the screen at rest and no finger down.
class BracesPlayer {
public:
    /// Every touch is off by 20 times `slip` in points, or by 8 times it where the aim is a single tooth.
    explicit BracesPlayer(Driver& game, engine::Vec2 slip = {}) : game(game), slip(slip) {}

    void fitBands();
    void brushOnBonding();
    void placeBrackets();
    void fitWires();
    void tieLigatures();
    /// Presses next, and waits for the following step or screen to slide in.
    void pressNext();
    /// All five steps. It leaves the last one on offer, a press away from the high five.
    void playAllSteps();

private:
    void take(engine::Vec2 drawnAt);
    void carryTo(const engine::Node& target, engine::Vec2 offset);
    void letGo();
    void placeOnEach(const char* button, const char* target);

    Driver& game;
    const engine::Vec2 slip;
};
