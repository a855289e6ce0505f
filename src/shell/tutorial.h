#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/element.h"
#include "engine/canvas/text.h"

namespace pitchmoor {

/// What a tutorial says and how it behaves.
struct TutorialContent {
    struct Tip {
        std::string icon;
        Words text;
    };

    Words title;
    std::vector<Tip> tips;
    bool canQuit = true;
    /// Whether the menu bar stays while it shows. Continue does not bring a hidden one back.
    bool showMainMenu = true;
    /// Continue also clicks this button.
    Button* buttonToCopy = nullptr;
};

/// A card of tips over the whole canvas, with a button to go on and one to switch all tutorials off.
class TutorialBase : public Component {
public:
    static constexpr std::string_view kQuitKey = "QUIT_TUTORIAL";

    Button* QuitTutorialButton = nullptr;
    Button* ContinueButton = nullptr;

    TutorialBase(Node& node, const TutorialContent& content);

    void Show() { GetNode().SetActive(true); }
    virtual void SetButtons();
};

/// The tutorial that `Navigation` shows at the first opening of the screen that holds it.
class Tutorial : public TutorialBase {
public:
    Tutorial(Node& node, const TutorialContent& content);

    void SetButtons() override;
    /// Adds to what Continue does, until the tutorial is next shown.
    void SetButtonsExtra(std::function<void()> actionOnClick) { ContinueButton->AddListener(std::move(actionOnClick)); }

protected:
    void OnEnable() override;

private:
    bool _showMainMenu;
    Button* _buttonToCopy;
};

/// Puts a hidden tutorial under a screen's node.
Tutorial& AddTutorial(Node& screen, const TutorialContent& content);

}  // namespace pitchmoor
