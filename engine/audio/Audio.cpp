/*
 * Keeps a list of the effects in play, oldest first, next to an output that sounds them on
 * numbered channels. `playEffect` makes room by reusing or stopping old voices; pausing, resuming
 * and stopping pick their voices by a predicate, so one id, the loops or the whole list take the
 * same path. Music has a channel to itself: `playMusic` only notes the piece, and `advance` starts
 * it later and drops effects that are over.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/core/Platform.h"

namespace engine {
namespace {

// The effects have the channels before the music's.
constexpr int mostVoices = SoundOutput::channelCount - 1;
constexpr int musicChannel = mostVoices;
constexpr int mostVoicesPerFile = 2;
constexpr double shortestRestart = 0.12;
// Loading the codecs holds the dynamic linker's lock, which the GL driver needs to get its first frames out.
constexpr int framesBeforeMusic = 4;

bool everyVoice(const Audio::Voice&) {
    return true;
}

auto withId(EffectId id) {
    // Ids given out start at 1, so `EffectId::none` matches no voice.
    return [id](const Audio::Voice& voice) { return voice.id == id; };
}

/// Some effects are asked for on every move of a finger, and would crackle if started afresh that often.
/// So a voice that gives way to its own file hands on its sound, if that loops or has barely begun.
bool carriesOn(const Audio::Voice& voice, Repeat repeat) {
    if (voice.repeat != repeat) return false;
    return repeat == Repeat::loop || voice.secondsPlayed < shortestRestart;
}

}  // namespace

Audio::Audio(bool useDevice) : output(useDevice ? deviceOutput() : silentOutput()) {}

void Audio::playMusic(const std::string& file, Repeat repeat) {
    if (onPlay) onPlay(file);
    // A piece still waiting is replaced by the new one, but stays if the new file is missing.
    if (const auto path = findAsset(file)) comingMusic = {*path, repeat};
    musicPaused = false;
}

void Audio::startComingMusic() {
    // The first four calls only count, so music starts at the fifth at the earliest. A paused
    // piece goes on waiting.
    if (launchFrames < framesBeforeMusic) {
        ++launchFrames;
    } else if (comingMusic && !musicPaused) {
        output->start(musicChannel, comingMusic->path, comingMusic->repeat);
        comingMusic.reset();
    }
}

void Audio::setMusicPaused(bool paused) {
    musicPaused = paused;
    output->setPaused(musicChannel, paused);
}

void Audio::pauseMusic() {
    setMusicPaused(true);
}

void Audio::resumeMusic() {
    setMusicPaused(false);
}

void Audio::setMusicVolume(float volume) {
    musicGain = std::clamp(volume, 0.0f, 1.0f);
    output->setVolume(musicChannel, musicGain);
}

void Audio::setEffectsVolume(float volume) {
    effectsGain = std::clamp(volume, 0.0f, 1.0f);
    for (int channel = 0; channel < mostVoices; ++channel) output->setVolume(channel, effectsGain);
}

EffectId Audio::playEffect(const std::string& file, Repeat repeat) {
    if (onPlay) onPlay(file);
    const auto path = findAsset(file);
    if (!path) return EffectId::none;
    const EffectId id{++lastId};

    // Say two voices of a loop are in play and a third is asked for: the older one sounds on under
    // the new id, and its old id goes stale. A one-time effect does so only within its first 0.12
    // seconds; after that it is stopped and started afresh.
    if (std::ranges::count(effects, file, &Voice::file) >= mostVoicesPerFile) {
        const auto oldest = std::ranges::find(effects, file, &Voice::file);
        if (carriesOn(*oldest, repeat)) {
            oldest->id = id;
            // Moves the voice to the end, as the newest. `oldest` then points at a different
            // voice, which is why the next line goes by id.
            std::rotate(oldest, oldest + 1, effects.end());
            resumeEffect(id);
            return id;
        }
        stopEffect(oldest->id);
    }
    // Keeps a channel below the music's free for `freeChannel` to find.
    if (effects.size() >= mostVoices) stopEffect(effects.front().id);

    effects.push_back({.id = id, .file = file, .repeat = repeat, .channel = freeChannel()});
    output->start(effects.back().channel, *path, repeat);
    return id;
}

void Audio::pauseEffect(EffectId id) {
    setPaused(withId(id), true);
}

void Audio::resumeEffect(EffectId id) {
    setPaused(withId(id), false);
}

void Audio::stopEffect(EffectId id) {
    stop(withId(id));
}

void Audio::pauseAllEffects() {
    setPaused(everyVoice, true);
}

void Audio::resumeAllEffects() {
    setPaused(everyVoice, false);
}

void Audio::stopAllEffects() {
    stop(everyVoice);
}

void Audio::stopLoopingEffects() {
    stop([](const Voice& voice) { return voice.repeat == Repeat::loop; });
}

void Audio::advance(double seconds) {
    startComingMusic();
    output->advance(seconds);
    // The time played decides in `carriesOn` whether a one-time effect has barely begun; it stands
    // still during a pause.
    for (Voice& voice : effects) {
        if (!voice.paused) voice.secondsPlayed += seconds;
    }
    std::erase_if(effects, [this](const Voice& voice) { return output->isOver(voice.channel); });
}

void Audio::setPaused(const Choice& chosen, bool paused) {
    for (Voice& voice : effects) {
        if (!chosen(voice)) continue;
        voice.paused = paused;
        output->setPaused(voice.channel, paused);
    }
}

void Audio::stop(const Choice& chosen) {
    // The output is stopped first, as the channel number is lost once the voice is erased.
    for (const Voice& voice : effects) {
        if (chosen(voice)) output->stop(voice.channel);
    }
    std::erase_if(effects, chosen);
}

int Audio::freeChannel() const {
    // Finds the lowest unused number: with 0, 1 and 3 taken it gives 2. The caller must have made
    // room, or the search would run on into the music's channel.
    int channel = 0;
    while (std::ranges::count(effects, channel, &Voice::channel) > 0) ++channel;
    return channel;
}

}  // namespace engine
