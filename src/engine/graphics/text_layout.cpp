/*
 * Turns a text into runs that each have one font, size, colour and origin. An icon becomes a
 * single run directly. For other texts the typesetter parses the spans and measures them into
 * cells at full size, `Fit` breaks the cells into lines and settles the scale, and `Place` writes
 * the runs. `Place` reads the lines and the scale that `Fit` left behind, so `Fit` must come
 * first. Cell and line widths stay unscaled until then.
 */
#include "engine/graphics/text_layout.h"

#include <algorithm>

#include "engine/graphics/fonts.h"
#include "engine/graphics/inline_sprites.h"
#include "engine/graphics/line_breaker.h"
#include "engine/graphics/rich_text.h"
#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

// In ems.
constexpr float kLineHeight = 1.25f;
constexpr float kCapitalHeight = 0.727f;
constexpr float kSpriteSize = 1.08f;

constexpr float kShrinkStep = 0.04f;
constexpr float kDarkLuminance = 0.35f;
constexpr char32_t kEllipsis = U'\u2026';
// Stands for a sprite while the lines are broken; it is not written into a run.
constexpr char32_t kSpriteCode = U'\ufffc';

Font Bolder(Font font) {
    return font == Font::DisplayBold || font == Font::DisplayExtraBold ? Font::DisplayExtraBold : Font::Bold;
}

/// Measures a text once, and then breaks and places it at any scale.
class Typesetter {
public:
    // The format is kept by reference and must outlive the typesetter.
    Typesetter(std::string_view text, const TextFormat& format) : _format(format) {
        _spans = format.markup ? ParseMarkup(text, format.size) : std::vector{TextSpan{std::string(text), format.size}};
        for (int index = 0; index < std::ssize(_spans); ++index) Measure(index);
    }

    /// Breaks the lines at the largest scale that keeps every word whole, or else at the smallest allowed.
    const BrokenText& Fit(float maxWidth) {
        // The lower bound keeps the scale above zero, as `Fit` divides by it.
        const float minScale = Clamp(_format.minScale, kShrinkStep, 1.0f);
        // With a smallest scale of 0.9 the tries are 1, 0.96, 0.92 and 0.9. The width is divided
        // instead of the cells being scaled: 300 at 0.96 is broken as 312.5. The last try is taken
        // even if it cuts the text off.
        for (_scale = 1;; _scale = std::max(minScale, _scale - kShrinkStep)) {
            _broken = BreakLines(_cells, maxWidth / _scale, _format.maxLines);
            if (_scale <= minScale || (!_broken.truncated && !_broken.splitsWord)) return _broken;
        }
    }

    float GetScale() const { return _scale; }

    /// Gives the size. A text that has shrunk still takes the height of one full line, so its row does not move.
    Vec2 Place(std::vector<TextRun>& runs) const {
        Vec2 extent(0);
        for (const TextLine& line : _broken.lines) {
            extent = {std::max(extent.x, line.width), extent.y + LargestSize(line) * kLineHeight};
        }
        extent *= _scale;
        // Needs at least one line, even for an empty text. A single line of size 20 at a scale of
        // 0.8 is 20 high but takes 25, and starts 2.5 down.
        const float height = std::max(extent.y, LargestSize(_broken.lines.front()) * kLineHeight);
        const float share = _format.align == TextAlign::Left ? 0 : _format.align == TextAlign::Center ? 0.5f : 1;

        float top = (height - extent.y) / 2;
        for (const TextLine& line : _broken.lines) {
            const float em = LargestSize(line) * _scale;
            // Lines are aligned within the widest line, not within the width allowed. The origin
            // is on the baseline, placed so that capitals sit in the middle of the line: for an em
            // of 20 it is 20 * (1.25 + 0.727) / 2 = 19.77 below the top.
            const Vec2 origin((extent.x - line.width * _scale) * share, top + em * (kLineHeight + kCapitalHeight) / 2);
            PlaceLine(line, origin, runs);
            top += em * kLineHeight;
        }
        return {extent.x, height};
    }

private:
    Font FontOf(const TextSpan& span) const { return span.bold ? Bolder(_format.font) : _format.font; }

    void Measure(int spanIndex) {
        const TextSpan& span = _spans[spanIndex];
        const Font font = FontOf(span);
        const float ellipsisWidth = Fonts::GetAdvance(font, 0, kEllipsis) * span.size;
        if (span.isSprite) {
            // A sprite that is not known gets no cell and so takes no room.
            if (InlineSprites::Find(span.text)) {
                _cells.push_back({kSpriteCode, span.size * kSpriteSize, ellipsisWidth, spanIndex});
            }
            return;
        }
        // The advance depends on the character before. A new span or line starts without one.
        char32_t previous = 0;
        for (char32_t code : ToCodePoints(span.text)) {
            if (code == U'\t') code = U' ';
            if (code < U' ' && code != U'\n') continue;
            const float advance = code == U'\n' ? 0 : Fonts::GetAdvance(font, previous, code);
            _cells.push_back({code, advance * span.size, ellipsisWidth, spanIndex});
            previous = code == U'\n' ? 0 : code;
        }
    }

    float LargestSize(const TextLine& line) const {
        // A line that begins after the last cell has no span to ask. Other empty lines take the
        // size of the cell at their beginning.
        if (line.begin == _cells.size()) return _format.size;
        float size = _spans[_cells[line.begin].span].size;
        for (std::size_t index = line.begin; index < line.end; ++index) {
            size = std::max(size, _spans[_cells[index].span].size);
        }
        return size;
    }

    void PlaceLine(const TextLine& line, Vec2 pen, std::vector<TextRun>& runs) const {
        int openSpan = -1;
        const auto write = [&](int spanIndex, char32_t code, float width) {
            // A run ends where the span changes. `openSpan` starts at -1 for each line, so a span
            // that continues on the next line gets a new run there.
            if (spanIndex != openSpan) runs.push_back(EmptyRun(_spans[spanIndex], pen));
            openSpan = spanIndex;
            runs.back().text += ToUtf8(code);
            runs.back().width += width * _scale;
        };
        for (std::size_t index = line.begin; index < line.end; ++index) {
            const TextCell& cell = _cells[index];
            if (const TextSpan& span = _spans[cell.span]; span.isSprite) {
                runs.push_back(SpriteRun(span, pen));
            } else {
                write(cell.span, cell.code, cell.width);
            }
            pen.x += cell.width * _scale;
        }
        // Compares addresses, so `line` must be the element of `_broken.lines` itself and not a
        // copy.
        if (_broken.truncated && &line == &_broken.lines.back()) {
            // The ellipsis takes the style of the last cell that is shown. After a sprite it opens
            // a run in the text's font.
            const TextCell& last = _cells[line.end > line.begin ? line.end - 1 : line.begin];
            write(last.span, kEllipsis, last.ellipsisWidth);
        }
    }

    TextRun EmptyRun(const TextSpan& span, Vec2 pen) const {
        return {.font = FontOf(span),
                .size = span.size * _scale,
                .origin = pen,
                .struck = span.struck,
                .color = span.color};
    }

    TextRun SpriteRun(const TextSpan& span, Vec2 pen) const {
        // Not null, because `Measure` makes cells just for sprites that it finds.
        const InlineSprite& sprite = *InlineSprites::Find(span.text);
        const float em = span.size * _scale;
        return {.text = sprite.icon,
                .font = Font::Icons,
                .size = em * kSpriteSize,
                .origin = {pen.x, pen.y + em * (kSpriteSize - kCapitalHeight) / 2},
                .width = em * kSpriteSize,
                .color = span.spriteColor ? span.spriteColor : span.color,
                .spriteColor = span.spriteColor ? std::nullopt : sprite.color};
    }

    const TextFormat& _format;
    std::vector<TextSpan> _spans;
    std::vector<TextCell> _cells;
    BrokenText _broken;
    float _scale = 1;
};

}  // namespace

// A sprite's own colour replaces the text's when that is light enough: white has a luminance of 1
// and gives way, black has 0 and stays. A `color=` on the sprite prevents this, as `SpriteRun`
// then passes no sprite colour.
Color TextRun::ColorIn(Color textColor) const {
    // The alpha is set to 1 here because the last line multiplies by the text's alpha; 0.5 would
    // otherwise become 0.25.
    Color shown = color.value_or(textColor.WithAlpha(1));
    const float luminance = 0.2126f * shown.r + 0.7152f * shown.g + 0.0722f * shown.b;
    if (spriteColor && luminance >= kDarkLuminance) shown = *spriteColor;
    return shown.WithAlpha(shown.a * textColor.a);
}

TextLayout::TextLayout(std::string_view text, const TextFormat& format, float maxWidth) {
    if (format.font == Font::Icons) {
        // Set before the icon is checked, so one that is not known still takes its place in a
        // layout.
        _size = Vec2(format.size);
        if (!text.empty() && Fonts::CheckIcon(text)) {
            _runs.push_back({std::string(text), Font::Icons, format.size, {0, format.size}, format.size});
        }
        return;
    }
    Typesetter typesetter(text, format);
    _truncated = typesetter.Fit(maxWidth).truncated;
    _shrunk = typesetter.GetScale() < 1;
    _size = typesetter.Place(_runs);
}

}  // namespace pitchmoor
