#pragma once

#include <cstdint>

namespace engine {

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    constexpr bool operator==(const Colour&) const = default;
};

inline constexpr int opaque = 255;

/// How a premultiplied picture joins what is under it; in GL's terms, source and destination factor.
enum class Blend {
    over,   ///< ONE, ONE_MINUS_SRC_ALPHA
    add,    ///< ONE, ONE
    erase,  ///< ZERO, ONE_MINUS_SRC_ALPHA
};

}  // namespace engine
