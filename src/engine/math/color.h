/*
 * Keeps a color as four floats that default to opaque white, with builders, a tolerant comparison
 * and a blend that also work at compile time.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/scalar.h"

namespace pitchmoor {

/// Red, green, blue and alpha, each 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Bits above the lowest 24 are ignored. 0xff8000 gives 1, 128/255 and 0.
    static constexpr Color Rgb(std::uint32_t hex) {
        const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), 1};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    /// "#rrggbb", with the alpha appended when it is not 1.
    std::string ToHex() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Equal means less than about 0.00001 apart over all four channels together, far below one
    // byte step of 1/255, so rounding does not matter.
    constexpr bool operator==(const Color& other) const {
        const auto squared = [](float x) { return x * x; };
        return squared(r - other.r) + squared(g - other.g) + squared(b - other.b) + squared(a - other.a) < 1e-10f;
    }
};

// The scalar `Lerp` clamps `t`, so no channel leaves its range.
constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace pitchmoor
