#pragma once

#include <array>

#include "engine/Engine.h"

namespace teeth {

/// What the finger has in hand. The first five stand in the bag's column in this order.
enum class Tool {
    none = 0,
    polisher = 1,
    stainRemover = 2,
    syringe = 3,
    spray = 4,
    dryer = 5,
    blueGerm = 6,
    smallGerm = 7
};

/// The looping sounds of the five tools. A tool's loop waits until the tool first does some work.
class ToolSounds {
public:
    void setPending(Tool tool) { pending = tool; }
    /// Starts the pending loop, if there is one.
    void play_effects();
    /// Starts a tool's loop again unless it can still be heard.
    static void keepSounding(Tool tool);

    void pause(Tool tool) const;
    void resume(Tool tool) const;
    /// Stops the loops whose ids are kept: those of the syringe, the spray and the dryer.
    void stopKept() const;

private:
    Tool pending = Tool::none;
    std::array<engine::EffectId, 5> toolSoundIds{};
};

}  // namespace teeth
