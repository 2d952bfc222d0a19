#include <array>

#include "engine/audio/SoundCache.h"
#include "engine/audio/SoundOutput.h"

namespace engine {
namespace {

// Enough to learn the length of any effect, without decoding all the music for nobody.
constexpr int secondsDecoded = 6;
// To be repeatable, a result is taken at a fixed time on the clock, not when it happens to be ready.
// A loop is only checked for damage, which can wait until the codec libraries have surely loaded.
constexpr double loopCheckedAfter = 0.5;

class SilentOutput final : public SoundOutput {
public:
    void start(int channel, const std::filesystem::path& file, Repeat repeat) override {
        channels.at(channel) = {&cache.request(file), repeat};
    }

    void stop(int channel) override { channels.at(channel) = {}; }
    void setPaused(int channel, bool paused) override { channels.at(channel).paused = paused; }
    void setVolume(int, float) override {}
    bool isOver(int channel) const override { return !channels.at(channel).entry; }

    void advance(double seconds) override {
        for (Channel& channel : channels) {
            if (!channel.entry || channel.paused) continue;
            channel.secondsPlayed += seconds;
            if (hasEnded(channel)) channel = {};
        }
    }

private:
    struct Channel {
        SoundCache::Entry* entry = nullptr;
        Repeat repeat = Repeat::once;
        bool paused = false;
        double secondsPlayed = 0;
    };

    static bool hasEnded(const Channel& channel) {
        if (channel.repeat == Repeat::once) return channel.secondsPlayed >= channel.entry->sound().seconds();
        return channel.secondsPlayed >= loopCheckedAfter && channel.entry->sound().samples.empty();
    }

    SoundCache cache{secondsDecoded};
    std::array<Channel, channelCount> channels;
};

}  // namespace

std::unique_ptr<SoundOutput> silentOutput() {
    return std::make_unique<SilentOutput>();
}

}  // namespace engine
