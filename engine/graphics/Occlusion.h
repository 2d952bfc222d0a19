#pragma once

#include <bitset>
#include <vector>

#include "engine/graphics/Coverage.h"

namespace engine {

/// Spares the pixels that nobody would see: those where a picture is clear, and those behind something solid.
/// A zoomed patient is five screens of layers, and a software renderer pays for every one of them.
class Occlusion {
public:
    explicit Occlusion(Size target) : cell{target.width / columns, target.height / rows} {}

    /// Takes upright pictures from front to back. `toTarget` carries shares of the picture to the target's
    /// points, and the pieces worth drawing come back as shares. One that `hides` counts against later ones.
    std::vector<Box> visiblePieces(const Coverage& coverage, const Transform& toTarget, bool hides);

private:
    static constexpr int columns = 24;
    static constexpr int rows = 32;

    Size cell;
    std::bitset<std::size_t{columns} * rows> hidden;
};

}  // namespace engine
