#pragma once

#include <string>
#include <vector>

#include "engine/canvas/widget.h"
#include "engine/graphics/text_layout.h"

namespace pitchmoor {

/// What a widget is built to say: a text as it stands, or a `Term` that follows the language.
struct Words {
    Words() = default;
    Words(std::string text) : text(std::move(text)) {}
    Words(const char* text) : text(text) {}

    std::string text;
    bool isTerm = false;
};

Words Term(std::string key);

struct TextStyle {
    TextFormat format;
    Color color;
    bool capitals = false;

    template <class T>
    constexpr TextStyle With(T TextFormat::*field, T value) const {
        TextStyle changed = *this;
        changed.format.*field = value;
        return changed;
    }
    constexpr TextStyle In(Color newColor) const { return {format, newColor, capitals}; }
    constexpr TextStyle Centered() const { return With(&TextFormat::align, TextAlign::Center); }
    constexpr TextStyle RightAligned() const { return With(&TextFormat::align, TextAlign::Right); }
    constexpr TextStyle Sized(float size) const { return With(&TextFormat::size, size); }
    constexpr TextStyle Bold() const { return With(&TextFormat::font, Font::Bold); }
    /// What does not fit in this many lines shrinks, and then ends in an ellipsis.
    constexpr TextStyle Lines(int count, float minScale = 0.72f) const {
        return With(&TextFormat::maxLines, count).With(&TextFormat::minScale, minScale);
    }
    constexpr TextStyle OneLine() const { return Lines(1); }
};

/// Wrapped rich text, or one icon. It is centred vertically in its rectangle.
class Text : public Widget {
public:
    Text(Node& node, const TextStyle& style) : Widget(node), color(style.color), _style(style) {}

    Color color;

    /// Markup is read; pass anything that a player or a server wrote through `EscapeMarkup`, or use `SetPlainText`.
    void SetText(const Words& words);
    void SetPlainText(std::string_view text);
    void SetStyle(const TextStyle& style);

    /// With its markup.
    const std::string& GetText() const { return _text; }
    std::string GetDisplayedText() const;
    bool IsIcon() const { return _style.format.font == Font::Icons; }
    /// Whether it ends in an ellipsis at its current size.
    bool IsTruncated() { return CurrentLayout().IsTruncated(); }
    /// Whether it had to shrink to fit its current size.
    bool IsShrunk() { return CurrentLayout().IsShrunk(); }

protected:
    Vec2 MeasureContent(float maxWidth) override { return LayoutFor(maxWidth).GetSize(); }
    void DrawContent(Painter& painter) override;

private:
    struct CachedLayout {
        float maxWidth;
        TextLayout layout;
    };

    void Show(std::string text);
    const TextLayout& LayoutFor(float maxWidth);
    const TextLayout& CurrentLayout();

    TextStyle _style;
    std::string _text;
    Subscription _languageChange;
    std::vector<CachedLayout> _layouts;
};

}  // namespace pitchmoor
