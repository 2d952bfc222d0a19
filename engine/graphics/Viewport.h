#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Geometry.h"

namespace engine {

/// Shows all of the design space on a surface of any shape, centred between black bars.
struct Viewport {
    Size frame;   ///< The surface, in pixels.
    Size design;  ///< In points.

    /// The pixels that the design space covers, counted from the bottom left.
    Box area() const {
        const float scale = std::min(frame.width / design.width, frame.height / design.height);
        const float width = std::max(1.0f, std::round(design.width * scale));
        const float height = std::max(1.0f, std::round(design.height * scale));
        const float left = std::floor((frame.width - width) / 2);
        const float bottom = std::floor((frame.height - height) / 2);
        return {left, bottom, left + width, bottom + height};
    }

    /// The design point under a pixel counted from the surface's top left.
    Vec2 toDesign(Vec2 pixel) const {
        const Box box = area();
        return {(pixel.x - box.left) * design.width / box.size().width,
                (frame.height - pixel.y - box.bottom) * design.height / box.size().height};
    }
};

}  // namespace engine
