#pragma once

#include "engine/canvas/row_list.h"
#include "shell/kit/sheet.h"

namespace pitchmoor {

/// One cell of the shirt-number grid: a button named `number_<n>`.
class SelectableNumber : public Component {
public:
    explicit SelectableNumber(Node& node);

    void SetShirtNumber(int number, bool selected, bool taken, Button::Action onClick);

private:
    Text* _numberText = nullptr;
    Button* _button = nullptr;
};

/// The sheet on which the user picks his shirt number.
class NumberSelector : public Component {
public:
    explicit NumberSelector(Node& node);

    void ToggleMenu(bool show);
    /// It is free.
    void ChangeShirtNumberForGems(int number);

private:
    void SetShirtNumbers();

    SheetView* _numberSelectorObject = nullptr;
    RowList<SelectableNumber> _numbers;
};

}  // namespace pitchmoor
