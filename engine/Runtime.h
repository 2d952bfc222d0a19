#pragma once

#include <memory>

#include "engine/core/Platform.h"

namespace engine {

/// Owns the engine's services. `director()`, `audio()` and the like answer while one exists.
/// Its settings are "assets" (a folder), "seed" (a number; else random) and "sound" ("off" opens no device).
class Runtime {
public:
    struct Services;

    explicit Runtime(Platform platform);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

private:
    std::unique_ptr<Services> storage;
};

}  // namespace engine
