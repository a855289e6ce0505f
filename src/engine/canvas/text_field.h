#pragma once

#include <string>

#include "engine/canvas/control.h"
#include "engine/canvas/text.h"

namespace pitchmoor {

/// One line of typed text, always shown as it stands. A tap gives it the focus. It takes only characters that the fonts
/// can draw, and no more of them than its limit.
class TextField : public Control {
public:
    Signal<const std::string&> OnValueChanged;
    /// Return was pressed.
    Signal<> OnSubmit;

    TextField(Node& node, const TextStyle& style, const Words& placeholder, int characterLimit);

    /// The colour of its caret, and of its border while it has the focus.
    Color focusColor;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    bool HasFocus() const;
    bool IsFull() const;
    /// Shows the hint at the end of the line while the field is full.
    void SetFullHint(const Words& hint, const TextStyle& style);

    // For the canvas
    void Type(std::string_view typed);
    void PressKey(const std::string& key);

protected:
    void OnRelease(bool tapped) override;
    void OnDisable() override;
    void DrawContent(Painter& painter) override;
    void DrawOverChildren(Painter& painter) override;

private:
    void MoveCaret(int position);
    void FocusNextField();

    TextStyle _style;
    int _characterLimit;
    Text* _placeholder;
    Text* _fullHint = nullptr;
    std::string _text;
    /// In code points from the start.
    int _caret = 0;
    TextLayout _layout;
    float _caretX = 0;
};

}  // namespace pitchmoor
