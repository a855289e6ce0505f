/*
 * Converts colors to and from hexadecimal text.
 */
#include "engine/math/color.h"

#include <charconv>

#include <fmt/core.h>

namespace pitchmoor {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if ((text.size() != 7 && !hasAlpha) || text.front() != '#') return std::nullopt;

    std::uint32_t hex = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hexadecimal digit, so "#12g456" ends early
    // and is refused.
    if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
    // For "#ff000080" the shift leaves ff0000, and the low byte gives an alpha of 128/255.
    return hasAlpha ? Rgb(hex >> 8).WithAlpha(static_cast<float>(hex & 0xff) / 255) : Rgb(hex);
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return fmt::format("{:02x}", RoundHalfEven(Clamp01(channel) * 255)); };
    return "#" + byte(r) + byte(g) + byte(b) + (a < 1 ? byte(a) : "");
}

}  // namespace pitchmoor
