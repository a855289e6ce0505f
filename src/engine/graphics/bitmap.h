#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

struct SDL_Surface;

namespace pitchmoor {

/// 0..1 as 0..255.
inline std::uint8_t ToByte(float fraction) {
    return static_cast<std::uint8_t>(fraction <= 0 ? 0 : fraction < 1 ? fraction * 255 + 0.5f : 255);
}

/// Not premultiplied.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }
    bool operator==(const Pixel&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    Vec2 ToVec2() const { return Vec2(width, height); }
    bool operator==(const PixelSize&) const = default;
};

/// Pixels in memory, row by row from the top.
struct Bitmap {
    PixelSize size;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    explicit Bitmap(PixelSize size) : size(size), pixels(static_cast<std::size_t>(size.width) * size.height) {}
    /// Copies the surface and frees it. Null gives an empty bitmap.
    static Bitmap Adopt(SDL_Surface* surface);

    bool IsEmpty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[y * size.width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.width + x]; }

    /// Each pixel is the mean of a square of `factor` by `factor`.
    Bitmap Reduced(int factor) const;
    void CopyTo(SDL_Surface& surface) const;
    /// Throws `DataError`.
    void SavePng(const std::string& path) const;
};

}  // namespace pitchmoor
