/*
 * Opens an SDL window with an OpenGL ES 2.0 context, on a display or offscreen. The constructor
 * starts the video subsystem through `Video`, sets the GL attributes, creates the window and lets
 * `replaceContext` make the context. The members are declared in that order, so they are torn down
 * in reverse: context, window, then video. A step that fails throws with SDL's last error, whereas
 * a bad icon is merely reported to the caller.
 */
#include "host/GlWindow.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#ifdef __SANITIZE_ADDRESS__
// The GL driver stays loaded, or the leak check would count what its globals hold as lost.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

PixelSize fittingSize() {
    constexpr int frameAllowance = 64;
    // These values stand if the display's bounds cannot be read.
    SDL_Rect room{0, 0, 768, 1024 + frameAllowance};
    SDL_GetDisplayUsableBounds(0, &room);
    // Rounding down to a multiple of 4 makes the 3:4 width exact: a usable area of 1366 by 730
    // leaves 666, which becomes 664, and the width is 498.
    const int height = std::max(4, std::min({1024, room.h - frameAllowance, room.w * 4 / 3})) / 4 * 4;
    return {height * 3 / 4, height};
}

}  // namespace

GlWindow::Video::Video(bool offscreen) {
    if (offscreen) {
        // The driver is chosen when the subsystem starts, so this must come before
        // `SDL_InitSubSystem`.
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // SDL would otherwise turn SIGINT and SIGTERM into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // One finger must not also count as the mouse, nor the mouse as a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a touch in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display");

    // With no display SDL falls back on drawing to nowhere, which nobody wants without asking for it.
    // SDL, too, takes an empty SDL_VIDEODRIVER for none.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && (!asked || !*asked)) {
        // A constructor that throws gets no destructor call, so the subsystem has to be shut down
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display: neither X11 nor Wayland can be reached");
    }
}

GlWindow::GlWindow(std::optional<PixelSize> offscreenSize, bool fullscreen)
    : video(offscreenSize.has_value()) {
    // GL attributes apply to windows and contexts created afterwards, so they all come before
    // `SDL_CreateWindow`.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const PixelSize size = offscreenSize ? *offscreenSize : fittingSize();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window.reset(SDL_CreateWindow("Toothy Pals", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                  size.height, flags));
    if (!window) fail("cannot open a window");
    replaceContext();
}

std::optional<std::string> GlWindow::setIcon(const std::filesystem::path& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, picture.c_str()) != 0) {
        image.format = PNG_FORMAT_RGBA;
        const engine::Owned<SDL_Surface, SDL_FreeSurface> icon(SDL_CreateRGBSurfaceWithFormat(
            0, static_cast<int>(image.width), static_cast<int>(image.height), 32, SDL_PIXELFORMAT_RGBA32));
        // The picture is decoded straight into the surface, whose RGBA32 format has the same byte
        // order as PNG_FORMAT_RGBA.
        if (icon && png_image_finish_read(&image, nullptr, icon->pixels, icon->pitch, nullptr) != 0) {
            SDL_SetWindowIcon(window.get(), icon.get());
            return std::nullopt;
        }
    }
    png_image_free(&image);
    return "cannot read " + picture.string() + ": " + image.message;
}

void GlWindow::replaceContext() {
    context.reset();
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) fail("no OpenGL ES 2.0");
    // The swap interval belongs to the current context, so a new one needs it set again.
    SDL_GL_SetSwapInterval(1);
}

PixelSize GlWindow::pixels() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window.get(), &size.width, &size.height);
    return size;
}

PixelSize GlWindow::units() const {
    PixelSize size;
    SDL_GetWindowSize(window.get(), &size.width, &size.height);
    return size;
}
