#include "career/retirement.h"

#include "career/announcements.h"
#include "career/game_manager.h"
#include "career/save/save_manager.h"
#include "career/time_controller.h"
#include "competitions/schedule_generator_v2.h"
#include "engine/io/preferences.h"

namespace pitchmoor {

bool RetireCareer(int gemsEarned) {
    GameManager* career = GameManager::Instance;
    if (!career || !career->IsCareerRunning()) return false;
    // Deleting the career would lose the reward for good, so it goes only once the reward is on the device. Should the
    // deletion fail, or the game end before it, the save counts as retired at the next start.
    if (AnnounceIfGemsCannotBeKept()) return false;
    if (!career->GetBalance().KeepRetirement(gemsEarned)) {
        if (const auto why = kPreferencesNotSaved.For(Preferences::WhyNotSaved()); !why.empty()) AnnounceInToast(why);
        return false;
    }
    career->ResetCareer();
    if (SaveManager::Instance) SaveManager::Instance->DeleteSaveGame();
    if (ScheduleGeneratorV2::Instance) ScheduleGeneratorV2::Instance->LoadData(nullptr, {}, {});
    if (TimeController::Instance) TimeController::Instance->LoadData(/*season=*/1, /*week=*/0);
    return true;
}

}  // namespace pitchmoor
