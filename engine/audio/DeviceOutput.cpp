#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <array>
#include <cmath>
#include <span>

#include "engine/audio/SoundCache.h"
#include "engine/audio/SoundOutput.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int framesPerBuffer = 1024;  // 23 ms: prompt for a button, and safe on a busy machine.

/// Takes over a mixer that is open. Only decoding leaves the frame thread, so there is nothing to lock.
class DeviceOutput final : public SoundOutput {
public:
    DeviceOutput() { Mix_AllocateChannels(channelCount); }

    ~DeviceOutput() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void start(int channel, const std::filesystem::path& file, Repeat repeat) override {
        stop(channel);
        waiting.at(channel) = {&cache.request(file), repeat};
        startIfReady(channel);
    }

    void stop(int channel) override {
        waiting.at(channel) = {};
        Mix_HaltChannel(channel);
    }

    void setPaused(int channel, bool paused) override {
        waiting.at(channel).paused = paused;
        (paused ? Mix_Pause : Mix_Resume)(channel);
    }

    void setVolume(int channel, float volume) override {
        Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }

    bool isOver(int channel) const override { return !waiting.at(channel).entry && !Mix_Playing(channel); }

    void advance(double) override {
        for (int channel = 0; channel < channelCount; ++channel) startIfReady(channel);
    }

private:
    /// What a channel will play as soon as it is decoded.
    struct Request {
        SoundCache::Entry* entry = nullptr;
        Repeat repeat = Repeat::once;
        bool paused = false;
    };

    void startIfReady(int channel) {
        Request& request = waiting.at(channel);
        if (!request.entry || request.paused || !request.entry->isReady()) return;
        const std::vector<std::int16_t>& samples = request.entry->sound().samples;
        if (!samples.empty()) {
            // The mixer only reads the samples.
            chunks.at(channel) = {.allocated = 0,
                                  .abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data())),
                                  .alen = static_cast<Uint32>(std::span(samples).size_bytes()),
                                  .volume = MIX_MAX_VOLUME};
            Mix_PlayChannel(channel, &chunks.at(channel), request.repeat == Repeat::loop ? -1 : 0);
        }
        request = {};
    }

    SoundCache cache{longestSoundSeconds};
    std::array<Request, channelCount> waiting;
    std::array<Mix_Chunk, channelCount> chunks{};
};

/// Keeps ALSA, if SDL uses it, from printing eight lines of its own about a sound card that isn't there.
class QuietAlsa {
public:
    QuietAlsa() {
        if (setHandler) setHandler(ignore);
    }
    ~QuietAlsa() {
        if (setHandler) setHandler(nullptr);
    }

private:
    static void ignore(const char*, int, const char*, int, const char*, ...) {}

    using SetHandler = int (*)(decltype(&ignore));
    SetHandler setHandler = reinterpret_cast<SetHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
};

}  // namespace

std::unique_ptr<SoundOutput> deviceOutput() {
    const QuietAlsa quiet;
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Allowing no changes leaves it to SDL to convert for a device that wants another format.
    if (started && Mix_OpenAudioDevice(DecodedSound::rate, AUDIO_S16SYS, DecodedSound::channels,
                                       framesPerBuffer, nullptr, 0) == 0) {
        return std::make_unique<DeviceOutput>();
    }
    logError("no sound device, so the game plays silently: %s", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return silentOutput();
}

}  // namespace engine
