#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/singleton.h"

namespace pitchmoor {

/// What surrounds every screen: the top bar with the back button, the title and the currencies, and the room for the
/// menu bar. A bar without content takes up no room.
class Frame : public Component, public Singleton<Frame> {
public:
    explicit Frame(Node& node);

    /// Without a title the top bar shows its corner instead.
    void SetTitle(const Words& title);
    Button& GetBackButton() const { return *_backButton; }
    void ShowBackButton(bool shown) { _backSlot->SetActive(shown); }

    // Where the rest of the game mounts its widgets
    Node& GetScreens() const { return *_screens; }
    Node& GetCorner() const { return *_corner; }
    Node& GetCurrencySlot() const { return *_currencySlot; }
    Node& GetMenuSlot() const { return *_menuSlot; }
    /// For what has a layer of its own and belongs to no screen.
    Node& GetOverlays() const { return *_overlays; }

private:
    Button* _backButton = nullptr;
    Node* _backSlot = nullptr;
    Text* _title = nullptr;
    Node* _screens = nullptr;
    Node* _corner = nullptr;
    Node* _currencySlot = nullptr;
    Node* _menuSlot = nullptr;
    Node* _overlays = nullptr;
};

/// Builds the canvas with its `Frame`, `Navigation`, palette, toast and newspaper.
Frame& AddShell(Node& parent);

}  // namespace pitchmoor
