#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/graphics/render_target.h"
#include "engine/graphics/text_layout.h"

namespace pitchmoor {

/// A text or picture as a texture.
struct Raster {
    /// Null when there is nothing to draw.
    std::unique_ptr<Texture> texture;
    PixelSize size;
    /// For a text, in pixels.
    float em = 0;
    float baseline = 0;
    /// The size that it was made for.
    PixelSize request;
    std::int64_t lastFrame = 0;
};

/// Keeps texts and pictures rasterised. What holds still gets its exact size; what is growing or shrinking gets the
/// next of a few coarse sizes. Over the budget, everything that the frame did not use is dropped.
class RasterCache {
public:
    explicit RasterCache(RenderTarget& target) : _target(target) {}

    /// The result is good until the next call.
    const Raster& GetText(Font font, const std::string& text, float emInPixels);
    const Raster& GetPicture(std::string_view name, Vec2 sizeInPixels);

    void EndFrame();
    /// Makes the next frame take everything as still.
    void ForgetMotion() { ++_frame; }

    int GetRasterizedCount() const { return _rasterizedCount; }
    std::size_t GetBytes() const { return _bytes; }

private:
    /// One text or picture, in all its sizes.
    struct Entry {
        std::vector<Raster> rasters;
        std::int64_t frame = -1;
        std::vector<PixelSize> requests;
        std::vector<PixelSize> previousRequests;
    };

    Raster& Choose(PixelSize request, int maxSide);
    void Store(Raster& raster, Bitmap bitmap);

    RenderTarget& _target;
    std::unordered_map<std::string, Entry> _entries;
    /// The entry being looked for; a member so that looking allocates nothing.
    std::string _key;
    std::int64_t _frame = 1;
    std::size_t _bytes = 0;
    int _rasterizedCount = 0;
};

}  // namespace pitchmoor
