#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/graphics/Colour.h"
#include "engine/graphics/Coverage.h"

namespace engine {

/// Colour already multiplied by alpha.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    static constexpr Pixel of(Colour colour, unsigned alpha) {
        const auto scaled = [alpha](unsigned value) {
            return static_cast<std::uint8_t>((value * alpha + 127) / 255);
        };
        return {scaled(colour.red), scaled(colour.green), scaled(colour.blue),
                static_cast<std::uint8_t>(alpha)};
    }
    constexpr bool operator==(const Pixel&) const = default;
};

/// Rows of pixels, the bottom one first.
struct Bitmap {
    /// The most pixels a side that every GL we draw with can take.
    static constexpr int largestSide = 4096;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Cuts a wide transparent margin off, which would cost memory and drawing time.
    void trim();

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    Box part{0, 0, 1, 1};  ///< The share of the whole picture that these pixels cover.
    Coverage coverage;     ///< Of these pixels, if it has been mapped.
};

}  // namespace engine
