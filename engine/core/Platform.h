#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

enum class Severity { note, error };

/// What the host does for the engine.
struct Platform {
    /// The value of a named setting; empty if it has none.
    std::function<std::string(const std::string& name)> setting;
    std::function<void(const std::string& url)> openUrl;
    std::function<void(Severity, const std::string& line)> log;
};

const Platform& platform();

/// Where a file that comes with the game lies. One that isn't there is reported, once.
std::optional<std::filesystem::path> findAsset(const std::string& name);
/// Reports a file that is there but is of no use; once, however often it is asked for.
void reportDamagedAsset(const std::string& name, const char* problem);

/// The start of the error line for an asset that isn't there; the name follows.
inline constexpr const char* missingAssetPrefix = "missing file: ";

}  // namespace engine
