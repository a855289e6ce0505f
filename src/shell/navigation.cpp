/*
 * Registers screens as hidden child nodes and switches between them. OpenMenu looks up the node,
 * hides the registered screens, activates the chosen one and hands it the data, then updates the
 * back stack, the tutorial and OnScreenChanged. GoBack drops the top key and sends the one beneath
 * it down the same path. The create-player key has two candidate nodes, and GetScreen picks
 * between them at each call.
 */
#include "shell/navigation.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "services/cloud_connection.h"
#include "shell/frame.h"
#include "shell/tutorial.h"

namespace pitchmoor {
namespace {

constexpr std::string_view kBaseMenuTag = "BaseMenu";

}  // namespace

Navigation::Navigation(Node& node, Frame& frame) : Component(node), _frame(frame) {
    _frame.GetBackButton().Bind([this] { GoBack(); });
}

Node& Navigation::AddScreen(CanvasKey key, ScreenKind kind) {
    return *(_screens[key] = &AddHiddenScreen(std::string(NameOf(key)), kind));
}

Node& Navigation::AddNewCreatePlayerScreen() {
    return *(_newCreatePlayerScreen = &AddHiddenScreen("CreatePlayerFlow", ScreenKind::BaseMenu));
}

Node& Navigation::AddLegacyCreatePlayerScreen() {
    return *(_legacyCreatePlayerScreen = &AddHiddenScreen("CreateMyPlayer", ScreenKind::BaseMenu));
}

void Navigation::OpenMenu(CanvasKey key, const ScreenData& data) {
    Node* screen = GetScreen(key);
    // An unknown key leaves the current screen and the stack as they were.
    if (!screen) return Log::Error("Navigation: No screen is registered for key {}.", static_cast<int>(key));

    // The target is hidden too, so opening the screen that is already up switches it off and on
    // again.
    for (const auto& [otherKey, other] : _screens) other->SetActive(false);
    DeactivateCreatePlayerFlows();
    // Cleared before the activation, so that a title the screen sets as it wakes is kept.
    _frame.SetTitle({});
    screen->SetActive(true);
    if (key == CanvasKey::CreatePlayer) LogCreatePlayerFlowOpened(*screen);
    if (auto* settable = screen->GetInChildren<ISettable>()) settable->SetData(data);

    // A screen that has passed the player on to another is no place to come back to.
    if (screen->IsActiveSelf()) {
        SetBackButton(key);
        ShowTutorial(key, *screen);
    }
    OnScreenChanged.Raise(key);
}

// The cloud setting decides only when both create-player nodes exist; a lone one is used whatever
// the setting says. The choice replaces the earlier one in the map.
Node* Navigation::GetScreen(CanvasKey key) {
    if (key == CanvasKey::CreatePlayer) {
        const bool useNew =
            !_legacyCreatePlayerScreen || (_newCreatePlayerScreen && CloudConnection::UseNewCreatePlayerFlow());
        if (Node* screen = useNew ? _newCreatePlayerScreen : _legacyCreatePlayerScreen) _screens[key] = screen;
    }
    const auto entry = _screens.find(key);
    return entry != _screens.end() ? entry->second : nullptr;
}

std::string Navigation::GetCurrentScreenString() const {
    return _openedScreens.empty() ? "" : std::string(NameOf(_openedScreens.back()));
}

bool Navigation::IsLegacyCreatePlayerFlowActive() const {
    return _legacyCreatePlayerScreen && _legacyCreatePlayerScreen->IsActiveInHierarchy();
}

Node& Navigation::AddHiddenScreen(std::string name, ScreenKind kind) {
    Node& screen = GetNode().AddChild(std::move(name), /*active=*/false);
    screen.Add<Widget>();
    if (kind == ScreenKind::BaseMenu) screen.SetTag(std::string(kBaseMenuTag));
    return screen;
}

// The map holds at most one of the two candidates, so the other has to be hidden here.
void Navigation::DeactivateCreatePlayerFlows() {
    for (Node* screen : {_legacyCreatePlayerScreen, _newCreatePlayerScreen}) {
        if (screen) screen->SetActive(false);
    }
}

void Navigation::LogCreatePlayerFlowOpened(const Node& screen) const {
    CloudConnection::LogCreatePlayerFlowEvent(
        "create_player_flow_opened", &screen == _legacyCreatePlayerScreen ? CloudConnection::kLegacyCreatePlayerFlow
                                                                          : CloudConnection::kStepsCreatePlayerFlow);
}

// A base menu clears the stack. Any other key cuts the stack from its own earlier place on, so no
// key is in it twice: with A, B, C open, opening B leaves A, B. The key must have a screen, which
// OpenMenu has checked.
void Navigation::SetBackButton(CanvasKey key) {
    const bool isBase = GetScreen(key)->HasTag(kBaseMenuTag);
    _openedScreens.erase(isBase ? _openedScreens.begin() : std::ranges::find(_openedScreens, key),
                         _openedScreens.end());
    _openedScreens.push_back(key);
    _frame.ShowBackButton(_openedScreens.size() > 1);
}

void Navigation::GoBack() {
    if (_openedScreens.size() < 2) return;
    _openedScreens.pop_back();
    OpenMenu(_openedScreens.back());
}

// The flag is stored under the key's name, so renaming a key would show its tutorial again. It is
// written at the showing, not at Continue, and stays unset for a screen without a tutorial.
void Navigation::ShowTutorial(CanvasKey key, const Node& screen) {
    const std::string tutorialKey = fmt::format("TUT_{}", NameOf(key));
    if (Preferences::GetInt(tutorialKey) == 1 || Preferences::GetInt(TutorialBase::kQuitKey) == 1) return;

    if (auto* tutorial = screen.GetInChildren<Tutorial>(Inactive::Include)) {
        tutorial->Show();
        Preferences::SetInt(tutorialKey, 1);
    }
}

}  // namespace pitchmoor
