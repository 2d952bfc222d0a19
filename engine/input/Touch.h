#pragma once

#include <span>

#include "engine/core/Geometry.h"

namespace engine {

enum class TouchPhase { began, moved, ended, cancelled };

/// One finger, in design points.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previous = {};  ///< Where it was at its last event; the dispatcher fills this in.
};

/// The fingers of one event; never empty.
using Touches = std::span<const Touch>;

}  // namespace engine
