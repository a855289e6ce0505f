/*
 * Registers the main menu and puts the loading screen and the start-up component among the frame's
 * overlays.
 */
#include "app/areas.h"
#include "shell/frame.h"
#include "shell/navigation.h"
#include "ui/start/bootstrap.h"
#include "ui/start/loading_screen.h"
#include "ui/start/main_menu_view.h"

namespace pitchmoor {

void AddStartUp(Frame& frame) {
    Navigation::Instance->AddScreen(CanvasKey::MAIN_MENU, ScreenKind::BaseMenu).Add<MainMenuView>();

    auto& loadingScreen = frame.GetOverlays().AddChild("LoadingScreen").Add<LoadingScreen>();
    // Takes the loading screen, which is why that is added first.
    frame.GetOverlays().AddChild("StartUp").Add<ScheduleGeneratorV2Bootstrap>(loadingScreen, CanvasKey::MAIN_MENU);
}

}  // namespace pitchmoor
