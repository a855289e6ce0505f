/*
 * Converts between SDL surfaces and `Bitmap`, shrinks bitmaps and writes them as PNG.
 * `SDL_PIXELFORMAT_RGBA32` matches the byte order of `Pixel` on any machine, so SDL can read and
 * write the pixels in place.
 */
#include "engine/graphics/bitmap.h"

#include <memory>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/io/fields.h"

namespace pitchmoor {
namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Rows have no padding here, unlike those of a surface, which brings its own pitch.
int PitchOf(const Bitmap& bitmap) {
    return bitmap.size.width * static_cast<int>(sizeof(Pixel));
}

/// Colours count by their alpha. A clear pixel keeps the colour that it had, which filtering blends into its
/// neighbours.
Pixel MeanOfSquare(const Bitmap& bitmap, int left, int top, int side) {
    // The sums fit an int for a side of up to 181.
    int r = 0, g = 0, b = 0, a = 0;
    for (int y = top; y < top + side; ++y) {
        for (int x = left; x < left + side; ++x) {
            const Pixel pixel = bitmap.At(x, y);
            r += pixel.r * pixel.a;
            g += pixel.g * pixel.a;
            b += pixel.b * pixel.a;
            a += pixel.a;
        }
    }
    if (a == 0) return bitmap.At(left, top);
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    // One opaque red pixel among three clear ones gives red 65025 / 255 = 255 and alpha 255 / 4 =
    // 63: fainter, but not darker.
    return {byte(r / a), byte(g / a), byte(b / a), byte(a / (side * side))};
}

}  // namespace

Bitmap Bitmap::Adopt(SDL_Surface* surface) {
    if (!surface) return {};
    // Frees the surface on every way out, even if the allocation below throws.
    const SurfacePointer owner(surface, SDL_FreeSurface);
    Bitmap bitmap({surface->w, surface->h});
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), PitchOf(bitmap));
    return bitmap;
}

Bitmap Bitmap::Reduced(int factor) const {
    // `factor` must be at least 1. Pixels left over at the right and bottom are dropped: a width
    // of 5 halved is 2.
    Bitmap reduced({size.width / factor, size.height / factor});
    for (int y = 0; y < reduced.size.height; ++y) {
        for (int x = 0; x < reduced.size.width; ++x) {
            reduced.At(x, y) = MeanOfSquare(*this, x * factor, y * factor, factor);
        }
    }
    return reduced;
}

void Bitmap::CopyTo(SDL_Surface& surface) const {
    // Copies the part that both have, from the top left, without scaling. The rest of the surface
    // stays as it was.
    SDL_ConvertPixels(SDL_min(size.width, surface.w), SDL_min(size.height, surface.h), SDL_PIXELFORMAT_RGBA32,
                      pixels.data(), PitchOf(*this), surface.format->format, surface.pixels, surface.pitch);
}

void Bitmap::SavePng(const std::string& path) const {
    const SurfacePointer surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32),
                                 SDL_FreeSurface);
    if (surface) CopyTo(*surface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw DataError(fmt::format("The picture '{}' could not be written: {}", path, SDL_GetError()));
    }
}

}  // namespace pitchmoor
