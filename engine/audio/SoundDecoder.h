#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// A whole sound in the one format that is mixed.
struct DecodedSound {
    static constexpr int rate = 44100;
    static constexpr int channels = 2;

    /// Left and right in turn. Empty if the file could not be decoded.
    std::vector<std::int16_t> samples;
    /// Why it could not.
    std::string problem;

    double seconds() const { return static_cast<double>(samples.size()) / (rate * channels); }
};

/// Sounds are held whole, so a damaged file's claim to be hours long must not be believed.
inline constexpr int longestSoundSeconds = 300;

/// Decodes an AAC, MP3 or WAV file without the silence that encoders add at both ends, so a loop has no gap.
/// Keep it off the frame thread: the first call also loads the codec libraries, in a tenth of a second.
/// It stops early once it has `mostSeconds`.
DecodedSound decodeSound(const std::filesystem::path& file, int mostSeconds = longestSoundSeconds);

}  // namespace engine
