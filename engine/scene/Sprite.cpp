/*
 * Holds a sprite's picture and blend and draws them as one quad; `setFrame` goes through
 * `setTexture`, so both follow the same rule for the blend.
 */
#include "engine/scene/Sprite.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"

namespace engine {

Sprite::Sprite(const std::string& file) : Sprite(textures().get(file)) {}

void Sprite::setTexture(Ref<Texture> texture) {
    if (picture == texture) return;
    picture = std::move(texture);
    blend = Blend::over;
}

void Sprite::setTexture(const std::string& file) {
    setTexture(textures().get(file));
}

void Sprite::setFrame(Ref<Texture> texture) {
    // The size must be read before `texture` is moved from.
    setSize(texture->size());
    setTexture(std::move(texture));
}

void Sprite::draw(DrawList& list, const Transform& toTarget) const {
    const Vec2 centre = size().centre();
    // Scaling by -1 about the centre mirrors the picture within its own box.
    const Transform mirror =
        Transform::place(centre, centre, {flippedX ? -1.0f : 1.0f, flippedY ? -1.0f : 1.0f}, 0);
    list.add({picture.get(), size(), toTarget * mirror, colour(), opacity(), blend});
}

}  // namespace engine
