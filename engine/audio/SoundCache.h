#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <string>

#include "engine/audio/SoundDecoder.h"
#include "engine/core/WorkerPool.h"

namespace engine {

/// Decodes each file once, on a thread of its own, and keeps the result.
class SoundCache {
public:
    class Entry {
    public:
        Entry(std::string name, std::future<DecodedSound> decoding);

        bool isReady() const;
        /// Waits if it is not ready. A damaged file is reported, once, and has no samples.
        const DecodedSound& sound();

    private:
        std::string name;
        std::future<DecodedSound> decoding;
        DecodedSound decoded;
    };

    /// No more than this much of a file is decoded.
    explicit SoundCache(int mostSeconds) : mostSeconds(mostSeconds) {}

    /// Returns at once. The entry lasts as long as the cache.
    Entry& request(const std::filesystem::path& file);

private:
    int mostSeconds;
    std::map<std::filesystem::path, Entry> entries;
    WorkerPool worker{1};
};

}  // namespace engine
