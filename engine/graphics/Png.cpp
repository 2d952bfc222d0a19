/*
 * Reads PNG files into premultiplied bitmaps with the bottom row first, measures them by their
 * header, and writes bitmaps out. A Reader serves one file: measure and read both begin with
 * readHeader, and their reading steps run inside guarded, which turns the library's errors into
 * exceptions.
 */
#include "engine/graphics/Png.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <stdexcept>

#include "engine/core/Ref.h"
#include "engine/graphics/PictureDensity.h"

namespace engine::png {
namespace {

class Reader {
public:
    explicit Reader(const std::filesystem::path& path) : file(std::fopen(path.c_str(), "rb")) {
        if (!file) throw std::runtime_error("it cannot be opened");
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, fail, [](png_structp, png_const_charp) {});
        info = png_create_info_struct(png);
    }
    ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
    // The library keeps this object's address for fail, so the object must not be copied or moved.
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    Size measure() {
        readHeader();
        const png_uint_32 perMetre = png_get_pixels_per_meter(png, info);
        // A file that states no density in metres counts as one pixel a point. At 7680 pixels a
        // metre the density is 2, so 1536 pixels measure 768 points.
        const double density = perMetre == 0 ? 1 : static_cast<double>(perMetre) / pointsPerMetre;
        return {static_cast<float>(width() / density), static_cast<float>(height() / density)};
    }

    Bitmap read() {
        readHeader();
        Bitmap bitmap(width(), height());
        std::vector<png_bytep> rows;
        // The file's top row comes first, so the row pointers run from the bitmap's last row down
        // to its first.
        for (int y = bitmap.height; y-- > 0;) rows.push_back(&bitmap.at(0, y).red);
        guarded([&] {
            // Palettes, greys, 16-bit channels and missing alpha are all converted, so that a row
            // has the four bytes a pixel that Bitmap made room for.
            png_set_expand(png);
            png_set_strip_16(png);
            png_set_gray_to_rgb(png);
            png_set_add_alpha(png, opaque, PNG_FILLER_AFTER);
            png_set_interlace_handling(png);
            png_read_update_info(png, info);
            png_read_image(png, rows.data());
        });
        for (Pixel& pixel : bitmap.pixels) {
            // Opaque pixels would come out of the multiplication unchanged, so they are skipped.
            if (pixel.alpha != opaque) pixel = Pixel::of({pixel.red, pixel.green, pixel.blue}, pixel.alpha);
        }
        return bitmap;
    }

private:
    int width() const { return static_cast<int>(png_get_image_width(png, info)); }
    int height() const { return static_cast<int>(png_get_image_height(png, info)); }

    void readHeader() {
        guarded([this] {
            png_init_io(png, file.get());
            // Set before the header is read, so that an oversized picture fails there, before
            // memory is taken for its pixels.
            png_set_user_limits(png, Bitmap::largestSide, Bitmap::largestSide);
            png_read_info(png, info);
        });
    }

    // The library reports errors by a long jump, so `steps` must own nothing.
    void guarded(const auto& steps) {
        // The first pass gets 0 and goes on; after an error, fail jumps back here with 1.
        if (setjmp(png_jmpbuf(png)) != 0) throw std::runtime_error(problem);
        steps();
    }

    // The library does not expect this to return, hence the jump. The message is copied first, to
    // outlast it.
    static void fail(png_structp png, png_const_charp message) {
        static_cast<Reader*>(png_get_error_ptr(png))->problem = message;
        png_longjmp(png, 1);
    }

    Owned<std::FILE, std::fclose> file;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string problem;
};

}  // namespace

Size measure(const std::filesystem::path& file) {
    return Reader(file).measure();
}

Bitmap read(const std::filesystem::path& file) {
    return Reader(file).read();
}

void write(const std::filesystem::path& file, const Bitmap& bitmap) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = bitmap.width;
    image.height = bitmap.height;
    image.format = PNG_FORMAT_RGBA;
    // A negative stride tells the library that the bottom row comes first in memory. A width of
    // 100 gives -400.
    const png_int_32 bottomUp = -bitmap.width * static_cast<int>(sizeof(Pixel));
    if (!png_image_write_to_file(&image, file.c_str(), 0, bitmap.pixels.data(), bottomUp, nullptr)) {
        throw std::runtime_error("cannot write " + file.string() + ": " + image.message);
    }
}

}  // namespace engine::png
