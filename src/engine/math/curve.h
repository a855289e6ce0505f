#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/vector.h"

namespace pitchmoor {

/// An authored function through (x, y) points. It is smooth, never overshoots a point, and is level beyond its ends.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Vec2> points) : Curve(std::vector<Vec2>(points)) {}
    explicit Curve(std::vector<Vec2> points);

    /// 0 for a curve without points.
    float Evaluate(float x) const;
    float operator()(float x) const { return Evaluate(x); }

    const std::vector<Vec2>& GetPoints() const { return _points; }

private:
    float SlopeAt(std::size_t point) const;

    std::vector<Vec2> _points;
};

}  // namespace pitchmoor
