#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace pitchmoor {

/// With `Icons` the text is the name of one icon.
enum class Font { Medium, SemiBold, Bold, DisplayBold, DisplayExtraBold, Icons };

enum class TextAlign { Left, Center, Right };

struct TextFormat {
    Font font = Font::Medium;
    float size = 42;
    TextAlign align = TextAlign::Left;
    /// 0 allows any number.
    int maxLines = 0;
    /// The text shrinks down to this before it breaks a word or ends in an ellipsis.
    float minScale = 1;
    bool markup = true;

    bool operator==(const TextFormat&) const = default;
};

/// A piece of one line that is drawn in one go.
struct TextRun {
    std::string text;
    Font font = Font::Medium;
    float size = 0;
    /// The left end of the baseline; an icon's lower left corner.
    Vec2 origin{0, 0};
    float width = 0;
    bool struck = false;
    std::optional<Color> color;
    /// Used in light text only: dark text stands on a bright ground, where a sprite's own colour would be lost.
    std::optional<Color> spriteColor;

    Color ColorIn(Color textColor) const;
};

/// A text broken into lines, in canvas units. It is the same at every pixel size and needs no display.
class TextLayout {
public:
    TextLayout() = default;
    /// The width may be infinite. Lines are aligned inside the layout's own width, and laying out again at that width
    /// gives the same result.
    TextLayout(std::string_view text, const TextFormat& format, float maxWidth);

    Vec2 GetSize() const { return _size; }
    bool IsTruncated() const { return _truncated; }
    /// Drawn smaller than its size, for want of room.
    bool IsShrunk() const { return _shrunk; }
    const std::vector<TextRun>& GetRuns() const { return _runs; }

private:
    std::vector<TextRun> _runs;
    Vec2 _size{0, 0};
    bool _truncated = false;
    bool _shrunk = false;
};

}  // namespace pitchmoor
