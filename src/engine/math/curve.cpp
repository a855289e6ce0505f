/*
 * Interpolates through points with one cubic piece between neighbors. The constructor leaves x
 * strictly increasing, and both the search and the divisions by `span.x` rely on that.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace pitchmoor {
namespace {

float XOf(Vec2 point) {
    return point.x;
}

}  // namespace

Curve::Curve(std::vector<Vec2> points) : _points(std::move(points)) {
    // Being stable, the sort lets the first given of several points with the same x survive.
    std::ranges::stable_sort(_points, {}, XOf);
    _points.erase(std::ranges::unique(_points, {}, XOf).begin(), _points.end());
}

float Curve::Evaluate(float x) const {
    if (_points.empty()) return 0;
    // Written as a negation so that NaN ends here too. Past both end tests x lies strictly between
    // two points, so `next - 1` and `next` are valid.
    if (!(x > _points.front().x)) return _points.front().y;
    if (x >= _points.back().x) return _points.back().y;

    // A cubic Hermite segment between the two points around x.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(_points, x, {}, XOf) - _points.begin());
    const Vec2 from = _points[next - 1];
    const Vec2 span = _points[next] - from;
    const float t = (x - from.x) / span.x;
    const float bend = (1 - t) * (SlopeAt(next - 1) * span.x - span.y) - t * (SlopeAt(next) * span.x - span.y);
    return from.y + span.y * t + t * (1 - t) * bend;
}

float Curve::SlopeAt(std::size_t point) const {
    const auto secant = [this](std::size_t from) {
        const Vec2 span = _points[from + 1] - _points[from];
        return span.y / span.x;
    };
    if (point == 0) return secant(0);
    if (point + 1 == _points.size()) return secant(point - 1);

    // The harmonic mean of the two sides keeps the curve between its points.
    const float before = secant(point - 1);
    const float after = secant(point);
    // Slopes 1 and 3 give 1.5; opposite signs give 0, a level peak or hollow.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace pitchmoor
