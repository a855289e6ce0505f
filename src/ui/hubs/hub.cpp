/*
 * Gives the hubs their common life: an opening refreshes the page and, the first time during a
 * career, adds the tutorial. While enabled, a hub also refreshes on TimeController::OnAdvance,
 * which bypasses the tutorial.
 */
#include "ui/hubs/hub.h"

#include <fmt/core.h>

#include "career/game_manager.h"
#include "career/time_controller.h"
#include "shell/kit/buttons.h"
#include "shell/navigation.h"

namespace pitchmoor {
namespace {

Button::Action Opens(CanvasKey screen) {
    return [screen] { Navigation::Instance->OpenMenu(screen); };
}

}  // namespace

void Hub::SetData(const ScreenData&) {
    if (!GameManager::Instance->IsCareerRunning()) return;
    Refresh();

    // Not before there is a career, or the opening behind the loading screen would use up its one showing.
    if (std::exchange(_hasTutorial, true)) return;
    TutorialContent content{.title = Term(_name + "_tutorial")};
    for (const std::string& icon : _tipIcons) {
        // The number is taken before the tip is added, so the first icon of "club_hub" gets
        // "club_hub_tip_1" and the second "club_hub_tip_2".
        content.tips.push_back({icon, Term(fmt::format("{}_tip_{}", _name, content.tips.size() + 1))});
    }
    AddTutorial(GetNode(), content);
}

void Hub::OnEnable() {
    // Refresh is virtual, so the call through this pointer reaches the derived hub's own version.
    ListenWhileEnabled(TimeController::OnAdvance, this, &Hub::Refresh);
}

Element HubTile(const std::string& name, std::string icon, CanvasKey screen) {
    return Tile(name, std::move(icon), Term("hub_" + name)).OnClick(Opens(screen));
}

Element HubRow(const std::string& name, std::string icon, CanvasKey screen) {
    return MenuRow(name, std::move(icon), Term("hub_" + name)).OnClick(Opens(screen));
}

}  // namespace pitchmoor
