/*
 * Shows rich text and keeps its layouts by width. Setting a text resolves a term and subscribes to
 * language changes, and each new text discards the layouts of the old one. Measuring and drawing
 * both ask the same cache, so a width that was just measured can be drawn without laying the text
 * out again.
 */
#include "engine/canvas/text.h"

#include "engine/graphics/rich_text.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"

namespace pitchmoor {

Words Term(std::string key) {
    Words words(std::move(key));
    words.isTerm = true;
    return words;
}

void Text::SetText(const Words& words) {
    // Without this, a language change would bring the previous term back over the new text.
    _languageChange.Reset();
    if (!words.isTerm) return Show(words.text);

    // The term is copied into the function, since `words` may be gone when the language changes.
    const auto translate = [this, term = words.text] { Show(Localization::Translate(term)); };
    _languageChange = Localization::OnLanguageChanged.Subscribe(translate);
    translate();
}

void Text::SetPlainText(std::string_view text) {
    SetText(EscapeMarkup(text));
}

void Text::SetStyle(const TextStyle& style) {
    _style = style;
    color = style.color;
    _layouts.clear();
    InvalidateLayout();
}

std::string Text::GetDisplayedText() const {
    return _style.capitals ? ToUpper(StripMarkup(_text)) : StripMarkup(_text);
}

void Text::DrawContent(Painter& painter) {
    const TextLayout& layout = CurrentLayout();
    const Insets& padding = GetBox().padding;
    const Vec2 spare = GetSize() - padding.Total() - layout.GetSize();
    const TextAlign align = _style.format.align;
    const float x = align == TextAlign::Left ? 0 : align == TextAlign::Center ? spare.x / 2 : spare.x;
    painter.DrawText(layout, {padding.left + x, padding.top + spare.y / 2}, color);
}

void Text::Show(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _layouts.clear();
    if (IsShown()) InvalidateLayout();
}

const TextLayout& Text::LayoutFor(float maxWidth) {
    // A layout also serves every narrower width that it fits in; the slack absorbs rounding in the sums of a row.
    constexpr float kSlack = 0.05f;
    // A layout made for 300 whose text is 120 wide serves widths from 119.95 to 300. A wider
    // request gets a new one, as the text may have wrapped or shrunk to fit 300.
    for (const CachedLayout& cached : _layouts) {
        if (maxWidth <= cached.maxWidth &&
            (maxWidth == cached.maxWidth || maxWidth + kSlack >= cached.layout.GetSize().x)) {
            return cached.layout;
        }
    }

    constexpr std::size_t kMostLayouts = 6;
    // Clearing or adding can move the entries, so a returned reference holds only until the next
    // call.
    if (_layouts.size() == kMostLayouts) _layouts.clear();
    // Capitals are made from the text without its markup, then escaped so that nothing in it is
    // read as markup.
    const std::string text = _style.capitals ? EscapeMarkup(GetDisplayedText()) : _text;
    return _layouts.emplace_back(CachedLayout{maxWidth, TextLayout(text, _style.format, maxWidth)}).layout;
}

const TextLayout& Text::CurrentLayout() {
    return LayoutFor(std::fmax(GetSize().x - GetBox().padding.Total().x, 0));
}

}  // namespace pitchmoor
