#pragma once

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "jni/Entries.h"

/// The entries of the game library, which stays loaded for good. Throws std::runtime_error if one is missing.
class GameLibrary {
    void* handle;

    template <class Function>
    Function* find(const char* name) const {
        void* entry = handle ? dlsym(handle, name) : nullptr;
        if (!entry) throw std::runtime_error(std::string("cannot load the game: ") + dlerror());
        return reinterpret_cast<Function*>(entry);
    }

public:
    explicit GameLibrary(const std::filesystem::path& file) : handle(dlopen(file.c_str(), RTLD_LAZY)) {}

#define ENTRY(member, name) decltype(name)* const member = find<decltype(name)>(#name)
    ENTRY(load, JNI_OnLoad);
    ENTRY(unload, JNI_OnUnload);
    ENTRY(rendererInit, dentistRendererInit);
    ENTRY(surfaceResized, dentistSurfaceResized);
    ENTRY(frame, dentistFrame);
    ENTRY(touches, dentistTouches);
    ENTRY(backKey, dentistBackKey);
    ENTRY(enterBackground, dentistEnterBackground);
    ENTRY(enterForeground, dentistEnterForeground);
#undef ENTRY
};
