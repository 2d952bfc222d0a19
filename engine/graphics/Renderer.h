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

    static Bitmap readScreen(Size frame);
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
        unsigned texture = 0;
        Blend blend = Blend::over;

        bool operator==(const Material&) const = default;
    };

    /// A part of a quad, in shares of its picture's pixels.
    struct Piece {
        Material material;
        Transform toTarget;
        Box shares;
        Pixel tint;
    };

    static Texture::Level createLevel(int width, int height, const Pixel* pixels);
    static void release(Texture& texture, std::size_t levelsKept);

    void upload(Texture& texture) const;
    std::size_t levelFor(Texture& texture, float screenPixels);
    /// Makes the picture the target of drawing. Returns false, and says so once a run, if GL cannot.
    bool bindTarget(const Texture::Level& target);
    std::vector<Piece> cutUp(const DrawList& list, float pixelsPerPoint);
    void draw(const std::vector<Piece>& pieces, Size target);
    void flush(const Material& material);

    unsigned contextNumber = 1;
    unsigned program = 0;
    unsigned framebuffer = 0;
    bool finishesEachPass = false;  ///< Decided with the framebuffer, once a context.
    bool incompleteReported = false;
    std::vector<Vertex> vertices;
    Statistics counted;
    WorkerPool decoders;
};

Renderer& renderer();

}  // namespace engine
