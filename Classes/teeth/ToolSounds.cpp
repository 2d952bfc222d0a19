/*
 * Plays the looping sounds of the tools from a table of five files. Starting a loop uses up the
 * pending tool and, for three of the tools, stores the id of the play; pausing, resuming and
 * stopping work through those stored ids, while `keepSounding` searches the engine's voices by
 * file name.
 */
#include "Classes/teeth/ToolSounds.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace teeth {
namespace {

struct Loop {
    const char* file;
    bool keepsId;
};

// The last two files are named the other way round: the spray's is "drayer".
constexpr std::array<Loop, 5> loops{{
    {"green_sound11.m4a", false},
    {"teeth polish machine.m4a", false},
    {"injection.mp3", true},
    {"drayer.mp3", true},
    {"05.water.mp3", true},
}};

// Tools count from 1, so the syringe, 3, is at index 2. `none` wraps to a huge index, which `at`
// answers with an exception.
std::size_t slot(Tool tool) {
    return static_cast<std::size_t>(tool) - 1;
}

}  // namespace

void ToolSounds::play_effects() {
    // Taking the tool out at once makes further calls do nothing until `setPending` names one
    // again.
    const Tool tool = std::exchange(pending, Tool::none);
    if (tool == Tool::none) return;
    if (tool == Tool::polisher) log("green sound");
    const Loop& loop = loops.at(slot(tool));
    const EffectId id = audio().playEffect(loop.file, Repeat::loop);
    if (loop.keepsId) toolSoundIds.at(slot(tool)) = id;
}

void ToolSounds::keepSounding(Tool tool) {
    const char* file = loops.at(slot(tool)).file;
    const auto isHeard = [file](const Audio::Voice& voice) { return voice.file == file && !voice.paused; };
    if (std::ranges::none_of(audio().voices(), isHeard)) audio().playEffect(file, Repeat::loop);
}

void ToolSounds::pause(Tool tool) const {
    audio().pauseEffect(toolSoundIds.at(slot(tool)));
}

void ToolSounds::resume(Tool tool) const {
    audio().resumeEffect(toolSoundIds.at(slot(tool)));
}

void ToolSounds::stopKept() const {
    for (const EffectId id : toolSoundIds) audio().stopEffect(id);
}

}  // namespace teeth
