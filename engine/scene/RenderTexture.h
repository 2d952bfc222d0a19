#pragma once

#include <optional>

#include "engine/graphics/Renderer.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A transparent canvas of one pixel a point, anchored at its centre. What is drawn into it outlasts the
/// GL context, since the pixels are read back whenever the game goes to the background.
class RenderTexture : public Node {
public:
    RenderTexture(int width, int height);
    static Ref<RenderTexture> create(int width, int height) { return make<RenderTexture>(width, height); }
    bool init() override;

    /// All the stamps between `begin` and `end` go out in one pass.
    void begin();
    /// Draws the sprite as it is now, its position taken from the canvas's bottom left.
    void stamp(const Sprite& sprite);
    void end();
    void clear();

    void draw(DrawList& list, const Transform& toTarget) const override;

private:
    Ref<Bitmap> saved = std::make_shared<Bitmap>();
    Ref<Texture> canvas;
    std::optional<DrawList> stamps;
    bool blank = true;  ///< Whatever the texture holds is not shown, and is wiped before the next stamp.
};

}  // namespace engine
