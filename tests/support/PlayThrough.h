#pragma once

#include <array>
#include <functional>

#include "tests/support/Game.h"

inline constexpr std::array screenNames{"HelloWorld", "levelscreen", "face1_careview", "Char1_Phase1",
                                        "clip_view",  "HighFive",    "Design"};

/// From the main menu to that patient's check-up, by play button and carousel.
void choosePatient(Game& game, int patient);

/// Opens the completion board, counts its ticks and closes it again.
int ticksOnBoard(Game& game);

/// A whole visit, from the main menu back to it, by touches alone. `onArrival` is called on each screen after
/// the carousel, before it is played.
void playThrough(
    Game& game, int patient, const std::function<void()>& onArrival = [] {});
