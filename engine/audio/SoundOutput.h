#pragma once

#include <filesystem>
#include <memory>

namespace engine {

enum class Repeat { once, loop };

/// A row of channels, each playing one file at a time. Starting a file never waits for it to be decoded.
class SoundOutput {
public:
    static constexpr int channelCount = 17;

    virtual ~SoundOutput() = default;

    /// Replaces whatever the channel was playing, paused or not. The channel keeps its volume.
    virtual void start(int channel, const std::filesystem::path& file, Repeat repeat) = 0;
    virtual void stop(int channel) = 0;
    virtual void setPaused(int channel, bool paused) = 0;
    /// From 0 to 1, which is also where it begins.
    virtual void setVolume(int channel, float volume) = 0;
    /// True once a file has played to its end, or has turned out to be damaged.
    virtual bool isOver(int channel) const = 0;
    /// Once a frame.
    virtual void advance(double seconds) = 0;
};

/// Plays nothing. Each file takes its real length on the engine's clock, so a run can be repeated exactly.
std::unique_ptr<SoundOutput> silentOutput();

/// The system's sound device. If there is none, it says so and returns the silent output.
std::unique_ptr<SoundOutput> deviceOutput();

}  // namespace engine
