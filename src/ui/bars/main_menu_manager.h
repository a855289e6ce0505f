#pragma once

#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/singleton.h"
#include "shell/canvas_key.h"
#include "shell/menu_bar.h"

namespace pitchmoor {

/// One tab of the menu bar.
class MainMenuButton : public Component {
public:
    static inline Signal<MainMenuButton&> OnClick;

    /// The button is named like its term.
    MainMenuButton(Node& node, const std::string& term, const std::string& icon, CanvasKey screen);

    void OnClickButton() { OnClick.Raise(*this); }
    void ToggleStatus(bool status);
    Button& GetButton() const { return *_button; }

private:
    Button* _button = nullptr;
    Text* _icon = nullptr;
    Text* _buttonText = nullptr;
};

/// The bar at the bottom that leads to the three hubs and the store.
class MainMenuManager : public Component, public Singleton<MainMenuManager>, public IMenuBar {
public:
    explicit MainMenuManager(Node& node);

    /// The screens that stand outside a career's menus never show the bar, whatever this says.
    void SetVisible(bool visible) override { GetNode().SetActive(visible); }

    void OnMainMenuButtonClicked(MainMenuButton& button);
    void SelectMainMenuButton(CanvasKey key);
    void ToggleClubButton();

private:
    void OnCreate() override;
    void OnStart() override;

    Node* _bar = nullptr;
    std::vector<MainMenuButton*> _buttons;
};

}  // namespace pitchmoor
