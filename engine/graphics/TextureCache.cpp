/*
 * Maps file names to shared textures and queues each new one for decoding in the background. get()
 * opens a file only if it has no entry, prefetch() hands the queue to the workers, and
 * removeUnused() drops what the map alone still owns. The queue holds weak references, so waiting
 * there keeps no picture alive.
 */
#include "engine/graphics/TextureCache.h"

#include "engine/core/Platform.h"
#include "engine/graphics/Png.h"

namespace engine {
namespace {

Ref<Texture> open(const std::string& file) {
    try {
        if (const auto path = findAsset(file)) {
            // Only the size is measured now; the lambda does the slow reading later, perhaps on a
            // worker.
            return std::make_shared<Texture>(file, png::measure(*path), [path] {
                Bitmap bitmap = png::read(*path);
                bitmap.trim();
                bitmap.coverage = Coverage(bitmap);
                return bitmap;
            });
        }
    } catch (const std::exception& error) {
        reportDamagedAsset(file, error.what());
    }
    // This empty picture is cached too, so a missing file isn't looked for again while its entry
    // lasts.
    return std::make_shared<Texture>(file, Size{}, nullptr);
}

}  // namespace

Ref<Texture> TextureCache::get(const std::string& file) {
    Ref<Texture>& texture = byFile[file];
    if (!texture) {
        texture = open(file);
        toPrefetch.push_back(texture);
    }
    return texture;
}

Ref<Texture> TextureCache::find(const std::string& name) const {
    const auto entry = byFile.find(name);
    return entry == byFile.end() ? nullptr : entry->second;
}

void TextureCache::removeUnused() {
    // A count of one is the map's own reference. Dropping these first lets the next line find
    // their queue entries expired.
    std::erase_if(byFile, [](const auto& entry) { return entry.second.use_count() == 1; });
    std::erase_if(toPrefetch, [](const auto& texture) { return texture.expired(); });
}

void TextureCache::reloadAll() {
    toPrefetch.clear();
    for (const auto& [file, texture] : byFile) toPrefetch.push_back(texture);
}

Texture* TextureCache::anyFetched() const {
    for (const auto& [file, texture] : byFile) {
        if (texture->isFetched()) return texture.get();
    }
    return nullptr;
}

void TextureCache::prefetch(WorkerPool& workers) {
    for (const auto& waiting : toPrefetch) {
        if (const Ref<Texture> texture = waiting.lock()) texture->prefetch(workers);
    }
    toPrefetch.clear();
}

}  // namespace engine
