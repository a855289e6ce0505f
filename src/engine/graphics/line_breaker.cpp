/*
 * Breaks measured cells into lines greedily. BreakLines takes one line at a time from FitLine,
 * skips the spaces and at most one newline after it, and goes on from there. If cells remain after
 * the last allowed line, FitBeforeEllipsis fits that line again from its start.
 */
#include "engine/graphics/line_breaker.h"

#include <utility>

namespace pitchmoor {
namespace {

/// Forgives the rounding in a width that has been through a parent's layout.
constexpr float kTolerance = 0.02f;

using Cells = std::span<const TextCell>;

bool EndsParagraph(Cells cells, std::size_t index) {
    return index == cells.size() || cells[index].code == U'\n';
}

bool MayBreakBefore(Cells cells, std::size_t index) {
    const char32_t previous = cells[index - 1].code;
    if (cells[index].code == U' ') return previous != U' ';
    // A minus sign or a score stays with its number.
    return previous == U'-' && index >= 2 && cells[index - 2].code >= U'A' && cells[index].code >= U'A';
}

struct LineFit {
    TextLine line;
    bool splitsWord = false;
};

LineFit FitLine(Cells cells, std::size_t begin, float maxWidth) {
    TextLine line{begin, begin};
    TextLine wholeWords = line;
    for (; !EndsParagraph(cells, line.end); line.width += cells[line.end++].width) {
        // The first cell is taken however wide it is, so each line advances, and MayBreakBefore
        // has a cell to look back at.
        if (line.end == begin) continue;
        if (MayBreakBefore(cells, line.end)) wholeWords = line;
        if (line.width + cells[line.end].width <= maxWidth) continue;
        return wholeWords.end > begin ? LineFit{wholeWords} : LineFit{line, true};
    }
    return {line};
}

TextLine FitBeforeEllipsis(Cells cells, std::size_t begin, float maxWidth) {
    TextLine best{begin, begin, cells[begin].ellipsisWidth};
    float width = 0;
    for (std::size_t index = begin; !EndsParagraph(cells, index); ++index) {
        const TextCell& cell = cells[index];
        width += cell.width;
        if (width + cell.ellipsisWidth > maxWidth) break;
        // A space never comes last before the ellipsis. With cells and ellipsis 5 wide and a
        // maxWidth of 20, three cells are kept.
        if (cell.code != U' ') best = {begin, index + 1, width + cell.ellipsisWidth};
    }
    return best;
}

}  // namespace

BrokenText BreakLines(Cells cells, float maxWidth, int maxLines) {
    maxWidth += kTolerance;
    BrokenText text;
    for (std::size_t next = 0;;) {
        const auto [line, splitsWord] = FitLine(cells, next, maxWidth);
        text.lines.push_back(line);
        text.splitsWord |= splitsWord;

        next = line.end;
        while (next < cells.size() && cells[next].code == U' ') ++next;
        if (next == cells.size()) return text;
        // A newline at the end of the text gives one more, empty line, unless maxLines is reached.
        if (cells[next].code == U'\n') ++next;

        // At least one line exists here, so a maxLines of 0 or less never matches and sets no
        // limit.
        if (std::cmp_equal(text.lines.size(), maxLines)) {
            text.truncated = next < cells.size();
            if (text.truncated) text.lines.back() = FitBeforeEllipsis(cells, line.begin, maxWidth);
            return text;
        }
    }
}

}  // namespace pitchmoor
