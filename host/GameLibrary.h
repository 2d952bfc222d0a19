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

    template <class Function>
    using Entry = Function* const;

    Entry<decltype(JNI_OnLoad)> load = find<decltype(JNI_OnLoad)>("JNI_OnLoad");
    Entry<decltype(JNI_OnUnload)> unload = find<decltype(JNI_OnUnload)>("JNI_OnUnload");
    Entry<decltype(dentistRendererInit)> rendererInit =
        find<decltype(dentistRendererInit)>("dentistRendererInit");
    Entry<void(int, int)> surfaceResized = find<decltype(dentistSurfaceResized)>("dentistSurfaceResized");
    Entry<double(double)> frame = find<decltype(dentistFrame)>("dentistFrame");
    Entry<decltype(dentistTouches)> touches = find<decltype(dentistTouches)>("dentistTouches");
    Entry<void()> backKey = find<decltype(dentistBackKey)>("dentistBackKey");
    Entry<void()> enterBackground = find<decltype(dentistEnterBackground)>("dentistEnterBackground");
    Entry<void()> enterForeground = find<decltype(dentistEnterForeground)>("dentistEnterForeground");
};
