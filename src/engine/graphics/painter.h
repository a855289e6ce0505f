#pragma once

#include <span>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace pitchmoor {

class TextLayout;

/// One colour, or a blend between two.
struct Paint {
    enum class Direction { Down, Right };

    constexpr Paint(Color color = Color::Clear()) : from(color), to(color) {}
    constexpr Paint(Color from, Color to, Direction direction = Direction::Down)
        : from(from), to(to), direction(direction) {}

    Color from;
    Color to;
    Direction direction = Direction::Down;
};

struct Vertex {
    Vec2 position{0, 0};
    Color color;
};

/// Draws in canvas units with y down. Every edge is anti-aliased, and text and pictures are rasterised for the size at
/// which they reach the screen.
class Painter {
public:
    virtual ~Painter() = default;

    /// Transform, opacity and clip hold until the matching `Restore`.
    virtual void Save() = 0;
    virtual void Restore() = 0;
    virtual void Translate(Vec2 offset) = 0;
    /// Counter-clockwise as seen.
    virtual void Rotate(float degrees) = 0;
    virtual void Scale(Vec2 factor) = 0;
    virtual void MultiplyOpacity(float opacity) = 0;
    /// Under a rotation, clips to the rectangle's upright bounds.
    virtual void Clip(const Rect& rect) = 0;

    /// The radius is limited to half the shorter side, so a large one gives a pill or a circle.
    virtual void FillRect(const Rect& rect, const Paint& paint, float radius = 0) = 0;
    /// The line lies inside the rectangle.
    virtual void StrokeRect(const Rect& rect, Color color, float width, float radius = 0) = 0;
    /// The outline must be fully visible from the mean of its points, as a convex or star-shaped one is.
    virtual void FillPolygon(std::span<const Vertex> outline) = 0;
    virtual void StrokePath(std::span<const Vec2> points, Color color, float width, bool closed = false) = 0;

    /// Stretches a picture, named as `Pictures` names it, over the rectangle and multiplies it by the tint.
    virtual void DrawPicture(std::string_view name, const Rect& rect, Color tint = Color::White(),
                             float radius = 0) = 0;
    virtual void DrawText(const TextLayout& text, Vec2 topLeft, Color color) = 0;
};

}  // namespace pitchmoor
