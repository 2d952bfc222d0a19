/*
 * Renders text into a picture with FreeType. typeset() finds the font, print() wraps the text and
 * sizes the page, and Face measures and draws it glyph by glyph. All of this works in pixels, at
 * `density` times the size in points, and only the finished texture's size is turned back into
 * points. On the page, y grows upwards from the bottom row.
 */
#include "engine/graphics/Typesetter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

#include "engine/core/Platform.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

// Pixels per point: text of size 30 is rendered 60 pixels high.
constexpr float density = 2;
constexpr std::size_t mostCharacters = 1000;

class Face {
public:
    Face(const std::filesystem::path& file, float size) {
        FT_Library newLibrary = nullptr;
        if (FT_Init_FreeType(&newLibrary) != 0) throw std::runtime_error("no font engine");
        // Owned from here on, so that the library is closed even if opening the font throws.
        library.reset(newLibrary);
        FT_Face newFace = nullptr;
        if (FT_New_Face(newLibrary, file.c_str(), 0, &newFace) != 0) throw std::runtime_error("not a font");
        face.reset(newFace);
        FT_Set_Pixel_Sizes(newFace, 0, static_cast<FT_UInt>(size * density));
    }

    // FreeType gives these metrics in 64ths of a pixel. Its descender is negative below the
    // baseline, so descent() turns the sign round.
    int lineHeight() const { return static_cast<int>(face->size->metrics.height / 64); }
    int descent() const { return static_cast<int>(-face->size->metrics.descender / 64); }

    int width(std::u32string_view text) const {
        int sum = 0;
        for (const char32_t character : text) sum += advance(load(character, FT_LOAD_DEFAULT));
        return sum;
    }

    void draw(std::u32string_view text, int x, int baseline, Bitmap& page) const {
        for (const char32_t character : text) {
            const FT_GlyphSlotRec& glyph = load(character, FT_LOAD_RENDER);
            for (int row = 0; row < static_cast<int>(glyph.bitmap.rows); ++row) {
                for (int column = 0; column < static_cast<int>(glyph.bitmap.width); ++column) {
                    // Glyph rows run downwards while y grows upwards: with a bitmap_top of 20, row
                    // 0 lands at baseline + 19 and row 1 at baseline + 18.
                    ink(page, x + glyph.bitmap_left + column, baseline + glyph.bitmap_top - 1 - row,
                        glyph.bitmap.buffer[row * glyph.bitmap.pitch + column]);
                }
            }
            x += advance(glyph);
        }
    }

private:
    static int advance(const FT_GlyphSlotRec& glyph) { return static_cast<int>(glyph.advance.x / 64); }

    static void ink(Bitmap& page, int x, int y, std::uint8_t coverage) {
        if (x < 0 || y < 0 || x >= page.width || y >= page.height) return;
        // Keeps the stronger coverage, so that a glyph overlapping its neighbour doesn't rub out
        // the neighbour's edge.
        page.at(x, y) = Pixel::of({}, std::max(coverage, page.at(x, y).alpha));
    }

    // The slot belongs to the face and is overwritten by the next load, so a caller must be done
    // with one character before it loads another.
    const FT_GlyphSlotRec& load(char32_t character, FT_Int32 flags) const {
        const bool known = FT_Get_Char_Index(face.get(), character) != 0;
        FT_Load_Char(face.get(), known ? character : U'?', flags | FT_LOAD_TARGET_LIGHT);
        return *face->glyph;
    }

    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    // Declared after the library and so destroyed before it, because closing the library frees its
    // faces as well.
    Owned<FT_FaceRec, FT_Done_Face> face;
};

// Breaks at the last space that fits, or inside a word that is too long for a line by itself.
std::vector<std::u32string> wrap(const std::u32string& text, const Face& face, int width) {
    std::vector<std::u32string> lines(1);
    for (const char32_t character : text) {
        // The newline opens a line and is then skipped like other control characters, so one at
        // the end of the text leaves an empty last line.
        if (character == U'\n') lines.emplace_back();
        if (character < U' ') continue;
        std::u32string& line = lines.back();
        line += character;
        // A lone character stays however wide it is; breaking there would only leave an empty line
        // above it.
        if (line.size() == 1 || face.width(line) <= width) continue;
        const std::size_t space = line.rfind(U' ');
        const std::size_t end = space == std::u32string::npos ? line.size() - 1 : space;
        // The space at a break is dropped. If the last letter overflows, "ab cd" becomes "ab" and
        // "cd", while "abcd" becomes "abc" and "d".
        std::u32string rest = line.substr(end == space ? end + 1 : end);
        line.resize(end);
        lines.push_back(std::move(rest));
    }
    return lines;
}

Bitmap print(const std::string& text, const Face& face, int fixedWidth) {
    const std::vector<std::u32string> lines = wrap(decodeUtf8(text).substr(0, mostCharacters), face,
                                                   fixedWidth > 0 ? fixedWidth : Bitmap::largestSide);
    int width = fixedWidth;
    // A single character can be wider than the fixed width, and then the page grows to hold it.
    for (const std::u32string& line : lines) width = std::max(width, face.width(line));
    Bitmap page(width, std::min(Bitmap::largestSide, face.lineHeight() * static_cast<int>(lines.size())));
    // Starts one line above the first baseline. With two lines of height 40 and a descent of 10,
    // the page is 80 high and the baselines are at 50 and 10. If the height was capped, the last
    // lines fall below zero, where ink() drops them.
    int baseline = page.height + face.descent();
    for (const std::u32string& line : lines) {
        baseline -= face.lineHeight();
        face.draw(line, (width - face.width(line)) / 2, baseline, page);
    }
    return page;
}

}  // namespace

Ref<Texture> typeset(const std::string& text, const TextStyle& style) {
    const std::string file = style.font + ".font";
    Bitmap page;
    try {
        if (const auto path = findAsset(file)) {
            page = print(text, Face(*path, style.size), static_cast<int>(style.width * density));
        }
    } catch (const std::exception& error) {
        reportDamagedAsset(file, error.what());
    }
    // Taken before trim(), so that it is the size of the whole page.
    const Size size{static_cast<float>(page.width) / density, static_cast<float>(page.height) / density};
    page.trim();
    return std::make_shared<Texture>(file, size, [page = std::move(page)] { return page; });
}

}  // namespace engine
