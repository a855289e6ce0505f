/*
 * Builds a card of tips inside a hidden modal and wires its buttons. Activating a Tutorial's node
 * runs OnEnable, which sets the listeners anew and shows or hides the menu bar. Continue and Quit
 * both deactivate the node, and Quit also stores the setting that Navigation checks before it
 * shows a tutorial.
 */
#include "shell/tutorial.h"

#include "engine/io/preferences.h"
#include "shell/effects.h"
#include "shell/kit/sheet.h"
#include "shell/menu_bar.h"

namespace pitchmoor {

using namespace Theme;

TutorialBase::TutorialBase(Node& node, const TutorialContent& content) : Component(node) {
    Element card = Card(Label(content.title, kTitle.Lines(2))).Gap(kCardPadding).Padding(kMargin + kTinyGap);
    for (const auto& tip : content.tips) card.Append(Row(Emblem(tip.icon), Label(tip.text).Grow()).Gap(kGap));

    Element buttons = Lines(
        PrimaryButton("tutorial_continue", Term("shell_tutorial_continue")).Shortcut("Return").Ref(ContinueButton));
    if (content.canQuit) {
        buttons.Append(
            SmallButton("tutorial_quit", Term("shell_tutorial_quit"), ButtonLook::Quiet).Ref(QuitTutorialButton));
    }
    Mount(node, std::move(card).Holding(std::move(buttons)).With<OnEnableTransition>(AnimationDirection::Up, 0.25f));
}

void TutorialBase::SetButtons() {
    ContinueButton->AddListener([this] { GetNode().SetActive(false); });
    // Null when the content does not allow quitting.
    if (!QuitTutorialButton) return;
    QuitTutorialButton->AddListener([this] {
        Preferences::SetInt(kQuitKey, 1);
        GetNode().SetActive(false);
        SetMenuBarVisible(true);
    });
}

Tutorial::Tutorial(Node& node, const TutorialContent& content)
    : TutorialBase(node, content), _showMainMenu(content.showMainMenu), _buttonToCopy(content.buttonToCopy) {}

void Tutorial::SetButtons() {
    // OnEnable calls this at each showing, so without the removal one press would act several
    // times. It also drops what SetButtonsExtra added, which is why that has to be called after
    // Show.
    ContinueButton->RemoveAllListeners();
    if (QuitTutorialButton) QuitTutorialButton->RemoveAllListeners();
    TutorialBase::SetButtons();
    if (_buttonToCopy) ContinueButton->AddListener([this] { _buttonToCopy->Click(); });
}

void Tutorial::OnEnable() {
    SetButtons();
    SetMenuBarVisible(_showMainMenu);
}

// The component sits on the modal's own node, so switching that node off removes the scrim and the
// input block along with the card.
Tutorial& AddTutorial(Node& screen, const TutorialContent& content) {
    return Modal(Layer::Tutorial).Into(screen).Add<Tutorial>(content);
}

}  // namespace pitchmoor
