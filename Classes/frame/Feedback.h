#pragma once

#include "engine/Engine.h"

/// The sound of a button.
void click();

/// The squash of a pressed or beckoning button; it comes to rest at `restFactor` times S.
engine::Action buttonWobble(float restFactor = 1);
/// The gentler squash of the board button and the lamp.
engine::Action squashWobble();

/// A button that switches all sound on and off, and shows which it is.
struct SoundSwitch {
    const char* onImage;
    const char* offImage;

    /// Brings the button and the volumes in line with `sound_On_Off`.
    void apply(engine::MenuItem& button) const;
    void toggle(engine::MenuItem& button) const;
};
