/*
 * Builds a transform from placement values, and carries boxes forwards and points backwards
 * through one.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <numbers>

namespace engine {

Transform Transform::place(Vec2 position, Vec2 pivot, Vec2 scale, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    // At 90 degrees this axis points down, (0, -1), and the other, a quarter turn anticlockwise
    // from it, points right, (1, 0).
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : Vec2{std::cos(radians), -std::sin(radians)};
    Transform transform{right * scale.x, Vec2{-right.y, right.x} * scale.y, {}};
    // With scale 2, no turn, pivot (10, 5) and position (100, 50), the origin is (80, 40).
    transform.origin = position - transform.turn(pivot);
    return transform;
}

Box Transform::operator()(const Box& box) const {
    const Vec2 a = (*this)(Vec2{box.left, box.bottom});
    const Vec2 b = (*this)(Vec2{box.right, box.bottom});
    const Vec2 c = (*this)(Vec2{box.left, box.top});
    const Vec2 d = (*this)(Vec2{box.right, box.top});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, bottom, right, top};
}

std::optional<Vec2> Transform::undo(Vec2 point) const {
    const float area = areaScale();
    if (area == 0) return std::nullopt;
    const Vec2 offset = point - origin;
    // Cramer's rule for the two axes.
    return Vec2{(offset.x * yAxis.y - offset.y * yAxis.x) / area,
                (offset.y * xAxis.x - offset.x * xAxis.y) / area};
}

}  // namespace engine
