/*
 * Turns texts and pictures into textures at the size asked for and keeps them for later frames.
 * Both getters put kind and name in `_key`, let `Choose` find or add the raster, and fill a new
 * one through `Store`. `Choose` compares `_frame` to tell motion from rest, and `EndFrame`
 * compares it to tell what was in use, so `EndFrame` has to run once after a frame is drawn.
 */
#include "engine/graphics/raster_cache.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/fonts.h"
#include "engine/graphics/pictures.h"

namespace pitchmoor {
namespace {

constexpr std::size_t kBudgetBytes = 32 << 20;
/// What a texture costs beside its pixels; it also bounds the number of tiny ones.
constexpr std::size_t kOverheadBytes = 4 << 10;
constexpr int kMaxPictureSide = 2560;
constexpr int kMaxEm = 640;
constexpr float kCoarseStepsPerDoubling = 2;
constexpr int kSmallestCoarseSide = 32;
constexpr char kPictureKind = 'p';

// Rounds up to a power of the square root of two: 100 takes 14 steps and gives 128, 130 takes 15
// and gives 182.
int CoarseSide(int side, int maxSide) {
    const float steps = std::ceil(std::log2(static_cast<float>(side)) * kCoarseStepsPerDoubling);
    return Clamp(CeilToInt(std::exp2(steps / kCoarseStepsPerDoubling)), kSmallestCoarseSide, maxSide);
}

std::size_t BytesOf(const Raster& raster) {
    return kOverheadBytes + sizeof(Pixel) * raster.size.width * raster.size.height;
}

}  // namespace

const Raster& RasterCache::GetText(Font font, const std::string& text, float emInPixels) {
    constexpr int kMaxSteps = kMaxEm * Fonts::kStepsPerPixel;
    // An icon is drawn on a grid, which whole pixels keep sharp.
    const float em = font == Font::Icons ? std::round(emInPixels) : emInPixels;
    const int steps = Clamp(RoundHalfEven(em * Fonts::kStepsPerPixel), Fonts::kStepsPerPixel, kMaxSteps);
    _key.assign(1, static_cast<char>(font)).append(text);

    Raster& raster = Choose({steps, steps}, kMaxSteps);
    // A last frame of 0 marks a raster that `Choose` has just added, as `_frame` starts at 1. The
    // size is read back from `request`, since `Choose` may have put a coarse one in place of
    // `steps`.
    if (std::exchange(raster.lastFrame, _frame) == 0) {
        auto [bitmap, baseline] = Fonts::Rasterize(font, text, raster.request.height);
        raster.em = static_cast<float>(raster.request.height) / Fonts::kStepsPerPixel;
        raster.baseline = static_cast<float>(baseline);
        Store(raster, std::move(bitmap));
    }
    return raster;
}

const Raster& RasterCache::GetPicture(std::string_view name, Vec2 sizeInPixels) {
    const auto side = [](float pixels) { return Clamp(RoundHalfEven(pixels), 1, kMaxPictureSide); };
    _key.assign(1, kPictureKind).append(name);

    Raster& raster = Choose({side(sizeInPixels.x), side(sizeInPixels.y)}, kMaxPictureSide);
    if (std::exchange(raster.lastFrame, _frame) == 0) Store(raster, Pictures::Rasterize(name, raster.request));
    return raster;
}

Raster& RasterCache::Choose(PixelSize request, int maxSide) {
    Entry& entry = _entries[_key];
    if (entry.frame != _frame) {
        // An entry that the frame before did not use counts as still; otherwise a size from long
        // ago would look like motion.
        if (entry.frame != _frame - 1) entry.requests.clear();
        entry.previousRequests.swap(entry.requests);
        entry.requests.clear();
        entry.frame = _frame;
    }
    if (std::ranges::count(entry.requests, request) == 0) entry.requests.push_back(request);

    auto found = std::ranges::find(entry.rasters, request, &Raster::request);
    // With a side of 100 in the last frame and 103 now, 103 becomes 128. If 103 is asked for again
    // in the next frame, it is made exactly.
    const bool changing = !entry.previousRequests.empty() && std::ranges::count(entry.previousRequests, request) == 0;
    if (found == entry.rasters.end() && changing) {
        request = {CoarseSide(request.width, maxSide), CoarseSide(request.height, maxSide)};
        found = std::ranges::find(entry.rasters, request, &Raster::request);
    }
    return found != entry.rasters.end() ? *found : entry.rasters.emplace_back(Raster{.request = request});
}

void RasterCache::Store(Raster& raster, Bitmap bitmap) {
    raster.size = bitmap.size;
    if (!bitmap.IsEmpty()) raster.texture = _target.CreateTexture(std::move(bitmap));
    _bytes += BytesOf(raster);
    ++_rasterizedCount;
}

void RasterCache::EndFrame() {
    // What this frame used stays, even when it alone is over the budget. The bytes are counted
    // afresh from the rasters that remain.
    if (_bytes > kBudgetBytes) {
        _bytes = 0;
        std::erase_if(_entries, [this](const auto& entry) { return entry.second.frame != _frame; });
        for (auto& [key, entry] : _entries) {
            std::erase_if(entry.rasters, [this](const Raster& raster) { return raster.lastFrame != _frame; });
            for (const Raster& raster : entry.rasters) _bytes += BytesOf(raster);
        }
    }
    ++_frame;
}

}  // namespace pitchmoor
