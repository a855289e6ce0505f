/*
 * Runs the start-up sequence as a coroutine: it shows the loading screen, sets the language,
 * checks the world, steps the progress and opens the first menu. Storage and preference problems
 * are announced afterwards as toasts. BeginBootstrap is the way in, both from OnStart and from
 * callers that want a restart, and the routine handle keeps two runs from overlapping.
 */
#include "ui/start/bootstrap.h"

#include "career/announcements.h"
#include "career/save/save_manager.h"
#include "competitions/schedule_generator_v2.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "shell/navigation.h"
#include "ui/start/loading_screen.h"
#include "ui/start/main_menu_view.h"

namespace pitchmoor {
namespace {

bool IsWorldReady() {
    if (!ScheduleGeneratorV2::Instance) {
        Log::Error("ScheduleGeneratorV2Bootstrap: No ScheduleGeneratorV2 found in scene.");
        return false;
    }
    if (!ScheduleGeneratorV2::Instance->GetDatabase()) {
        Log::Error("ScheduleGeneratorV2Bootstrap: No tournament database assigned.");
        return false;
    }
    return true;
}

constexpr StorageTerms kNothingSaved{"storage_unwritable", "storage_not_permitted", "storage_failing"};

}  // namespace

void ScheduleGeneratorV2Bootstrap::BeginBootstrap() {
    // A call during a running sequence is ignored, since two routines would drive the same loading
    // screen and open a menu twice.
    if (!_bootstrapping.IsRunning()) _bootstrapping = StartRoutine(Bootstrap());
}

void ScheduleGeneratorV2Bootstrap::SetProgress(int percentage) {
    _loadingScreen.SetPercentage(percentage);
}

void ScheduleGeneratorV2Bootstrap::HideLoadingScreen() {
    _loadingScreen.GetNode().SetActive(false);
}

Routine ScheduleGeneratorV2Bootstrap::Bootstrap() {
    _loadingScreen.GetNode().SetActive(true);
    SetProgress(0);
    // Yielding here lets a frame pass with the loading screen at 0 before the work goes on.
    co_await NextFrame();

    if (auto* title = Scene::Find<MainMenuView>(Inactive::Include)) title->InitializeLanguage();
    // If the world is not ready, the sequence ends with the loading screen hidden and no menu
    // opened from here.
    if (!IsWorldReady()) co_return HideLoadingScreen();

    // The steps are 25, 50, 75 and 100, one frame apart. They pace the display and do not measure
    // any loading.
    for (int percentage = 25; percentage <= 100; percentage += 25) {
        SetProgress(percentage);
        co_await NextFrame();
    }
    HideLoadingScreen();
    if (!Navigation::Instance) co_return;
    // Without a SaveManager this is false, and the start-up screen opens instead of the creation
    // screen.
    const bool isFirstCareer = SaveManager::Instance && !SaveManager::Instance->HasSaveGame(0);
    Navigation::Instance->OpenMenu(isFirstCareer ? CanvasKey::CreatePlayer : _startupScreen);
    // A full or read-only storage still lets him play, but he should know before he invests in a career.
    if (const auto problem = kNothingSaved.For(Files::WhyUnwritable()); !problem.empty()) AnnounceInToast(problem);
    if (const auto unread = kPreferencesUnread.For(Preferences::WhyUnread()); !unread.empty()) AnnounceInToast(unread);
    if (Preferences::WereLost()) AnnounceInToast("preferences_lost");
}

}  // namespace pitchmoor
