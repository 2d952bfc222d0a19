#include "engine/graphics/Renderer.h"

#include <GLES2/gl2.h>

#include <array>
#include <cstring>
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
// Larger pictures are only ever small for a moment, while they pop in; mipmaps would cost a frame.
constexpr int mostMipmappedPixels = 1'000'000;
// In square points. Smaller pictures are cheaper to draw than to cut up.
constexpr float smallestCutArea = 128 * 128;
constexpr Box whole{0, 0, 1, 1};

bool hidesWhereSolid(const Quad& quad) {
    return quad.opacity == opaque && quad.blend == Blend::over;
}

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint buildProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, vertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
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
    return program;
}

bool hasExtension(const char* name) {
    const auto* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return all && std::strstr(all, name);
}

void clear(float alpha) {
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

Bitmap readPixels(int width, int height) {
    Bitmap bitmap(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

}  // namespace

Renderer::Renderer() : decoders(std::clamp(std::thread::hardware_concurrency(), 1U, 6U)) {}

Renderer::~Renderer() {
    if (program == 0) return;
    glDeleteProgram(program);
    glDeleteFramebuffers(1, &framebuffer);
}

void Renderer::contextReplaced() {
    ++contextNumber;
    program = 0;
}

void Renderer::prepareContext() {
    if (program != 0) return;
    program = buildProgram();
    glGenFramebuffers(1, &framebuffer);
    anySizeMipmaps = hasExtension("GL_OES_texture_npot");
    glUseProgram(program);
    glDisable(GL_DITHER);
    for (const GLuint attribute : {positionAttribute, texelAttribute, tintAttribute}) {
        glEnableVertexAttribArray(attribute);
    }
}

void Renderer::upload(Texture& texture) {
    if (texture.isUploaded()) return;
    Bitmap bitmap = texture.takePixels();
    texture.upload = {contextNumber, 0, bitmap.width, bitmap.height, bitmap.part, std::move(bitmap.coverage)};
    if (bitmap.pixels.empty()) return;
    glGenTextures(1, &texture.upload.id);
    glBindTexture(GL_TEXTURE_2D, texture.upload.id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
}

void Renderer::release(Texture& texture) {
    glDeleteTextures(1, &texture.upload.id);
}

void Renderer::bindTarget(Texture* target) {
    prepareContext();
    glBindFramebuffer(GL_FRAMEBUFFER, target ? framebuffer : 0);
    if (!target) return;
    upload(*target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->upload.id, 0);
}

void Renderer::drawScreen(const DrawList& list, const Viewport& viewport) {
    // What this frame shows is decoded first, side by side; then what later frames will want.
    for (const Quad& quad : list.quads()) quad.texture->prefetch(decoders);
    textures().prefetch(decoders);

    bindTarget(nullptr);
    clear(1);
    draw(list, viewport.area());
}

void Renderer::drawInto(Texture& target, const DrawList& list, bool wipe) {
    bindTarget(&target);
    if (wipe) clear(0);
    target.upload.hasMipmaps = false;
    draw(list, {0, 0, static_cast<float>(target.upload.width), static_cast<float>(target.upload.height)});
}

Bitmap Renderer::readScreen(Size frame) {
    bindTarget(nullptr);
    return readPixels(static_cast<int>(frame.width), static_cast<int>(frame.height));
}

Bitmap Renderer::read(Texture& target) {
    bindTarget(&target);
    return readPixels(target.upload.width, target.upload.height);
}

void Renderer::draw(const DrawList& list, const Box& area) {
    ++counted.passes;
    glViewport(static_cast<int>(area.left), static_cast<int>(area.bottom),
               static_cast<int>(area.size().width), static_cast<int>(area.size().height));
    Material current;
    for (const Piece& piece : cutUp(list, area.size().width / list.target().width)) {
        if (piece.material != current) flush(std::exchange(current, piece.material));
        append(piece, list.target());
    }
    flush(current);
    counted.quads += static_cast<int>(list.quads().size());
}

std::vector<Renderer::Piece> Renderer::cutUp(const DrawList& list, float pixelsPerPoint) {
    std::vector<Piece> pieces;
    Occlusion occlusion(list.target());
    for (auto quad = list.quads().rbegin(); quad != list.quads().rend(); ++quad) {
        upload(*quad->texture);
        const Texture::Upload& picture = quad->texture->upload;
        if (picture.id == 0) continue;

        const Vec2 size = quad->size.corner();
        const Transform toTarget =
            quad->transform * Transform::place(Vec2{picture.part.left, picture.part.bottom} * size, {},
                                               picture.part.size().corner() * size, 0);
        const float area = std::abs(toTarget.areaScale());
        Piece piece{materialOf(*quad, area * pixelsPerPoint * pixelsPerPoint), toTarget, whole,
                    Pixel::of(quad->colour, quad->opacity)};
        const bool upright = toTarget.xAxis.y == 0 && toTarget.yAxis.x == 0;
        if (!upright || area < smallestCutArea || piece.material.shrunk || !picture.coverage.isKnown()) {
            pieces.push_back(piece);
            continue;
        }
        for (const Box& shares :
             occlusion.visiblePieces(picture.coverage, toTarget, hidesWhereSolid(*quad))) {
            piece.shares = shares;
            pieces.push_back(piece);
        }
    }
    std::reverse(pieces.begin(), pieces.end());
    return pieces;
}

Renderer::Material Renderer::materialOf(const Quad& quad, float pixels) const {
    const Texture::Upload& picture = quad.texture->upload;
    const int texels = picture.width * picture.height;
    return {
        .texture = quad.texture,
        .blend = quad.blend,
        .covers = hidesWhereSolid(quad) && picture.coverage.isKnown() &&
                  picture.coverage.within(whole) == Coverage::Kind::solid,
        .shrunk = anySizeMipmaps && texels <= mostMipmappedPixels &&
                  static_cast<float>(texels) > pixels * shrunkRatio * shrunkRatio,
    };
}

void Renderer::append(const Piece& piece, Size target) {
    const Vec2 toClipSpace{2 / target.width, 2 / target.height};
    const auto& [left, bottom, right, top] = piece.shares;
    for (const Vec2 corner :
         {Vec2{left, bottom}, {right, bottom}, {left, top}, {left, top}, {right, bottom}, {right, top}}) {
        vertices.push_back({piece.toTarget(corner) * toClipSpace - Vec2{1, 1}, corner, piece.tint});
    }
}

void Renderer::flush(const Material& material) {
    if (vertices.empty()) return;
    Texture::Upload& picture = material.texture->upload;
    glBindTexture(GL_TEXTURE_2D, picture.id);
    if (material.shrunk && !std::exchange(picture.hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    material.shrunk ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);

    if (material.covers) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(material.blend == Blend::erase ? GL_ZERO : GL_ONE,
                    material.blend == Blend::add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    }

    const Vertex& first = vertices.front();
    glVertexAttribPointer(positionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(texelAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texel);
    glVertexAttribPointer(tintAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.tint);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++counted.drawCalls;
    vertices.clear();
}

}  // namespace engine
