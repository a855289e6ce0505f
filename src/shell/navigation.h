#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/singleton.h"
#include "shell/canvas_key.h"
#include "shell/settable.h"

namespace pitchmoor {

class Frame;

/// Whether a screen joins the back stack or, as a base menu, starts it afresh.
enum class ScreenKind { Stacked, BaseMenu };

/// Shows one screen at a time and keeps the stack behind the back button. The screens are its node's children.
class Navigation : public Component, public Singleton<Navigation> {
public:
    static inline Signal<CanvasKey> OnScreenChanged;

    Navigation(Node& node, Frame& frame);

    // Building. Each gives a hidden node for the screen's components.
    Node& AddScreen(CanvasKey key, ScreenKind kind = ScreenKind::Stacked);
    /// The two candidates for `CanvasKey::CreatePlayer`.
    Node& AddNewCreatePlayerScreen();
    Node& AddLegacyCreatePlayerScreen();

    // Opening
    void OpenMenu(CanvasKey key, const ScreenData& data = {});
    void OpenMenu(int canvasKeyIndex) { OpenMenu(static_cast<CanvasKey>(canvasKeyIndex)); }

    // Asking
    /// Null for a key without a screen.
    Node* GetScreen(CanvasKey key);
    /// The name of the key on top of the stack; empty before the first opening.
    std::string GetCurrentScreenString() const;
    bool IsLegacyCreatePlayerFlowActive() const;

private:
    Node& AddHiddenScreen(std::string name, ScreenKind kind);
    void DeactivateCreatePlayerFlows();
    void LogCreatePlayerFlowOpened(const Node& screen) const;
    void SetBackButton(CanvasKey key);
    void GoBack();
    static void ShowTutorial(CanvasKey key, const Node& screen);

    std::map<CanvasKey, Node*> _screens;
    std::vector<CanvasKey> _openedScreens;
    Frame& _frame;
    Node* _legacyCreatePlayerScreen = nullptr;
    Node* _newCreatePlayerScreen = nullptr;
};

}  // namespace pitchmoor
