#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// The game's pictures by file name. Asking for one early, and holding on to it, has it decoded in the
/// background before it is needed.
class TextureCache {
public:
    /// Never null: a missing or damaged file is reported and gives a picture of size zero.
    Ref<Texture> get(const std::string& file);
    /// A picture that has been asked for and is still here, to serve as a sprite's frame; otherwise null.
    Ref<Texture> find(const std::string& name) const;

    /// Drops every picture that nothing else holds.
    void removeUnused();
    /// Has every picture decoded again, for a new GL context.
    void reloadAll();
    /// Starts decoding the pictures asked for since the last call.
    void prefetch(WorkerPool& workers);
    /// A picture that has been decoded but not yet uploaded; null if there is none.
    Texture* anyFetched() const;

private:
    std::unordered_map<std::string, Ref<Texture>> byFile;
    std::vector<std::weak_ptr<Texture>> toPrefetch;
};

TextureCache& textures();

}  // namespace engine
