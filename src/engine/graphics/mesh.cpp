/*
 * Turns outlines and paths into triangles whose outermost vertices are clear, so that edges fade
 * out. Both builders first drop repeated points, because an edge without length has no normal, and
 * then move each point along its miter. Fill makes a fan around the mean point and a rim of quads;
 * Stroke makes three bands side by side. Too few distinct points leave the mesh empty.
 */
#include "engine/graphics/mesh.h"

#include <algorithm>

namespace pitchmoor {
namespace {

constexpr float kHalfRim = 0.5f;
constexpr float kSamePointDistance = 0.01f;
constexpr float kMiterLimit = 3;

std::vector<Vertex> WithoutRepeats(std::span<const Vertex> points, bool closed) {
    const auto same = [](const Vertex& a, const Vertex& b) {
        return Distance(a.position, b.position) < kSamePointDistance;
    };
    std::vector<Vertex> distinct(points.begin(), points.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end(), same), distinct.end());
    // A closed outline may repeat its first point at the end; the closing edge would then have no
    // length.
    if (closed && distinct.size() > 1 && same(distinct.front(), distinct.back())) distinct.pop_back();
    return distinct;
}

Vec2 NormalOf(Vec2 from, Vec2 to) {
    const Vec2 along = Normalized(to - from);
    return {along.y, -along.x};
}

/// How far a point moves when both of its edges move one pixel to the left, as seen with y down.
Vec2 MiterAt(const std::vector<Vertex>& points, int index, bool closed) {
    const int count = static_cast<int>(points.size());
    const Vec2 before = NormalOf(points[(index + count - 1) % count].position, points[index].position);
    const Vec2 after = NormalOf(points[index].position, points[(index + 1) % count].position);
    // The end of an open path has only one edge, so the normal that wrapped around to the other
    // end is ignored.
    if (!closed && index == 0) return after;
    if (!closed && index == count - 1) return before;
    const Vec2 mean = (before + after) / 2.0f;
    // For a right-angled corner the normals (0, -1) and (1, 0) have the mean (0.5, -0.5), whose
    // squared length is 0.5, so the miter is (1, -1) and moves both edges by one pixel. The 1e-4
    // prevents a division by zero where the path doubles back, and the limit keeps sharp corners
    // from growing spikes.
    return ClampLength(mean / std::max(SquaredLength(mean), 1e-4f), kMiterLimit);
}

MeshVertex MeanOf(const std::vector<Vertex>& points) {
    const float share = 1.0f / static_cast<float>(points.size());
    MeshVertex mean{{0, 0}, Color::Clear()};
    for (const auto& [position, color] : points) {
        mean.position += position * share;
        mean.color = {mean.color.r + color.r * share, mean.color.g + color.g * share, mean.color.b + color.b * share,
                      mean.color.a + color.a * share};
    }
    const auto likeFirst = [&](const Vertex& point) { return point.color == points.front().color; };
    // Adding up the shares can round, so an outline of a single colour gets exactly that colour
    // back at its centre.
    if (std::ranges::all_of(points, likeFirst)) mean.color = points.front().color;
    return mean;
}

bool IsClockwise(const std::vector<Vertex>& points, Vec2 center) {
    float area = 0;
    for (std::size_t index = 0; index < points.size(); ++index) {
        area += Cross(points[index].position - center, points[(index + 1) % points.size()].position - center);
    }
    return area > 0;
}

void AddQuad(std::vector<int>& indices, int a, int b, int c, int d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

}  // namespace

void Mesh::Fill(std::span<const Vertex> outline) {
    vertices.clear();
    indices.clear();
    const std::vector<Vertex> points = WithoutRepeats(outline, true);
    const int count = static_cast<int>(points.size());
    if (count < 3) return;

    const MeshVertex center = MeanOf(points);
    // MiterAt points to the left of the direction of travel, which is outwards only when the
    // outline runs clockwise.
    const float outwards = IsClockwise(points, center.position) ? kHalfRim : -kHalfRim;
    for (int index = 0; index < count; ++index) {
        const auto& [position, color] = points[index];
        const Vec2 rim = MiterAt(points, index, true) * outwards;
        vertices.push_back({position - rim, color});
        vertices.push_back({position + rim, color.WithAlpha(0)});

        // Point i owns the vertices 2i (inner) and 2i + 1 (clear), and the centre is added last,
        // at 2 * count. With four points the centre is 8, and the last point's neighbour wraps
        // round to 0.
        const int inner = 2 * index;
        const int nextInner = 2 * ((index + 1) % count);
        indices.insert(indices.end(), {2 * count, inner, nextInner});
        AddQuad(indices, inner, inner + 1, nextInner + 1, nextInner);
    }
    vertices.push_back(center);
}

void Mesh::Stroke(std::span<const Vertex> path, float width, bool closed) {
    vertices.clear();
    indices.clear();
    const std::vector<Vertex> points = WithoutRepeats(path, closed);
    const int count = static_cast<int>(points.size());
    if (count < 2) return;
    // Two points make a single segment, which closing would only run back over, so it is drawn as
    // an open line.
    closed = closed && count > 2;

    // A line thinner than a pixel is drawn one pixel wide, and fainter.
    const float core = std::max(0.0f, width / 2 - kHalfRim);
    // A width of 3 gives a core of 1 and an edge of 2, so the fade is centred on the true half
    // width of 1.5. Any width up to 1 gives 0 and 1, and the alpha of the solid colour makes the
    // difference.
    const float edge = core + 2 * kHalfRim;
    for (int index = 0; index < count; ++index) {
        const auto& [position, color] = points[index];
        const Color solid = color.WithAlpha(color.a * std::min(width, 1.0f));
        const Vec2 miter = MiterAt(points, index, closed);
        const float capSide = closed ? 0.0f : index == 0 ? -kHalfRim : index == count - 1 ? kHalfRim : 0.0f;
        // The miter turned by a quarter points along the path. At an end, the clear vertices move
        // half a pixel outwards and the solid ones half a pixel inwards, so the end fades like the
        // sides.
        const Vec2 cap = Vec2(-miter.y, miter.x) * capSide;
        vertices.insert(vertices.end(), {{position + cap + miter * edge, color.WithAlpha(0)},
                                         {position - cap + miter * core, solid},
                                         {position - cap - miter * core, solid},
                                         {position + cap - miter * edge, color.WithAlpha(0)}});

        const int first = 4 * index;
        if (capSide != 0) AddQuad(indices, first, first + 1, first + 2, first + 3);
        // The last point of an open path has no next point to connect to.
        if (capSide > 0) break;
        const int next = 4 * ((index + 1) % count);
        for (int band = 0; band < 3; ++band) {
            AddQuad(indices, first + band, first + band + 1, next + band + 1, next + band);
        }
    }
}

}  // namespace pitchmoor
