#pragma once

#include <vector>

#include "engine/graphics/painter.h"
#include "engine/graphics/raster_cache.h"

namespace pitchmoor {

/// Paints one frame by turning each shape into a mesh. Upright rectangles, pictures and text are moved onto whole
/// pixels.
class MeshPainter final : public Painter {
public:
    /// The viewport is the part of the target, in whole pixels, that shows the canvas.
    MeshPainter(RenderTarget& target, RasterCache& cache, const Rect& viewport, float pixelsPerUnit);

    void Save() override;
    void Restore() override;
    void Translate(Vec2 offset) override;
    void Rotate(float degrees) override;
    void Scale(Vec2 factor) override;
    void MultiplyOpacity(float opacity) override;
    void Clip(const Rect& rect) override;

    void FillRect(const Rect& rect, const Paint& paint, float radius) override;
    void StrokeRect(const Rect& rect, Color color, float width, float radius) override;
    void FillPolygon(std::span<const Vertex> outline) override;
    void StrokePath(std::span<const Vec2> points, Color color, float width, bool closed) override;
    void DrawPicture(std::string_view name, const Rect& rect, Color tint, float radius) override;
    void DrawText(const TextLayout& text, Vec2 topLeft, Color color) override;

private:
    /// Takes a point to pixels. It also stands for a rectangle on the screen: the one that the unit square goes to.
    struct Frame {
        Vec2 origin{0, 0};
        Vec2 right{1, 0};
        Vec2 down{0, 1};

        Vec2 Apply(Vec2 point) const { return origin + right * point.x + down * point.y; }
        Vec2 Lengths() const { return {Length(right), Length(down)}; }
        bool IsUpright() const;
        Rect Bounds() const;
    };

    struct State {
        Frame transform;
        Rect clip;
        float opacity = 1;
    };

    Frame Place(const Rect& rect) const;
    static Frame Snapped(const Frame& box, bool keepSize);
    float ToPixels(float length) const;
    bool Shows(const Frame& box) const;
    Color Faded(Color color) const { return color.WithAlpha(color.a * _state.opacity); }

    void TraceBox(const Frame& box, float radius, float inset, const Paint& paint);
    void DrawRun(const TextRun& run, Vec2 origin, Color color);
    void DrawTexture(const Texture& texture, const Frame& box, Color tint, float radius);
    void Submit(const Texture* texture = nullptr);

    RenderTarget& _target;
    RasterCache& _cache;
    State _state;
    std::vector<State> _saved;
    std::vector<Vertex> _outline;
    Mesh _mesh;
};

}  // namespace pitchmoor
