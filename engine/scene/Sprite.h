#pragma once

#include <string>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre. Its box, transparent margin included, is its hit area.
class Sprite : public Node {
public:
    explicit Sprite(Ref<Texture> texture) { setFrame(std::move(texture)); }
    explicit Sprite(const std::string& file);
    static Ref<Sprite> create(const std::string& file) { return make<Sprite>(file); }

    const Ref<Texture>& texture() const { return picture; }
    /// Keeps the sprite's size and colour. Another picture than the current one resets the blend.
    void setTexture(Ref<Texture> texture);
    void setTexture(const std::string& file);
    /// Like `setTexture`, but the sprite takes the picture's size.
    void setFrame(Ref<Texture> texture);

    void setFlipX(bool flipped) { flippedX = flipped; }
    void setFlipY(bool flipped) { flippedY = flipped; }
    bool isFlippedX() const { return flippedX; }
    void setBlend(Blend newBlend) { blend = newBlend; }

    void draw(DrawList& list, const Transform& toTarget) const override;

private:
    Ref<Texture> picture;
    Blend blend = Blend::over;
    bool flippedX = false;
    bool flippedY = false;
};

}  // namespace engine
