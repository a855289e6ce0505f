/*
 * Turns painter calls into meshes for a render target. Rectangles, pictures and text are placed on
 * the screen as a Frame, skipped if they cannot show, and snapped to pixels when upright; polygons
 * and paths are only transformed. Each shape is then traced into _outline, meshed in _mesh and
 * passed on by Submit. Both buffers are shared and overwritten by the next shape, so a shape must
 * be submitted before another begins.
 */
#include "engine/graphics/mesh_painter.h"

#include <algorithm>

namespace pitchmoor {
namespace {

constexpr float kUprightTolerance = 1e-5f;
/// With this many segments for the root of its radius, a corner stays within a twentieth of a pixel of the circle.
constexpr float kCornerSmoothness = 2.5f;
constexpr int kMaxCornerSegments = 64;

/// A little over half the step between the sizes that are rasterised, in pixels.
constexpr float kIconSizeTolerance = 0.51f;
constexpr float kTextSizeTolerance = 0.13f;

// In ems.
constexpr float kStrikeHeight = 0.34f;
constexpr float kStrikeWidth = 0.07f;
constexpr float kTextReach = 1.25f;

// Halves go up on both sides of zero, -0.5 to 0 and 0.5 to 1, so a shape rounds the same way
// wherever it lies. std::round would take -0.5 to -1.
Vec2 Round(Vec2 v) {
    return {std::floor(v.x + 0.5f), std::floor(v.y + 0.5f)};
}

/// A clear end takes the hue of the other, so that a fade does not pass through grey.
Color ColorAt(const Paint& paint, Vec2 point) {
    const Color from = paint.from.a > 0 ? paint.from : paint.to.WithAlpha(0);
    const Color to = paint.to.a > 0 ? paint.to : paint.from.WithAlpha(0);
    return Lerp(from, to, paint.direction == Paint::Direction::Down ? point.y : point.x);
}

}  // namespace

// Mirrored frames count as upright too. The tolerance is relative to each side's length, so it
// works alike for small and large boxes.
bool MeshPainter::Frame::IsUpright() const {
    return std::abs(right.y) <= kUprightTolerance * std::abs(right.x) &&
           std::abs(down.x) <= kUprightTolerance * std::abs(down.y);
}

Rect MeshPainter::Frame::Bounds() const {
    const Vec2 size(std::abs(right.x) + std::abs(down.x), std::abs(right.y) + std::abs(down.y));
    const Vec2 corner = Apply({0.5f, 0.5f}) - size / 2.0f;
    return {corner.x, corner.y, size.x, size.y};
}

// The viewport is also the first clip, which Clip can only narrow.
MeshPainter::MeshPainter(RenderTarget& target, RasterCache& cache, const Rect& viewport, float pixelsPerUnit)
    : _target(target), _cache(cache), _state{{viewport.Min(), {pixelsPerUnit, 0}, {0, pixelsPerUnit}}, viewport} {}

void MeshPainter::Save() {
    _saved.push_back(_state);
}

void MeshPainter::Restore() {
    // A Restore without a matching Save does nothing.
    if (_saved.empty()) return;
    _state = _saved.back();
    _saved.pop_back();
}

void MeshPainter::Translate(Vec2 offset) {
    // The offset is in the current units: after a Scale by 2 it moves the origin twice as far.
    _state.transform.origin = _state.transform.Apply(offset);
}

void MeshPainter::Rotate(float degrees) {
    auto& [origin, right, down] = _state.transform;
    const Vec2 turn = pitchmoor::Rotate({1, 0}, degrees);
    // At 90 degrees the turn is (0, 1): right becomes minus down, which points up the screen, and
    // down becomes the old right. The new right waits in a variable because the next line still
    // needs the old one.
    const Vec2 turnedRight = right * turn.x - down * turn.y;
    down = right * turn.y + down * turn.x;
    right = turnedRight;
}

void MeshPainter::Scale(Vec2 factor) {
    _state.transform.right *= factor.x;
    _state.transform.down *= factor.y;
}

void MeshPainter::MultiplyOpacity(float opacity) {
    _state.opacity *= Clamp01(opacity);
}

void MeshPainter::Clip(const Rect& rect) {
    const Rect bounds = Place(rect).Bounds();
    const Vec2 min = Round(bounds.Min());
    // The edges are rounded, not the size, so clips that share an edge meet on the same pixel:
    // 10.4 to 20.6 becomes 10 to 21.
    const Vec2 size = rect.IsEmpty() ? Vec2(0) : Round(bounds.Max()) - min;
    _state.clip = _state.clip.Intersection({min.x, min.y, size.x, size.y});
}

void MeshPainter::FillRect(const Rect& rect, const Paint& paint, float radius) {
    const Frame box = Place(rect);
    if (rect.IsEmpty() || (paint.from.a <= 0 && paint.to.a <= 0) || !Shows(box)) return;
    TraceBox(Snapped(box, /*keepSize=*/radius > 0), ToPixels(radius), 0, paint);
    _mesh.Fill(_outline);
    Submit();
}

void MeshPainter::StrokeRect(const Rect& rect, Color color, float width, float radius) {
    const Frame box = Snapped(Place(rect), /*keepSize=*/radius > 0);
    if (rect.IsEmpty() || width <= 0 || color.a <= 0 || !Shows(box)) return;
    const float pixels = std::max(1.0f, std::round(ToPixels(width)));
    // Lines this wide would meet in the middle and leave no hole, so the box is filled: one 4
    // pixels high with a line of 2, for example.
    if (2 * pixels >= std::min(box.Lengths().x, box.Lengths().y)) return FillRect(rect, color, radius);
    // The inset of half a line puts the line's outer side on the edge of the box.
    TraceBox(box, ToPixels(radius), pixels / 2, color);
    _mesh.Stroke(_outline, pixels, /*closed=*/true);
    Submit();
}

void MeshPainter::FillPolygon(std::span<const Vertex> outline) {
    _outline.clear();
    for (const auto& [position, color] : outline) _outline.push_back({_state.transform.Apply(position), Faded(color)});
    _mesh.Fill(_outline);
    Submit();
}

void MeshPainter::StrokePath(std::span<const Vec2> points, Color color, float width, bool closed) {
    if (width <= 0) return;
    _outline.clear();
    for (const Vec2 point : points) _outline.push_back({_state.transform.Apply(point), Faded(color)});
    _mesh.Stroke(_outline, ToPixels(width), closed);
    Submit();
}

void MeshPainter::DrawPicture(std::string_view name, const Rect& rect, Color tint, float radius) {
    if (rect.IsEmpty() || tint.a <= 0 || !Shows(Place(rect))) return;
    const Frame box = Snapped(Place(rect), /*keepSize=*/true);
    // The box is snapped before this call, so an upright picture is requested at the whole-pixel
    // size that it will cover.
    const Raster& raster = _cache.GetPicture(name, box.Lengths());
    if (raster.texture) DrawTexture(*raster.texture, box, tint, ToPixels(radius));
}

void MeshPainter::DrawText(const TextLayout& text, Vec2 topLeft, Color color) {
    for (const TextRun& run : text.GetRuns()) {
        const Vec2 origin = topLeft + run.origin;
        const Color shown = run.ColorIn(color);
        const float reach = run.size * kTextReach;
        // The run's origin is on its baseline, so the tested box reaches equally far above and
        // below: 25 units each way for a size of 20.
        if (shown.a <= 0 || !Shows(Place({origin.x, origin.y - reach, run.width, 2 * reach}))) continue;
        DrawRun(run, origin, shown);
        if (run.struck) {
            FillRect({origin.x, origin.y - run.size * kStrikeHeight, run.width, run.size * kStrikeWidth}, shown, 0);
        }
    }
}

void MeshPainter::DrawRun(const TextRun& run, Vec2 origin, Color color) {
    const Vec2 em = _state.transform.Lengths() * run.size;
    // Under uneven scaling the larger scale is requested, so the raster is shrunk in the other
    // direction rather than enlarged.
    const Raster& raster = _cache.GetText(run.font, run.text, std::max(em.x, em.y));
    if (!raster.texture) return;

    // A raster made for this size keeps its pixels, rather than be stretched by the last fraction of one.
    const float tolerance = run.font == Font::Icons ? kIconSizeTolerance : kTextSizeTolerance;
    const bool exact = std::abs(raster.em - em.x) < tolerance && std::abs(raster.em - em.y) < tolerance;
    // With a raster made for 20 pixels and an em of 20.1, dividing by 20.1 makes 50 raster rows
    // cover exactly 50 screen pixels; dividing by 20 would stretch them to 50.25.
    const float unitsPerPixel = run.size / (exact ? em.y : raster.em);
    const Vec2 size = raster.size.ToVec2() * unitsPerPixel;
    const Frame box = Place({origin.x, origin.y - raster.baseline * unitsPerPixel, size.x, size.y});
    DrawTexture(*raster.texture, exact ? Snapped(box, /*keepSize=*/true) : box, color, 0);
}

void MeshPainter::DrawTexture(const Texture& texture, const Frame& box, Color tint, float radius) {
    TraceBox(box, radius, 0, tint);
    _mesh.Fill(_outline);
    const float area = Cross(box.right, box.down);
    for (MeshVertex& vertex : _mesh.vertices) {
        const Vec2 offset = vertex.position - box.origin;
        // Solves offset = right * u + down * v, which also holds for rotated boxes. Rim vertices
        // lie just outside the box, and the clamp makes them sample the edge of the texture.
        vertex.uv = {Clamp01(Cross(offset, box.down) / area), Clamp01(Cross(box.right, offset) / area)};
    }
    Submit(&texture);
}

MeshPainter::Frame MeshPainter::Place(const Rect& rect) const {
    const Frame& transform = _state.transform;
    return {transform.Apply(rect.Min()), transform.right * rect.width, transform.down * rect.height};
}

/// Rectangles that touch need the same edge; a round or pictured thing must keep its size as it moves.
MeshPainter::Frame MeshPainter::Snapped(const Frame& box, bool keepSize) {
    if (!box.IsUpright()) return box;
    const Vec2 origin = Round(box.origin);
    const Vec2 extent(box.right.x, box.down.y);
    // Boxes from 0.4 to 10.6 and from 10.6 to 20.4 become 0 to 11 and 11 to 20, without a gap.
    // With keepSize both are 10 wide, whatever their position.
    const Vec2 size = keepSize ? Round(extent) : Round(box.origin + extent) - origin;
    // A side that rounds to zero becomes one pixel, so thin lines do not vanish, and it keeps its
    // sign, so mirrored boxes stay mirrored.
    return {origin, {size.x != 0 ? size.x : Sign(extent.x), 0}, {0, size.y != 0 ? size.y : Sign(extent.y)}};
}

float MeshPainter::ToPixels(float length) const {
    const Vec2 scale = _state.transform.Lengths();
    // Under uneven scaling the smaller scale counts.
    return length * std::min(scale.x, scale.y);
}

bool MeshPainter::Shows(const Frame& box) const {
    const float area = Cross(box.right, box.down);
    // std::isnormal turns away zero, infinite and NaN areas but lets the negative area of a
    // mirrored box through.
    return _state.opacity > 0 && std::isnormal(area) && !_state.clip.Intersection(box.Bounds()).IsEmpty();
}

/// The radius and the inset are in pixels.
void MeshPainter::TraceBox(const Frame& box, float radius, float inset, const Paint& paint) {
    const Vec2 size = box.Lengths();
    // The inset moves the curve inwards around the same centre: a corner of 8 with an inset of 1
    // is traced at 7.
    radius = Clamp(radius, 0.0f, std::min(size.x, size.y) / 2) - inset;
    // The inner side of the rim or line would turn inside out on a tighter curve.
    if (radius < inset + 0.5f) radius = 0;
    // A radius of 16 gives 10 segments of 9 degrees. A radius of 0 gives none, so each corner is a
    // single point, and the max below prevents a division by zero.
    const int segments = std::min(CeilToInt(std::sqrt(radius) * kCornerSmoothness), kMaxCornerSegments);
    const Vec2 step = pitchmoor::Rotate({1, 0}, 90.0f / static_cast<float>(std::max(segments, 1)));
    const Vec2 reach = size / 2.0f - (inset + radius);

    _outline.clear();
    for (const Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        // Each spoke starts in the direction where the previous corner's ended and turns by 90
        // degrees, so the four arcs join into one outline that runs one way round.
        Vec2 spoke = corner.x == corner.y ? Vec2(corner.x * radius, 0) : Vec2(0, corner.y * radius);
        for (int segment = 0; segment <= segments; ++segment) {
            // The point is in the unit square of the box, which serves both box.Apply and the
            // blend in ColorAt.
            const Vec2 point = (corner * reach + spoke) / size + 0.5f;
            _outline.push_back({box.Apply(point), Faded(ColorAt(paint, point))});
            spoke = {spoke.x * step.x - spoke.y * step.y, spoke.x * step.y + spoke.y * step.x};
        }
    }
}

void MeshPainter::Submit(const Texture* texture) {
    const auto isFinite = [](const MeshVertex& vertex) { return std::isfinite(vertex.position.x + vertex.position.y); };
    // One infinite or NaN coordinate makes the sum non-finite too, and the whole shape is then
    // dropped.
    if (_mesh.indices.empty() || _state.clip.IsEmpty() || !std::ranges::all_of(_mesh.vertices, isFinite)) return;
    _target.Draw(_mesh, texture, _state.clip);
}

}  // namespace pitchmoor
