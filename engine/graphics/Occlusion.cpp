#include "engine/graphics/Occlusion.h"

#include <algorithm>

namespace engine {
namespace {

// What one column, or one row, of the target shows of a picture.
struct Slice {
    int index = 0;
    float from = 0;  // Shares of the picture.
    float to = 0;
    bool whole = false;  // The picture spans it.
};

// In the picture's own order, which is the reverse of the target's if it is mirrored.
std::vector<Slice> slices(float origin, float length, float cell, int count) {
    std::vector<Slice> met;
    const auto shareAt = [=](int line) { return (static_cast<float>(line) * cell - origin) / length; };
    for (int index = 0; index < count; ++index) {
        const auto [from, to] = std::minmax({shareAt(index), shareAt(index + 1)});
        if (to > 0 && from < 1) {
            met.push_back({index, std::max(from, 0.0f), std::min(to, 1.0f), from >= 0 && to <= 1});
        }
    }
    if (length < 0) std::reverse(met.begin(), met.end());
    return met;
}

// Fewer, larger pieces are cheaper, so a run joins the one under it where they are equally wide.
void addRun(std::vector<Box>& pieces, const Box& run) {
    const auto under = std::find_if(pieces.rbegin(), pieces.rend(), [&run](const Box& piece) {
        return piece.top == run.bottom && piece.left == run.left && piece.right == run.right;
    });
    if (under == pieces.rend()) {
        pieces.push_back(run);
    } else {
        under->top = run.top;
    }
}

}  // namespace

std::vector<Box> Occlusion::visiblePieces(const Coverage& coverage, const Transform& toTarget, bool hides) {
    const std::vector<Slice> across = slices(toTarget.origin.x, toTarget.xAxis.x, cell.width, columns);
    std::vector<Box> pieces;
    for (const Slice& row : slices(toTarget.origin.y, toTarget.yAxis.y, cell.height, rows)) {
        std::optional<Box> run;
        for (const Slice& column : across) {
            const Box shares{column.from, row.from, column.to, row.to};
            auto isHidden = hidden[row.index * columns + column.index];
            const Coverage::Kind kind = isHidden ? Coverage::Kind::clear : coverage.within(shares);
            if (kind == Coverage::Kind::solid && hides && row.whole && column.whole) isHidden = true;

            if (kind != Coverage::Kind::clear) {
                run = Box{run.value_or(shares).left, shares.bottom, shares.right, shares.top};
            } else if (run) {
                addRun(pieces, *run);
                run.reset();
            }
        }
        if (run) addRun(pieces, *run);
    }
    return pieces;
}

}  // namespace engine
