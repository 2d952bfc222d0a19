#pragma once

#include <string>

#include "tests/support/Game.h"

// The high five and the decoration screen, played by touches.
namespace play {

/// Where the raised hand is drawn, which is far from the centre of its picture.
inline constexpr engine::Vec2 palm{160, 240};

/// Slaps the hand and waits for the decoration screen.
void highFive(Game& game);

/// The buttons of the decoration screen's bar, from the left.
enum class Category { palette = 1, brushes, thingsToWear, funThings, clear };
void chooseCategory(Game& game, Category category);

/// Entries of the palette, counted from 1; pencils follow these up to 24.
inline constexpr int eraser = 1;
inline constexpr int rainbow = 2;

// Each of these opens its category, drags the strip until the item is in reach, and taps it.
void chooseColour(Game& game, int entry);
void chooseBrush(Game& game, int number);
/// Also waits for the sticker to land, and drags it to `to`.
void placeSticker(Game& game, Category category, int number, engine::Vec2 to);

/// Spreads two fingers around a point, from 40 points apart to `factor` times that.
void pinch(Game& game, engine::Vec2 centre, float factor);

/// Paints with several colours and brushes, rubs some out, and dresses the patient in stickers.
void decorate(Game& game);

}  // namespace play
