#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

struct Bitmap;

/// A coarse map of where a picture is clear and where it is solid.
class Coverage {
public:
    enum class Kind { clear, mixed, solid };

    Coverage() = default;
    explicit Coverage(const Bitmap& bitmap);

    bool isKnown() const { return !sums.empty(); }
    /// What filtering can reach from within a box, given in shares of the picture. In doubt it is mixed.
    Kind within(const Box& shares) const;

private:
    struct Counts {
        int clear = 0;
        int solid = 0;
    };

    const Counts& upTo(int column, int row) const { return sums[row * (columns + 1) + column]; }

    Size pixels;
    int columns = 0;
    int rows = 0;
    std::vector<Counts> sums;  ///< For each corner of the grid, the cells below it and to its left.
};

}  // namespace engine
