/*
 * Owns the engine's services as members of one struct and hands them out through free functions.
 * The host's platform is stored first, because the services read their settings from it as they
 * are built; the other accessors go through the `services` pointer and need a living `Runtime`.
 * Asset files are looked up here too, and a missing or damaged name is logged only the first time.
 */
#include "engine/Runtime.h"

#include <cstdlib>
#include <set>

#include "engine/audio/Audio.h"
#include "engine/core/Chance.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

std::uint32_t chooseSeed() {
    const std::string seed = platform().setting("seed");
    // The setting is read as a decimal number; text that does not start with one gives seed 0.
    return seed.empty() ? std::random_device()() : std::strtoul(seed.c_str(), nullptr, 10);
}

Platform host;
Runtime::Services* services = nullptr;  // Unlike `storage`, still good while the services are torn down.

}  // namespace

// Each may use those before it, also while it is torn down.
struct Runtime::Services {
    // Members are built from here down and destroyed from the bottom up, so their order matters.
    std::filesystem::path assetFolder = platform().setting("assets");
    std::set<std::string> missingAssets;
    std::set<std::string> damagedAssets;
    Chance chance{chooseSeed()};
    Notifications notifications;
    Renderer renderer;
    TextureCache textures;
    Audio audio{platform().setting("sound") != "off"};
    HttpClient http;
    Director director;
};

Runtime::Runtime(Platform platform) {
    host = std::move(platform);
    storage = std::make_unique<Services>();
    // Until this line `services` is null, so of the accessors only `platform()` works while the
    // services are being built.
    services = storage.get();
}

Runtime::~Runtime() {
    // The director shuts down while every service is still in place.
    director().shutDown();
    storage.reset();
    services = nullptr;
    host = {};
}

std::optional<std::filesystem::path> findAsset(const std::string& name) {
    std::filesystem::path path = services->assetFolder / name;
    // With an error code given, a failed check does not throw and counts as a missing file.
    if (std::error_code error; std::filesystem::is_regular_file(path, error)) return path;
    if (services->missingAssets.insert(name).second) logError("%s%s", missingAssetPrefix, name.c_str());
    return std::nullopt;
}

void reportDamagedAsset(const std::string& name, const char* problem) {
    if (services->damagedAssets.insert(name).second) logError("cannot read %s: %s", name.c_str(), problem);
}

const Platform& platform() {
    return host;
}
Chance& chance() {
    return services->chance;
}
Notifications& notifications() {
    return services->notifications;
}
Renderer& renderer() {
    return services->renderer;
}
TextureCache& textures() {
    return services->textures;
}
Audio& audio() {
    return services->audio;
}
HttpClient& http() {
    return services->http;
}
Director& director() {
    return services->director;
}

}  // namespace engine
