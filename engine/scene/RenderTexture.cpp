/*
 * Records stamps in a draw list that exists from `begin` to `end`, where they are rendered and
 * `blank` is cleared so that `draw` shows the canvas.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/core/Notifications.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height) {
    setSize({static_cast<float>(width), static_cast<float>(height)});
    // The texture's loader shares `saved` rather than holding the node, and gives a fresh bitmap
    // when nothing is saved.
    canvas = std::make_shared<Texture>("canvas", size(), [saved = saved, width, height] {
        return saved->pixels.empty() ? Bitmap(width, height) : *saved;
    });
}

bool RenderTexture::init() {
    // `weak_from_this()` would still be empty in the constructor.
    notifications().observe(goingToBackground, weak_from_this(),
                            [this] { *saved = blank ? Bitmap() : renderer().read(*canvas); });
    return true;
}

void RenderTexture::begin() {
    stamps.emplace(size());
}

void RenderTexture::stamp(const Sprite& sprite) {
    if (stamps) sprite.draw(*stamps, sprite.toParent());
}

void RenderTexture::end() {
    if (!stamps) return;
    renderer().drawInto(*canvas, *stamps, blank);
    blank = false;
    stamps.reset();
}

void RenderTexture::clear() {
    blank = true;
}

void RenderTexture::draw(DrawList& list, const Transform& toTarget) const {
    if (!blank) list.add({canvas.get(), size(), toTarget, colour(), opacity()});
}

}  // namespace engine
