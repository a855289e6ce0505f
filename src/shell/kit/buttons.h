#pragma once

#include <optional>
#include <string>

#include "engine/canvas/button.h"
#include "shell/kit/basics.h"

namespace pitchmoor {

/// `Primary` is for the one button of a screen that says what to do next.
enum class ButtonLook { Primary, Secondary, Danger, Quiet };

/// A button with a caption, an icon or both.
class CaptionButton : public Button {
public:
    CaptionButton(Node& node, const Words& caption, const TextStyle& style, const std::string& icon);

    void SetCaption(const Words& caption);
    void SetLook(ButtonLook look);
    /// A bright button also loses its colour.
    void SetInteractable(bool interactable) override;
    /// A colour of its own in place of its look's, which it keeps whether or not it can be tapped. None gives the look
    /// back.
    void SetGround(std::optional<Color> ground);

private:
    ButtonLook _look = ButtonLook::Secondary;
    std::optional<Color> _ground;
    bool _greyed = false;
    Text* _caption = nullptr;
    Text* _icon = nullptr;
};

// The name is the one that the driver taps. All of these are `CaptionButton`s.
Element PrimaryButton(std::string name, const Words& caption, const std::string& icon = {});
Element SecondaryButton(std::string name, const Words& caption, const std::string& icon = {});
Element MainButton(std::string name, const Words& caption, ButtonLook look, const std::string& icon = {});
/// For inside a card or a row.
Element SmallButton(std::string name, const Words& caption, ButtonLook look = ButtonLook::Secondary,
                    const std::string& icon = {});
Element IconButton(std::string name, const std::string& icon, ButtonLook look = ButtonLook::Secondary);

/// Makes anything a `Button`.
template <class... Children>
Element Tappable(std::string name, Children... children) {
    return Element::Of<Button>().Named(std::move(name)).Holding(std::move(children)...);
}

/// A card that can be tapped, with its children side by side.
Element ListRow(std::string name);
template <class... Children>
Element ListRow(std::string name, Children... children) {
    return ListRow(std::move(name)).Holding(std::move(children)...);
}

/// A row that leads somewhere: an icon, a caption and a chevron.
Element MenuRow(std::string name, std::string icon, const Words& caption);
Element Chevron();

/// An icon over a caption, for a `TileGrid`.
Element Tile(std::string name, std::string icon, const Words& caption);
template <class... Tiles>
Element TileGrid(Tiles... tiles) {
    return Grid(3, std::move(tiles)...).Gap(Theme::kSmallGap);
}

/// Marks the chosen one of several cards with an outline.
void SetSelected(Widget& card, bool selected);

}  // namespace pitchmoor
