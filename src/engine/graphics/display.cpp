/*
 * Paints frames through a GPU target or, where there is none, a software one, and passes on the
 * window's input. `Draw` takes the GPU if it was created, while `Capture` and `SavePng` paint in
 * software in either case. Each target has its own cache of rasters, and both go through
 * `PaintFrame`. An offscreen display has no window, so its size is fixed and its input empty.
 */
#include "engine/graphics/display.h"

#include <algorithm>
#include <optional>

#include "engine/graphics/gpu_target.h"
#include "engine/graphics/mesh_painter.h"
#include "engine/graphics/pictures.h"
#include "engine/graphics/software_target.h"
#include "engine/graphics/window.h"

namespace pitchmoor {
namespace {

constexpr std::string_view kIconPicture = "app_icon";
constexpr PixelSize kIconSize{128, 128};

void PaintFrame(RenderTarget& target, RasterCache& cache, PixelSize size, const Display::PaintFunction& paint) {
    const Viewport viewport(size);
    target.Clear(size);
    // Clipped to the part of the viewport that lies on the target.
    MeshPainter painter(target, cache, viewport.pixels.Intersection({0, 0, size.ToVec2().x, size.ToVec2().y}),
                        viewport.pixelsPerUnit);
    paint(painter);
    // Comes after the painting, once the cache has seen all that this frame uses.
    cache.EndFrame();
}

}  // namespace

/// Each is destroyed before what it draws on.
struct Display::Devices {
    // Read only when there is no window.
    PixelSize offscreenSize;
    std::optional<Window> window;
    std::unique_ptr<GpuTarget> gpu;
    // Empty exactly when `gpu` is null, so testing one of them is enough.
    std::optional<RasterCache> gpuCache;
    SoftwareTarget software;
    RasterCache softwareCache{software};

    const RasterCache& MainCache() const { return gpuCache ? *gpuCache : softwareCache; }
};

Display::Display() : _devices(std::make_unique<Devices>()) {}

Display::~Display() = default;

std::unique_ptr<Display> Display::OpenWindow(const std::string& title) {
    // `std::make_unique` cannot reach the private constructor.
    std::unique_ptr<Display> display(new Display);
    Devices& devices = *display->_devices;
    Window& window = devices.window.emplace(title);
    // Null is no failure: `Draw` then paints in software and shows the result in the window.
    devices.gpu = GpuTarget::Create(window.GetHandle());
    if (devices.gpu) devices.gpuCache.emplace(*devices.gpu);
    if (const Bitmap icon = Pictures::Rasterize(kIconPicture, kIconSize); !icon.IsEmpty()) window.SetIcon(icon);
    return display;
}

std::unique_ptr<Display> Display::Offscreen(int width, int height) {
    std::unique_ptr<Display> display(new Display);
    // At least one pixel each way, so 0 by -5 becomes 1 by 1.
    display->_devices->offscreenSize = {std::max(width, 1), std::max(height, 1)};
    return display;
}

PixelSize Display::GetPixelSize() const {
    // Asked anew for each frame, so a resized window takes effect at the next one.
    return _devices->window ? _devices->window->GetPixelSize() : _devices->offscreenSize;
}

Vec2 Display::GetCanvasSize() const {
    return Viewport(GetPixelSize()).canvasSize;
}

void Display::Draw(const PaintFunction& paint) {
    Devices& devices = *_devices;
    if (devices.gpu) {
        PaintFrame(*devices.gpu, *devices.gpuCache, GetPixelSize(), paint);
        devices.gpu->Present();
    } else {
        PaintFrame(devices.software, devices.softwareCache, GetPixelSize(), paint);
        if (devices.window) devices.window->Show(devices.software.GetFrame());
    }
}

const Bitmap& Display::Capture(const PaintFunction& paint) {
    _devices->softwareCache.ForgetMotion();
    PaintFrame(_devices->software, _devices->softwareCache, GetPixelSize(), paint);
    // Without a GPU, `Draw` paints into this same bitmap, so a caller who needs it for longer must
    // copy it.
    return _devices->software.GetFrame();
}

void Display::SavePng(const std::string& path, const PaintFunction& paint) {
    Capture(paint).SavePng(path);
}

std::vector<InputEvent> Display::PollEvents() {
    return _devices->window ? _devices->window->PollEvents() : std::vector<InputEvent>();
}

void Display::SetTextInput(bool enabled) {
    if (_devices->window) _devices->window->SetTextInput(enabled);
}

int Display::GetRasterizedCount() const {
    // In a window with a GPU, what captures rasterise is not counted.
    return _devices->MainCache().GetRasterizedCount();
}

std::size_t Display::GetCachedBytes() const {
    return _devices->MainCache().GetBytes();
}

}  // namespace pitchmoor
