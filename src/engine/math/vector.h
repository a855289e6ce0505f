#pragma once

#include <cmath>

#include <glm/ext/vector_float2.hpp>

#include "engine/math/scalar.h"

namespace pitchmoor {

/// Give it a value: a default-constructed one is not zero.
using Vec2 = glm::vec2;

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float SquaredLength(Vec2 v) {
    return Dot(v, v);
}
inline float Length(Vec2 v) {
    return std::sqrt(SquaredLength(v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}
/// Zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2(0);
}
inline Vec2 ClampLength(Vec2 v, float maxLength) {
    return SquaredLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}
/// `t` is clamped to 0..1.
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
    return Distance(from, to) <= maxDistance ? to : from + Normalized(to - from) * maxDistance;
}
/// Counter-clockwise.
inline Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const float sine = std::sin(degrees * kRadiansPerDegree);
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}
/// Degrees from one direction to the other, counter-clockwise positive.
inline float AngleBetween(Vec2 from, Vec2 to) {
    return std::atan2(Cross(from, to), Dot(from, to)) / kRadiansPerDegree;
}
/// The rotation that turns (0, 1) into this direction.
inline float RotationFromUp(Vec2 direction) {
    return std::atan2(-direction.x, direction.y) / kRadiansPerDegree;
}

/// An upright rectangle from its corner with the lowest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    Rect Intersection(const Rect& other) const {
        const float left = std::fmax(x, other.x);
        const float top = std::fmax(y, other.y);
        return {left, top, std::fmin(Max().x, other.Max().x) - left, std::fmin(Max().y, other.Max().y) - top};
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace pitchmoor
