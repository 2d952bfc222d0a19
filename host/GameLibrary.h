#pragma once

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "jni/Entries.h"

/// The entries of the game library, which stays loaded for good. Throws std::runtime_error if one is missing.
class GameLibrary {
    void* handle;

    /// An address that takes the type of the member it is given to.
    struct Entry {
        template <class Function>
        operator Function*() const {
            return reinterpret_cast<Function*>(address);
        }

        void* address;
    };

    Entry find(const char* name) const {
        void* address = handle ? dlsym(handle, name) : nullptr;
        if (!address) throw std::runtime_error(std::string("cannot load the game: ") + dlerror());
        return {address};
    }

public:
    explicit GameLibrary(const std::filesystem::path& file) : handle(dlopen(file.c_str(), RTLD_LAZY)) {}

    decltype(JNI_OnLoad)* const load = find("JNI_OnLoad");
    decltype(JNI_OnUnload)* const unload = find("JNI_OnUnload");
    decltype(dentistRendererInit)* const rendererInit = find("dentistRendererInit");
    decltype(dentistSurfaceResized)* const surfaceResized = find("dentistSurfaceResized");
    decltype(dentistFrame)* const frame = find("dentistFrame");
    decltype(dentistTouches)* const touches = find("dentistTouches");
    decltype(dentistBackKey)* const backKey = find("dentistBackKey");
    decltype(dentistEnterBackground)* const enterBackground = find("dentistEnterBackground");
    decltype(dentistEnterForeground)* const enterForeground = find("dentistEnterForeground");
};
