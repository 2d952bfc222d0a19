#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Ref.h"

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// A window with a current OpenGL ES 2.0 context. Throws std::runtime_error if there can be none.
class GlWindow {
public:
    /// On the user's display, as large as fits.
    static GlWindow onDisplay(bool fullscreen) { return {std::nullopt, fullscreen}; }
    /// With no display at all.
    static GlWindow offscreen(PixelSize size) { return {size, false}; }

    /// Shows a PNG picture as the window's icon, or says why it cannot.
    std::optional<std::string> setIcon(const std::filesystem::path& picture);
    /// Destroys the context with all that is in it, and makes a new one.
    void replaceContext();
    void present() { SDL_GL_SwapWindow(window.get()); }

    PixelSize pixels() const;
    /// In the units of mouse events, which are larger than pixels on a dense display.
    PixelSize units() const;

private:
    struct Video {
        explicit Video(bool offscreen);
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    GlWindow(std::optional<PixelSize> offscreenSize, bool fullscreen);

    Video video;
    engine::Owned<SDL_Window, SDL_DestroyWindow> window;
    engine::Owned<void, SDL_GL_DeleteContext> context;
};
