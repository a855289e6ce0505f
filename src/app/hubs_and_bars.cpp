/*
 * Registers the home screen and the three hubs as base menus, then fills the frame's fixed places:
 * the corner, the currency slot, the menu slot and the overlays. What goes into the frame belongs
 * to no single screen.
 */
#include "app/areas.h"
#include "shell/frame.h"
#include "shell/navigation.h"
#include "ui/bars/balance_view.h"
#include "ui/bars/date_corner.h"
#include "ui/bars/main_menu_manager.h"
#include "ui/hubs/club_hub.h"
#include "ui/hubs/player_hub.h"
#include "ui/hubs/world_hub.h"
#include "ui/overlay/processing_screen.h"

namespace pitchmoor {

void AddHubsAndBars(Frame& frame) {
    Navigation& navigation = *Navigation::Instance;
    // Home gets no component here, unlike the three hubs below.
    navigation.AddScreen(CanvasKey::Home, ScreenKind::BaseMenu);
    navigation.AddScreen(CanvasKey::PlayerMenu, ScreenKind::BaseMenu).Add<PlayerHub>();
    navigation.AddScreen(CanvasKey::ClubMenu, ScreenKind::BaseMenu).Add<ClubHub>();
    navigation.AddScreen(CanvasKey::TransferMenu, ScreenKind::BaseMenu).Add<WorldHub>();

    Embed<DateCorner>().Into(frame.GetCorner());
    Embed<BalanceView>().Into(frame.GetCurrencySlot());
    Embed<MainMenuManager>().Into(frame.GetMenuSlot());
    Embed<ProcessingScreen>().Into(frame.GetOverlays());
}

}  // namespace pitchmoor
