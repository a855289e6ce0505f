#pragma once

#include <span>
#include <vector>

namespace pitchmoor {

/// One character or inline sprite, measured.
struct TextCell {
    char32_t code = 0;
    float width = 0;
    /// The width of an ellipsis in this cell's style.
    float ellipsisWidth = 0;
    int span = 0;
};

struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    /// With the ellipsis, on the last line of a truncated text.
    float width = 0;
};

struct BrokenText {
    /// Never empty.
    std::vector<TextLine> lines;
    bool splitsWord = false;
    bool truncated = false;
};

/// Fills each line in turn, breaking at spaces and hyphens, and inside a word that is longer than a line.
BrokenText BreakLines(std::span<const TextCell> cells, float maxWidth, int maxLines);

}  // namespace pitchmoor
