/*
 * Gives the canvas a height to suit the screen's shape, then finds the single scale and the
 * whole-pixel rectangle that place it there.
 */
#include "engine/graphics/viewport.h"

#include <algorithm>

namespace pitchmoor {
namespace {

constexpr float kCanvasWidth = 1080;
constexpr float kMinCanvasHeight = 1920;
constexpr float kMaxCanvasHeight = 2340;

}  // namespace

Vec2 CanvasSizeFor(int pixelWidth, int pixelHeight) {
    const float height = kCanvasWidth * static_cast<float>(pixelHeight) / static_cast<float>(std::max(pixelWidth, 1));
    return {kCanvasWidth, Clamp(height, kMinCanvasHeight, kMaxCanvasHeight)};
}

Viewport::Viewport(PixelSize screen) : canvasSize(CanvasSizeFor(screen.width, screen.height)) {
    // Counting at least one pixel each way keeps the scale above zero, since `ToCanvas` divides by
    // it.
    const Vec2 available(std::max(screen.width, 1), std::max(screen.height, 1));
    // The tighter axis decides: a 1080x2400 screen gets a canvas 2340 high at scale 1, with bars
    // of 30 pixels.
    pixelsPerUnit = std::min(available.x / canvasSize.x, available.y / canvasSize.y);
    const Vec2 size(std::round(canvasSize.x * pixelsPerUnit), std::round(canvasSize.y * pixelsPerUnit));
    pixels = {std::floor((available.x - size.x) / 2), std::floor((available.y - size.y) / 2), size.x, size.y};
}

}  // namespace pitchmoor
