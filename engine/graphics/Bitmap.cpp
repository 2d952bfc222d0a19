#include "engine/graphics/Bitmap.h"

#include <algorithm>

namespace engine {

void Bitmap::trim() {
    int left = width;
    int right = 0;
    int bottom = height;
    int top = 0;
    for (int y = 0; y < height; ++y) {
        int first = 0;
        int end = width;
        while (first < end && at(first, y).alpha == 0) ++first;
        while (first < end && at(end - 1, y).alpha == 0) --end;
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        bottom = std::min(bottom, y);
        top = y + 1;
    }
    if (left >= right) {
        *this = {};
        return;
    }

    // Filtering fades an edge into the clear pixels beside it, so a few of them stay.
    constexpr int rim = 2;
    left = std::max(0, left - rim);
    bottom = std::max(0, bottom - rim);
    right = std::min(width, right + rim);
    top = std::min(height, top + rim);
    // A thin margin is not worth a copy of the whole picture.
    if (4 * (right - left) * (top - bottom) > 3 * width * height) return;

    Bitmap cut(right - left, top - bottom);
    for (int y = bottom; y < top; ++y) std::copy_n(&at(left, y), cut.width, &cut.at(0, y - bottom));
    const auto share = [](int count, int whole) {
        return static_cast<float>(count) / static_cast<float>(whole);
    };
    cut.part = {share(left, width), share(bottom, height), share(right, width), share(top, height)};
    *this = std::move(cut);
}

}  // namespace engine
