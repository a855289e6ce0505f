#pragma once

#include <string>
#include <vector>

#include "engine/canvas/row_list.h"
#include "shell/kit/sheet.h"

namespace pitchmoor {

class ScrollView;

struct DropdownOption {
    /// Shown as it stands.
    std::string text;
    /// A flag, or empty.
    std::string picture;
};

/// Shows the chosen option; a tap lists them all in a sheet, as buttons named `<name>_<index>`.
class Dropdown : public Button {
public:
    Signal<int> OnValueChanged;

    Dropdown(Node& node, const std::string& name, const Words& title);

    /// The first becomes the chosen one.
    void SetOptions(std::vector<DropdownOption> options);
    const std::vector<DropdownOption>& GetOptions() const { return _options; }

    int GetValue() const { return _value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

private:
    class OptionRow;

    void OpenList();

    std::vector<DropdownOption> _options;
    int _value = 0;
    Image* _picture = nullptr;
    Text* _caption = nullptr;
    SheetView* _sheet = nullptr;
    ScrollView* _scroll = nullptr;
    RowList<OptionRow> _rows;
};

/// The title heads the list.
Element DropdownRow(const std::string& name, const Words& title, Dropdown*& dropdown);

}  // namespace pitchmoor
