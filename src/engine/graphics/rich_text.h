#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace pitchmoor {

/// A stretch of text in one style, or one inline sprite.
struct TextSpan {
    /// Always valid UTF-8. For a sprite, its name.
    std::string text;
    float size = 0;
    bool bold = false;
    bool struck = false;
    /// None means the colour that the whole text is drawn in.
    std::optional<Color> color;
    bool isSprite = false;
    /// The sprite's `color=`.
    std::optional<Color> spriteColor;
};

/// Reads `<b>`, `<s>`, `<size=40>` (or `+4`, `-4`, `80%`), `<color=#ffc53d>` (or a name), `<br>` and
/// `<sprite name=gem color=red>`. Values may be quoted and tags left open. Anything else is plain text.
std::vector<TextSpan> ParseMarkup(std::string_view text, float baseSize);

/// The text as displayed, without its tags and sprites.
std::string StripMarkup(std::string_view text);

/// Makes a text show as it stands when it is placed in one that has markup or placeholders.
std::string EscapeMarkup(std::string_view text);

}  // namespace pitchmoor
