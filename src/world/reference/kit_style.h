#pragma once

#include <string>

#include "engine/core/enum_names.h"

namespace pitchmoor {

/// The pattern of a kit: a picture that is tinted with the secondary colour and laid over the primary one.
enum class KitStyle { plain, vertLines, horLines, split, diagonal };

constexpr auto EnumNames(KitStyle) {
    using enum KitStyle;
    return std::to_array<EnumName<KitStyle>>(
        {{plain, "plain"}, {vertLines, "vertLines"}, {horLines, "horLines"}, {split, "split"}, {diagonal, "diagonal"}});
}

inline std::string SquareKitStyleImage(KitStyle style) {
    return "Kit styles/Square_" + std::to_string(static_cast<int>(style));
}
inline std::string FullKitStyleImage(KitStyle style) {
    return "Kit styles/Kit_" + std::to_string(static_cast<int>(style));
}

}  // namespace pitchmoor
