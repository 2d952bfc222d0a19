#pragma once

#include <cmath>
#include <optional>

namespace engine {

/// A point, an offset or a pair of scale factors. y runs up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Vec2&) const = default;
};

inline float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// Exactly `to` at 1, however far away `from` is.
constexpr Vec2 lerp(Vec2 from, Vec2 to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 corner() const { return {width, height}; }
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

/// An upright box. Its edges belong to it, so even a box of size zero meets one around it.
struct Box {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Box of(Size size) { return {0, 0, size.width, size.height}; }

    constexpr Size size() const { return {right - left, top - bottom}; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
    constexpr bool contains(Vec2 point) const { return intersects({point.x, point.y, point.x, point.y}); }
    constexpr bool intersects(const Box& other) const {
        return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
    }
};

/// Takes the points of one space to another: where its two axes and its origin land.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, turns clockwise and puts the point `pivot` at `position`.
    static Transform place(Vec2 position, Vec2 pivot, Vec2 scale, float degrees);

    constexpr Vec2 turn(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Vec2 operator()(Vec2 point) const { return turn(point) + origin; }
    /// The upright box around the image of a box.
    Box operator()(const Box& box) const;
    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {turn(inner.xAxis), turn(inner.yAxis), (*this)(inner.origin)};
    }

    /// What happens to areas: negative when mirrored, zero when squashed flat.
    constexpr float areaScale() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// The point that lands on `point`; none if the space is squashed flat.
    std::optional<Vec2> undo(Vec2 point) const;
};

}  // namespace engine
