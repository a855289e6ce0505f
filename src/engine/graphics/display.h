#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/input_event.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/viewport.h"

namespace pitchmoor {

/// Where the canvas is shown and input comes from: a window, or memory alone. Opening a window and drawing need a
/// living `Engine`.
class Display {
public:
    using PaintFunction = std::function<void(Painter&)>;

    /// Throws `DataError` when there is no display.
    static std::unique_ptr<Display> OpenWindow(const std::string& title);
    static std::unique_ptr<Display> Offscreen(int width, int height);
    ~Display();

    Vec2 GetCanvasSize() const;

    /// Paints a frame on black and shows it, in step with the screen where the system allows.
    void Draw(const PaintFunction& paint);
    /// Paints a frame into memory. The result is good until the next frame.
    const Bitmap& Capture(const PaintFunction& paint);
    /// Throws `DataError` when the file cannot be written.
    void SavePng(const std::string& path, const PaintFunction& paint);

    std::vector<InputEvent> PollEvents();
    /// While it is on, typing gives `Text` events and a phone shows its keyboard.
    void SetTextInput(bool enabled);

    /// How many texts and pictures have been rasterised so far, and the memory of those that are kept.
    int GetRasterizedCount() const;
    std::size_t GetCachedBytes() const;

private:
    struct Devices;

    Display();
    PixelSize GetPixelSize() const;

    std::unique_ptr<Devices> _devices;
};

}  // namespace pitchmoor
