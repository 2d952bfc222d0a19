#pragma once

#include <functional>
#include <vector>

#include "engine/core/WorkerPool.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/Viewport.h"

namespace engine {

/// One picture to draw: stretched over `size`, then carried into the target's points by `transform`.
struct Quad {
    Texture* texture = nullptr;
    Size size;
    Transform transform;
    Colour colour = {};
    int opacity = opaque;
    Blend blend = Blend::over;
};

/// The quads of one render pass, back to front.
class DrawList {
public:
    explicit DrawList(Size target) : bounds(Box::of(target)) {}

    /// Keeps the quad only if it could be seen.
    void add(const Quad& quad) {
        if (quad.opacity > 0 && quad.transform.areaScale() != 0 &&
            bounds.intersects(quad.transform(Box::of(quad.size)))) {
            visible.push_back(quad);
        }
    }

    Size target() const { return bounds.size(); }
    const std::vector<Quad>& quads() const { return visible; }

private:
    Box bounds;
    std::vector<Quad> visible;
};

/// Draws with OpenGL ES 2.0. Neighbouring quads that share texture and blend go out in one call.
class Renderer {
public:
    struct Statistics {
        int passes = 0;
        int drawCalls = 0;
        int quads = 0;
    };

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Forgets all it had in a GL context that is gone. Shaders and state are made anew in the current one.
    void contextReplaced();
    /// Tells GL contexts apart.
    unsigned context() const { return contextNumber; }

    void drawScreen(const DrawList& list, const Viewport& viewport);
    /// Draws over what `target` holds, or over nothing if `wipe` is set.
    void drawInto(Texture& target, const DrawList& list, bool wipe);

    Bitmap readScreen(Size frame);
    Bitmap read(Texture& target);

    /// Counted since the start.
    const Statistics& statistics() const { return counted; }

private:
    friend class Texture;

    struct Vertex {
        Vec2 position;
        Vec2 texel;
        Pixel tint;
    };

    /// What the quads of one draw call share.
    struct Material {
        Texture* texture = nullptr;
        Blend blend = Blend::over;
        bool covers = false;  ///< Needs no blending.
        bool shrunk = false;  ///< Drawn so small that it needs mipmaps.

        bool operator==(const Material&) const = default;
    };

    /// A part of a quad, in shares of its picture's pixels.
    struct Piece {
        Material material;
        Transform toTarget;
        Box shares;
        Pixel tint;
    };

    static void release(Texture& texture);

    void prepareContext();
    void upload(Texture& texture);
    void bindTarget(Texture* target);
    void draw(const DrawList& list, const Box& area);
    std::vector<Piece> cutUp(const DrawList& list, float pixelsPerPoint);
    Material materialOf(const Quad& quad, float pixels) const;
    void append(const Piece& piece, Size target);
    void flush(const Material& material);

    unsigned contextNumber = 1;
    unsigned program = 0;
    unsigned framebuffer = 0;
    bool anySizeMipmaps = false;
    std::vector<Vertex> vertices;
    Statistics counted;
    WorkerPool decoders;
};

Renderer& renderer();

}  // namespace engine
