/*
 * Runs a one-line text entry, from typed characters and keys through to listeners and the screen.
 * Every change to the text goes through SetText, which cuts it to the limit, lays it out again,
 * updates the placeholder and the hint, and puts the caret at the end; edits in the middle
 * therefore put the caret back afterwards. The caret counts code points while the text is UTF-8,
 * so edits convert to UTF-32 and back. MoveCaret also stores the caret's x, by which drawing
 * slides a long text.
 */
#include "engine/canvas/text_field.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/graphics/fonts.h"
#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

constexpr float kPlaceholderOpacity = 0.4f;
constexpr float kLineWidth = 5;
constexpr float kHintGap = 24;

TextLayout LayOut(std::string_view text, TextFormat format) {
    // Markup is off so that what is typed shows as typed, and the infinite width keeps it on one
    // line.
    format.markup = false;
    // Spaces at the end of a line have no width unless they cannot break.
    return {ReplaceAll(text, " ", "\u00a0"), format, std::numeric_limits<float>::infinity()};
}

bool IsControlCharacter(char32_t codePoint) {
    // True for 0x00 to 0x1f and 0x7f to 0x9f: a line break (0x0a) is caught, while the no-break
    // space at 0xa0 passes.
    return codePoint < 0x20 || (codePoint >= 0x7f && codePoint < 0xa0);
}

bool CannotBeTyped(char32_t codePoint) {
    return IsControlCharacter(codePoint) || !Fonts::CanDraw(codePoint);
}

}  // namespace

TextField::TextField(Node& node, const TextStyle& style, const Words& placeholder, int characterLimit)
    : Control(node),
      _style(style),
      _characterLimit(characterLimit),
      _placeholder(&node.AddChild().Add<Text>(style.OneLine())) {
    _placeholder->SetText(placeholder);
    _placeholder->opacity = kPlaceholderOpacity;
}

void TextField::SetText(std::string_view text) {
    // Compared after the cut: with a limit of 3, setting "abcd" over "abc" raises nothing.
    // Listeners get this local copy, which stays the same even if one of them sets the text again.
    const std::string kept(FirstCodePoints(text, _characterLimit));
    if (kept == _text) return;

    _text = kept;
    _layout = LayOut(_text, _style.format);
    _placeholder->SetShown(_text.empty());
    if (_fullHint) _fullHint->SetShown(IsFull());
    MoveCaret(CountCodePoints(_text));
    OnValueChanged.Raise(kept);
}

bool TextField::HasFocus() const {
    return Canvas::Instance && Canvas::Instance->GetFocus() == this;
}

bool TextField::IsFull() const {
    return CountCodePoints(_text) >= _characterLimit;
}

void TextField::SetFullHint(const Words& hint, const TextStyle& style) {
    if (!_fullHint) {
        // Made on the first call only, so a later call changes the words but not the style.
        _fullHint = &GetNode().AddChild().Add<Text>(style.OneLine());
        _fullHint->ChangeBox().selfX = Align::End;
    }
    _fullHint->SetText(hint);
    _fullHint->SetShown(IsFull());
}

void TextField::Type(std::string_view typed) {
    if (!IsInteractable()) return;
    std::u32string text = ToCodePoints(_text);
    std::u32string added = ToCodePoints(typed);
    std::erase_if(added, CannotBeTyped);
    // Cut after the filter, so that dropped characters use up no room. With a limit of 10 and 8
    // characters held, the first 2 of 4 typed go in. The subtraction is unsigned and relies on
    // SetText having kept the text within the limit.
    added.resize(std::min(added.size(), _characterLimit - text.size()));

    const int caret = _caret + static_cast<int>(added.size());
    SetText(ToUtf8(text.insert(_caret, added)));
    MoveCaret(caret);
}

void TextField::PressKey(const std::string& key) {
    // Escape and Tab come before the check, so the focus can leave a field that is not
    // interactable.
    if (key == "Escape") return Canvas::Instance->SetFocus(nullptr);
    if (key == "Tab") return FocusNextField();
    if (!IsInteractable()) return;

    if (key == "Left") MoveCaret(_caret - 1);
    if (key == "Right") MoveCaret(_caret + 1);
    if (key == "Return") OnSubmit.ListenerCount() > 0 ? OnSubmit.Raise() : FocusNextField();
    // At caret 3 in "abcd" this erases index 2, leaving "abd" and the caret at 2. At 0 the index
    // would be -1, for which erase throws.
    if (key == "Backspace" && _caret > 0) {
        const int caret = _caret - 1;
        SetText(ToUtf8(ToCodePoints(_text).erase(caret, 1)));
        MoveCaret(caret);
    }
}

void TextField::OnRelease(bool tapped) {
    if (!tapped || !IsInteractable()) return;
    Canvas::Instance->SetFocus(this);
    MoveCaret(CountCodePoints(_text));
}

void TextField::OnDisable() {
    if (Canvas::Instance && !Canvas::Instance->GetFocus()) Canvas::Instance->SetFocus(nullptr);
}

void TextField::DrawContent(Painter& painter) {
    const Insets& padding = GetBox().padding;
    const float hint = _fullHint && _fullHint->IsShown() ? _fullHint->GetSize().x + kHintGap : 0;
    const Rect line{padding.left, 0, GetSize().x - padding.Total().x - hint + kLineWidth, GetSize().y};
    // A text that is too long slides to the left to keep the caret in sight.
    const float left = line.x - std::fmax(_caretX + kLineWidth - line.width, 0);

    painter.Save();
    painter.Clip(line);
    painter.DrawText(_layout, {left, (line.height - _layout.GetSize().y) / 2}, _style.color);
    if (HasFocus() && std::fmod(Time::RealNow(), 1) < 0.6) {
        const float height = _style.format.size * 1.2f;
        painter.FillRect({left + _caretX, (line.height - height) / 2, kLineWidth, height}, focusColor);
    }
    painter.Restore();
}

void TextField::DrawOverChildren(Painter& painter) {
    if (HasFocus()) painter.StrokeRect({0, 0, GetSize().x, GetSize().y}, focusColor, kLineWidth, radius);
}

void TextField::MoveCaret(int position) {
    _caret = Clamp(position, 0, CountCodePoints(_text));
    _caretX = LayOut(FirstCodePoints(_text, _caret), _style.format).GetSize().x;
}

void TextField::FocusNextField() {
    const auto fields = Canvas::Instance->GetNode().GetAllInChildren<TextField>();
    const auto next = std::next(std::ranges::find(fields, this));
    // From the last field the focus goes to none, not round to the first.
    Canvas::Instance->SetFocus(next != fields.end() ? *next : nullptr);
}

}  // namespace pitchmoor
