/*
 * Gives each file path one entry whose sound arrives later: request() queues the decoding and
 * returns, the worker's job fills the entry's future, and the first sound() call moves the result
 * into the entry.
 */
#include "engine/audio/SoundCache.h"

#include <memory>

#include "engine/core/Log.h"

namespace engine {

SoundCache::Entry::Entry(std::string name, std::future<DecodedSound> decoding)
    : name(std::move(name)), decoding(std::move(decoding)) {}

bool SoundCache::Entry::isReady() const {
    // Once sound() has taken the result the future is no longer valid, and that counts as ready.
    return !decoding.valid() || decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const DecodedSound& SoundCache::Entry::sound() {
    if (decoding.valid()) {
        decoded = decoding.get();
        if (decoded.samples.empty()) logError("cannot play %s: %s", name.c_str(), decoded.problem.c_str());
    }
    return decoded;
}

SoundCache::Entry& SoundCache::request(const std::filesystem::path& file) {
    if (const auto known = entries.find(file); known != entries.end()) return known->second;

    const auto job = std::make_shared<std::packaged_task<DecodedSound()>>(
        [file, seconds = mostSeconds] { return decodeSound(file, seconds); });
    // Map nodes never move, so this reference outlasts later insertions.
    Entry& entry = entries.try_emplace(file, file.filename(), job->get_future()).first->second;
    worker.add([job] { (*job)(); });
    return entry;
}

}  // namespace engine
