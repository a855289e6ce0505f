#pragma once

#include "engine/graphics/bitmap.h"

namespace pitchmoor {

/// 1080 wide, and from 1920 to 2340 high as the shape of the screen allows.
Vec2 CanvasSizeFor(int pixelWidth, int pixelHeight);

/// Where the canvas lies on a screen: scaled as a whole, and centred between bars when the shapes differ.
struct Viewport {
    explicit Viewport(PixelSize screen);

    Vec2 ToCanvas(Vec2 pixel) const { return (pixel - pixels.Min()) / pixelsPerUnit; }

    Vec2 canvasSize;
    float pixelsPerUnit;
    Rect pixels;
};

}  // namespace pitchmoor
