/*
 * Sorts a picture into square cells that are clear, solid or mixed, then answers for a box of them
 * without looking at pixels again. The constructor stores running totals of clear and solid cells
 * for each grid corner, and a query compares the difference of four totals with the number of
 * cells in the box.
 */
#include "engine/graphics/Coverage.h"

#include <algorithm>

#include "engine/graphics/Bitmap.h"

namespace engine {
namespace {

constexpr int cellSide = 8;

// ORing the alphas leaves 0 only if each is 0, and ANDing them leaves 255 only if each is 255.
// Cells at the right and top edge may be cut short.
Coverage::Kind kindOfCell(const Bitmap& bitmap, int column, int row) {
    unsigned any = 0;
    unsigned all = opaque;
    for (int y = row * cellSide; y < std::min(bitmap.height, (row + 1) * cellSide); ++y) {
        for (int x = column * cellSide; x < std::min(bitmap.width, (column + 1) * cellSide); ++x) {
            any |= bitmap.at(x, y).alpha;
            all &= bitmap.at(x, y).alpha;
        }
    }
    if (any == 0) return Coverage::Kind::clear;
    return all == opaque ? Coverage::Kind::solid : Coverage::Kind::mixed;
}

}  // namespace

Coverage::Coverage(const Bitmap& bitmap)
    : pixels{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)},
      columns((bitmap.width + cellSide - 1) / cellSide),
      rows((bitmap.height + cellSide - 1) / cellSide),
      sums(columns + 1) {
    // The row of zeros made above stands for the bottom edge, and each row starts with a zero for
    // the left edge, so upTo needs no special case.
    for (int row = 0; row < rows; ++row) {
        Counts inRow;
        sums.emplace_back();
        for (int column = 0; column < columns; ++column) {
            const Kind kind = kindOfCell(bitmap, column, row);
            inRow.clear += kind == Kind::clear;
            inRow.solid += kind == Kind::solid;
            const Counts below = upTo(column + 1, row);
            sums.push_back({below.clear + inRow.clear, below.solid + inRow.solid});
        }
    }
}

Coverage::Kind Coverage::within(const Box& shares) const {
    const auto cellAt = [](float pixel, int count) {
        return std::clamp(static_cast<int>(pixel) / cellSide, 0, count - 1);
    };
    // Filtering reads neighbouring pixels, so the box grows by one on each side. In a picture 64
    // wide, shares 0.25 to 0.5 become pixels 15 to 33, which are columns 1 to 4; right is one past
    // the last.
    const int left = cellAt(shares.left * pixels.width - 1, columns);
    const int right = cellAt(shares.right * pixels.width + 1, columns) + 1;
    const int bottom = cellAt(shares.bottom * pixels.height - 1, rows);
    const int top = cellAt(shares.top * pixels.height + 1, rows) + 1;
    const auto allAre = [&](int Counts::*kind) {
        const auto below = [&](int row) { return upTo(right, row).*kind - upTo(left, row).*kind; };
        return below(top) - below(bottom) == (right - left) * (top - bottom);
    };
    if (allAre(&Counts::clear)) return Kind::clear;
    return allAre(&Counts::solid) ? Kind::solid : Kind::mixed;
}

}  // namespace engine
