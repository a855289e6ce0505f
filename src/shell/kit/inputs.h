/*
 * A switch that can be tapped anywhere on its row, and builders that put it or a text field on a
 * card.
 */
#pragma once

#include <string>

#include "engine/canvas/text_field.h"
#include "shell/kit/buttons.h"

namespace pitchmoor {

/// A card with a caption and a switch.
class Toggle : public Button {
public:
    Signal<bool> OnValueChanged;

    Toggle(Node& node, const Words& caption);

    bool IsOn() const { return _on; }
    void SetOn(bool on);
    // Also cancels a running slide and puts the knob at its end.
    void SetOnWithoutNotify(bool on);

private:
    Widget* _track = nullptr;
    Widget* _knob = nullptr;
    bool _on = false;
};

Element ToggleRow(std::string name, const Words& caption, Toggle*& toggle);
Element TextInput(std::string name, const Words& placeholder, int characterLimit, TextField*& field);

}  // namespace pitchmoor
