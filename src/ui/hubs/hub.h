#pragma once

#include <string>

#include "engine/canvas/element.h"
#include "shell/canvas_key.h"
#include "shell/settable.h"
#include "shell/tutorial.h"

namespace pitchmoor {

/// A screen that the menu bar opens and that leads on to others. Without a career it stays as it was built.
class Hub : public Component, public ISettable {
public:
    void SetData(const ScreenData& data) final;

protected:
    /// Its tutorial has the terms `<name>_tutorial` for the title and `<name>_tip_1` and so on, one for each icon.
    Hub(Node& root, std::string name, std::vector<std::string> tipIcons)
        : Component(root), _name(std::move(name)), _tipIcons(std::move(tipIcons)) {}

    /// At each opening, and as time passes while it shows.
    virtual void Refresh() {}

private:
    void OnEnable() override;

    std::string _name;
    std::vector<std::string> _tipIcons;
    bool _hasTutorial = false;
};

/// A tile that opens a screen. It is captioned by the term `hub_<name>`.
Element HubTile(const std::string& name, std::string icon, CanvasKey screen);
/// The same as a row.
Element HubRow(const std::string& name, std::string icon, CanvasKey screen);

}  // namespace pitchmoor
