/*
 * Draws lists of textured quads with OpenGL ES 2.0, to the screen or into a texture. Either way
 * cutUp uploads the textures, picks a level of detail for each quad and leaves out hidden parts;
 * draw then turns the pieces into triangles, which flush sends off in batches. Call cutUp before
 * binding the target, because making a smaller level binds a framebuffer and draws as well. Names
 * of GL objects hold for one context, and contextReplaced forgets the renderer's own.
 */
#include "engine/graphics/Renderer.h"

#include <GLES2/gl2.h>

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/graphics/Occlusion.h"
#include "engine/graphics/TextureCache.h"

namespace engine {
namespace {

enum Attribute : GLuint { positionAttribute, texelAttribute, tintAttribute };

constexpr const char* vertexShader = R"(
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 tint;
    varying vec2 atTexel;
    varying vec4 withTint;
    void main() {
        gl_Position = vec4(position, 0.0, 1.0);
        atTexel = texel;
        withTint = tint;
    })";

constexpr const char* fragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 atTexel;
    varying vec4 withTint;
    void main() { gl_FragColor = texture2D(picture, atTexel) * withTint; })";

// Past this many texels a pixel, plain filtering skips enough of them to make outlines crawl.
constexpr float shrunkRatio = 2.7f;
// The full picture and up to three halvings, the last an eighth as wide and high.
constexpr std::size_t mostLevels = 4;
// In square points. Smaller pictures are cheaper to draw than to cut up.
constexpr float smallestCutArea = 128 * 128;
constexpr Box whole{0, 0, 1, 1};

// A compile error is not checked here: it makes the link fail, which startProgram logs. Deleting
// the shader only marks it, and it lives on while attached to the program.
void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

// Builds the one program, and sets all the state that never changes.
GLuint startProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, vertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
    // Locations take effect at the link, so they are set before it. flush relies on these numbers.
    glBindAttribLocation(program, positionAttribute, "position");
    glBindAttribLocation(program, texelAttribute, "texel");
    glBindAttribLocation(program, tintAttribute, "tint");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        std::array<char, 512> problem{};
        glGetProgramInfoLog(program, problem.size(), nullptr, problem.data());
        logError("cannot build the shaders: %s", problem.data());
    }
    glUseProgram(program);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    for (const GLuint attribute : {positionAttribute, texelAttribute, tintAttribute})
        glEnableVertexAttribArray(attribute);
    return program;
}

// By the names that Mesa gives its software rasterisers.
bool isSoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString can return null, from which a string_view must not be made.
    const std::string_view renderer = name ? name : "";
    return renderer.find("llvmpipe") != std::string_view::npos ||
           renderer.find("softpipe") != std::string_view::npos;
}

void bindScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void clear(float alpha) {
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

// GL also delivers the bottom row first, so the rows land in a Bitmap's order without flipping.
Bitmap readPixels(int width, int height) {
    Bitmap bitmap(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

}  // namespace

// The hardware count is 0 where it is unknown, which still gives one thread.
Renderer::Renderer() : decoders(std::clamp(std::thread::hardware_concurrency(), 1U, 6U)) {}

Renderer::~Renderer() {
    if (program == 0) return;
    glDeleteProgram(program);
    // GL ignores the name 0, so it does not matter if no framebuffer was made.
    glDeleteFramebuffers(1, &framebuffer);
}

// The old names mean nothing in the new context and could match new objects there, so they are
// dropped without being deleted. Zero makes draw and bindTarget create theirs again. Each upload
// notes the context number it was made under.
void Renderer::contextReplaced() {
    ++contextNumber;
    program = 0;
    framebuffer = 0;
}

Texture::Level Renderer::createLevel(int width, int height, const Pixel* pixels) {
    Texture::Level level{0, width, height};
    glGenTextures(1, &level.id);
    glBindTexture(GL_TEXTURE_2D, level.id);
    // ES 2.0 requires clamping for sizes that are not powers of two. The default minifying filter
    // expects mipmaps, without which the texture would count as incomplete. Null pixels reserve
    // the storage and leave its contents undefined.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return level;
}

void Renderer::release(Texture& texture, std::size_t levelsKept) {
    for (auto& levels = texture.upload.levels; levels.size() > levelsKept; levels.pop_back()) {
        glDeleteTextures(1, &levels.back().id);
    }
}

void Renderer::upload(Texture& texture) const {
    if (texture.isUploaded()) return;
    Bitmap bitmap = texture.takePixels();
    texture.upload = {contextNumber, {}, bitmap.part, std::move(bitmap.coverage)};
    // An empty picture is recorded as uploaded but has no levels, which cutUp takes as nothing to
    // draw.
    if (bitmap.pixels.empty()) return;
    texture.upload.levels.push_back(createLevel(bitmap.width, bitmap.height, bitmap.pixels.data()));
}

// ES 2.0 has no mipmaps for pictures of just any size, so one that is shown small is halved by drawing it.
std::size_t Renderer::levelFor(Texture& texture, float screenPixels) {
    // Compares areas, hence the squared ratio. A picture of 1024 x 1024 shown on 100 x 100 pixels
    // may have 72,900 texels: levels 0 and 1 have more, and level 2, with 256 x 256 = 65,536, is
    // chosen. Levels made on the way are kept for later calls.
    std::vector<Texture::Level>& levels = texture.upload.levels;
    std::size_t level = 0;
    for (; level + 1 < mostLevels; ++level) {
        // Copied, not referenced, because emplace_back below may move the vector's elements while
        // the id and size are still needed.
        const auto [id, width, height] = levels[level];
        if (static_cast<float>(width * height) <= screenPixels * shrunkRatio * shrunkRatio) break;
        if (level + 1 < levels.size()) continue;
        // Halves are rounded up, so a side of one pixel stays at one. If the new level cannot be
        // drawn into, it is released and the larger one before it serves.
        if (!bindTarget(levels.emplace_back(createLevel((width + 1) / 2, (height + 1) / 2, nullptr)))) {
            release(texture, level + 1);
            break;
        }
        // New storage is undefined and the draw blends, so it must be cleared first. A default
        // Colour is white, which leaves the copied colours as they are.
        clear(0);
        draw({{{id}, {}, whole, Pixel::of({}, opaque)}}, whole.size());
    }
    return level;
}

// One framebuffer serves every texture target by swapping its attachment. On false the caller must
// not draw, since the incomplete framebuffer is still bound.
bool Renderer::bindTarget(const Texture::Level& target) {
    if (framebuffer == 0) {
        glGenFramebuffers(1, &framebuffer);
        // A software renderer keeps megabytes for every pass it has ever had waiting; a GPU would only stall.
        finishesEachPass = isSoftwareRenderer();
    }
    if (finishesEachPass) glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.id, 0);
    if (const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER); status != GL_FRAMEBUFFER_COMPLETE) {
        // Only the first failure is logged, as the same target may fail in each frame.
        if (!std::exchange(incompleteReported, true)) {
            logError("cannot draw into a picture of %d x %d pixels: its framebuffer is incomplete (0x%04X)",
                     target.width, target.height, status);
        }
        return false;
    }
    glViewport(0, 0, target.width, target.height);
    return true;
}

void Renderer::drawScreen(const DrawList& list, const Viewport& viewport) {
    // What this frame shows is decoded side by side. What later frames will want must not hold it up.
    for (const Quad& quad : list.quads()) quad.texture->prefetch(decoders);

    const Box area = viewport.area();
    // The second argument is the screen's pixels per point: an area 1536 wide for a list 768 wide
    // gives 2.
    const std::vector<Piece> pieces = cutUp(list, area.size().width / list.target().width);
    bindScreen();
    glViewport(static_cast<int>(area.left), static_cast<int>(area.bottom),
               static_cast<int>(area.size().width), static_cast<int>(area.size().height));
    // Clearing ignores the viewport, so any border around the area turns black too.
    clear(1);
    draw(pieces, list.target());

    // One a frame, so that no frame has to upload a large picture and first draw it as well.
    if (Texture* fetched = textures().anyFetched()) upload(*fetched);
    textures().prefetch(decoders);
}

void Renderer::drawInto(Texture& target, const DrawList& list, bool wipe) {
    upload(target);
    // Smaller levels would still show the old contents. They are dropped here, and levelFor makes
    // them again when needed.
    release(target, 1);
    const std::vector<Piece> pieces = cutUp(list, 1);
    if (!bindTarget(target.upload.levels.front())) return;
    if (wipe) clear(0);
    draw(pieces, list.target());
}

Bitmap Renderer::readScreen(Size frame) {
    bindScreen();
    return readPixels(static_cast<int>(frame.width), static_cast<int>(frame.height));
}

Bitmap Renderer::read(Texture& target) {
    upload(target);
    const Texture::Level& full = target.upload.levels.front();
    // If the texture cannot be bound as a target, the result is a clear bitmap of the same size.
    return bindTarget(full) ? readPixels(full.width, full.height) : Bitmap(full.width, full.height);
}

std::vector<Renderer::Piece> Renderer::cutUp(const DrawList& list, float pixelsPerPoint) {
    counted.quads += static_cast<int>(list.quads().size());
    std::vector<Piece> pieces;
    Occlusion occlusion(list.target());
    // The list runs from back to front. It is walked in reverse because Occlusion must meet a
    // solid picture before those it covers.
    for (auto quad = list.quads().rbegin(); quad != list.quads().rend(); ++quad) {
        upload(*quad->texture);
        // Bound by reference, so that `levels` shows what levelFor adds below.
        const auto& [context, levels, part, coverage] = quad->texture->upload;
        if (levels.empty()) continue;

        const Vec2 size = quad->size.corner();
        // The pixels may be a trimmed part of the picture, so they are placed where that part
        // lies. With a part from 0.25 to 0.75 across and a quad 200 wide, they start at 50 and are
        // 100 wide.
        const Transform toTarget = quad->transform * Transform::place(Vec2{part.left, part.bottom} * size, {},
                                                                      part.size().corner() * size, 0);
        // A mirrored picture has a negative scale, so the sign is dropped. The area is in square
        // points, and the pixel density therefore counts twice.
        const float area = std::abs(toTarget.areaScale());
        const std::size_t level = levelFor(*quad->texture, area * pixelsPerPoint * pixelsPerPoint);
        Piece piece{{levels[level].id, quad->blend}, toTarget, whole, Pixel::of(quad->colour, quad->opacity)};

        // Occlusion handles only pictures whose sides run along the axes. Turned, small or
        // unmapped ones are drawn whole and hide nothing behind them.
        const bool upright = toTarget.xAxis.y == 0 && toTarget.yAxis.x == 0;
        if (!upright || area < smallestCutArea || !coverage.isKnown()) {
            pieces.push_back(piece);
            continue;
        }
        // A faded, adding or erasing quad lets what is behind it affect the result, so it must not
        // hide anything.
        const bool hides = quad->opacity == opaque && quad->blend == Blend::over;
        for (const Box& shares : occlusion.visiblePieces(coverage, toTarget, hides)) {
            piece.shares = shares;
            pieces.push_back(piece);
        }
    }
    // Blending depends on order, so the pieces go back to running from back to front.
    std::reverse(pieces.begin(), pieces.end());
    return pieces;
}

void Renderer::draw(const std::vector<Piece>& pieces, Size target) {
    // Built at the first draw, and again after the context was replaced, because it needs a
    // current context.
    if (program == 0) program = startProgram();
    ++counted.passes;
    // Clip space runs from -1 to 1. In a target 768 wide, x = 192 becomes 192 * 2 / 768 - 1 =
    // -0.5.
    const Vec2 toClipSpace{2 / target.width, 2 / target.height};
    Material current;
    for (const Piece& piece : pieces) {
        // Neighbours with the same texture and blend share a draw call. Pieces are not sorted to
        // gain more, as that would change what lies on top.
        if (piece.material != current) flush(std::exchange(current, piece.material));
        const auto& [left, bottom, right, top] = piece.shares;
        for (const Vec2 corner :
             {Vec2{left, bottom}, {right, bottom}, {left, top}, {left, top}, {right, bottom}, {right, top}}) {
            vertices.push_back({piece.toTarget(corner) * toClipSpace - Vec2{1, 1}, corner, piece.tint});
        }
    }
    flush(current);
}

void Renderer::flush(const Material& material) {
    // Happens for an empty list, and when the first piece replaces the default material.
    if (vertices.empty()) return;
    glBindTexture(GL_TEXTURE_2D, material.texture);
    glBlendFunc(material.blend == Blend::erase ? GL_ZERO : GL_ONE,
                material.blend == Blend::add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    const Vertex& first = vertices.front();
    // These are addresses in the vector itself, which may have moved since the last batch, so they
    // are set each time. glDrawArrays has read the vertices when it returns, and only then may
    // they be cleared.
    glVertexAttribPointer(positionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(texelAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texel);
    // Normalised, so that the bytes 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(tintAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.tint);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++counted.drawCalls;
    vertices.clear();
}

}  // namespace engine
