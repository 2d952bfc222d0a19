#pragma once

#include "engine/Engine.h"

/// The sound of a button.
void click();

/// Squashes twice from one scale to the other, and comes to rest at the third.
engine::Action wobble(engine::Vec2 wide, engine::Vec2 tall, engine::Vec2 rest, float secondsToTall = 0.1f);
/// The squash of a pressed or beckoning button; it comes to rest at `restFactor` times S.
engine::Action buttonWobble(float restFactor = 1);
/// The gentler squash of the board button and the lamp.
engine::Action squashWobble();

/// Swells to one scale and shrinks to the other, for ever.
engine::Action pulse(float secondsEachWay, engine::Vec2 swollen, engine::Vec2 rest);
engine::Action pulse(float secondsEachWay, float swollen, float rest);

/// Shows a node, waits, and slides it a little past its target and back.
engine::Action springIn(float wait, float seconds, engine::Vec2 target);

/// A button that switches all sound on and off, and shows which it is.
struct SoundSwitch {
    const char* onImage;
    const char* offImage;

    /// Brings the button and the volumes in line with `sound_On_Off`.
    void apply(engine::MenuItem& button) const;
    void toggle(engine::MenuItem& button) const;
};
