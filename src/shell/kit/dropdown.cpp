/*
 * Lets the player pick one of several options and shows the pick on the button itself. A tap fills
 * the rows anew from `_options` and opens the sheet; a tap on a row closes it and goes through
 * `SetValue`, which raises `OnValueChanged` if the value changes. `_value` is kept within the
 * options, or at 0 when there are none.
 */
#include "shell/kit/dropdown.h"

#include <fmt/core.h>

#include "shell/kit/page.h"

namespace pitchmoor {

using namespace Theme;

namespace {

void Show(const DropdownOption& option, Image& picture, Text& caption) {
    picture.picture = option.picture;
    picture.SetShown(!option.picture.empty());
    caption.SetPlainText(option.text);
}

}  // namespace

class Dropdown::OptionRow : public Component {
public:
    explicit OptionRow(Node& node) : Component(node) {
        Mount(node,
              ListRow({}, Flag(_picture), Label(_caption, kBody.OneLine()).Grow(), Icon("check", kAccent).Ref(_tick))
                  .MinHeight(kTouchSize)
                  .Radius(kSmallCorner)
                  .Ref(_button));
    }

    // Writes the tick, colour and name in either case, so nothing from an earlier fill of the row
    // remains.
    Button& Fill(std::string name, const DropdownOption& option, bool chosen) {
        Show(option, *_picture, *_caption);
        _tick->SetActive(chosen);
        _button->background = chosen ? kHighlight : kCard;
        _button->GetNode().SetName(std::move(name));
        return *_button;
    }

private:
    Button* _button = nullptr;
    Image* _picture = nullptr;
    Text* _caption = nullptr;
    Node* _tick = nullptr;
};

Dropdown::Dropdown(Node& node, const std::string& name, const Words& title) : Button(node) {
    node.SetName(name);
    Line(Flag(_picture).Hidden(), Label(_caption, kStrong.OneLine()).Grow(), Icon("expand_more")).Into(node);
    Sheet(name, title, _rows.In(Scroll().Gap(kTinyGap).Ref(_scroll))).Ref(_sheet).Into(node);
    Bind([this] { OpenList(); });
}

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
    _options = std::move(options);
    // The rows of an open list carry indexes into the old options, so it has to close.
    _sheet->Close();
    SetValueWithoutNotify(0);
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueWithoutNotify(index);
    // Compares after clamping: with three options and the last one chosen, `SetValue(9)` ends at 2
    // again and raises nothing.
    if (_value != before) OnValueChanged.Raise(_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // Without options the upper bound would be -1, hence the separate 0.
    _value = _options.empty() ? 0 : Clamp(index, 0, static_cast<int>(_options.size()) - 1);
    Show(_options.empty() ? DropdownOption() : _options[_value], *_picture, *_caption);
}

void Dropdown::OpenList() {
    if (_options.empty()) return;

    _rows.Clear();
    Widget* chosen = nullptr;
    for (int index = 0; const DropdownOption& option : _options) {
        Button& button = _rows.Add().Fill(fmt::format("{}_{}", GetNode().GetName(), index), option, index == _value);
        // Each listener keeps its own copy of `index`, taken before the increment below.
        button.SetListener([this, index] {
            _sheet->Close();
            SetValue(index);
        });
        if (index++ == _value) chosen = &button;
    }
    _sheet->Open();
    // `chosen` is set by now: the list is not empty and `_value` lies within it, so one row has
    // matched.
    if (_sheet->IsShown()) _scroll->CenterOn(*chosen);
}

Element DropdownRow(const std::string& name, const Words& title, Dropdown*& dropdown) {
    return Element::Of<Dropdown>(name, title)
        .Height(kTouchSize + kSmallGap)
        .Padding({kCardPadding, 0})
        .Fill(kCard)
        .Radius(kCorner)
        .Ref(dropdown);
}

}  // namespace pitchmoor
