#include "engine/audio/Audio.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int mostVoices = 16;
constexpr int mostVoicesPerFile = 2;

}  // namespace

Audio::Audio(bool) {}

void Audio::playMusic(const std::string& file, Repeat) {
    if (onPlay) onPlay(file);
}
void Audio::pauseMusic() {}
void Audio::resumeMusic() {}
void Audio::setMusicVolume(float volume) {
    musicGain = volume;
}
void Audio::setEffectsVolume(float volume) {
    effectsGain = volume;
}

EffectId Audio::playEffect(const std::string& file, Repeat repeat) {
    if (onPlay) onPlay(file);
    const auto sameFile = [&](const Voice& voice) { return voice.file == file; };
    if (std::count_if(effects.begin(), effects.end(), sameFile) >= mostVoicesPerFile) {
        stopEffect(std::find_if(effects.begin(), effects.end(), sameFile)->id);
    }
    if (effects.size() >= mostVoices) stopEffect(effects.front().id);
    effects.push_back({EffectId{++lastId}, file, repeat});
    return effects.back().id;
}

void Audio::setPaused(EffectId id, bool paused) {
    for (Voice& voice : effects) {
        if (voice.id == id) voice.paused = paused;
    }
}

void Audio::pauseEffect(EffectId id) {
    setPaused(id, true);
}
void Audio::resumeEffect(EffectId id) {
    setPaused(id, false);
}
void Audio::stopEffect(EffectId id) {
    std::erase_if(effects, [id](const Voice& voice) { return voice.id == id; });
}
void Audio::pauseAllEffects() {
    for (Voice& voice : effects) voice.paused = true;
}
void Audio::resumeAllEffects() {
    for (Voice& voice : effects) voice.paused = false;
}
void Audio::stopAllEffects() {
    effects.clear();
}
void Audio::stopLoopingEffects() {
    std::erase_if(effects, [](const Voice& voice) { return voice.repeat == Repeat::loop; });
}

void Audio::advance(double seconds) {
    for (Voice& voice : effects) {
        if (!voice.paused) voice.secondsPlayed += seconds;
    }
    std::erase_if(effects,
                  [](const Voice& voice) { return voice.repeat == Repeat::once && voice.secondsPlayed > 1; });
}

}  // namespace engine
