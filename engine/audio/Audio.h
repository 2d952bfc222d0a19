#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/SoundOutput.h"

namespace engine {

/// Names one play of an effect. A zero or stale id is ignored wherever it is given.
enum class EffectId : unsigned { none };

/// The music and the effects. Voices are bounded, in all and per file, with the oldest giving way.
class Audio {
public:
    struct Voice {
        EffectId id = EffectId::none;
        std::string file;
        Repeat repeat = Repeat::once;
        bool paused = false;
        double secondsPlayed = 0;
        int channel = 0;
    };

    /// Without a device everything is kept track of, and nothing is heard.
    explicit Audio(bool useDevice);

    void playMusic(const std::string& file, Repeat repeat);
    void pauseMusic();
    void resumeMusic();
    float musicVolume() const { return musicGain; }
    void setMusicVolume(float volume);

    /// Gives no id for a file that is missing.
    EffectId playEffect(const std::string& file, Repeat repeat = Repeat::once);
    void pauseEffect(EffectId id);
    void resumeEffect(EffectId id);
    void stopEffect(EffectId id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void stopLoopingEffects();
    float effectsVolume() const { return effectsGain; }
    void setEffectsVolume(float volume);

    /// The effects that are playing or paused, oldest first.
    const std::vector<Voice>& voices() const { return effects; }
    /// Told of every file that starts to play, music included, from before the game is launched.
    static inline std::function<void(const std::string& file)> onPlay;

    /// Once a frame: starts what has been decoded, and forgets the effects that are over.
    void advance(double seconds);

private:
    using Choice = std::function<bool(const Voice&)>;

    struct Music {
        std::filesystem::path path;
        Repeat repeat = Repeat::once;
    };

    void startComingMusic();
    void setMusicPaused(bool paused);
    void setPaused(const Choice& chosen, bool paused);
    void stop(const Choice& chosen);
    int freeChannel() const;

    std::unique_ptr<SoundOutput> output;
    std::vector<Voice> effects;
    std::optional<Music> comingMusic;
    bool musicPaused = false;
    int launchFrames = 0;
    unsigned lastId = 0;
    float musicGain = 1;
    float effectsGain = 1;
};

Audio& audio();

}  // namespace engine
