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
    // Deleting the career would lose the reward for good.
    if (AnnounceIfGemsCannotBeKept()) return false;

    career->GetBalance().AddToGemBalance(gemsEarned);
    career->ResetCareer();
    // The reward must be on the device before the career that earned it is gone.
    Preferences::Save();
    if (SaveManager::Instance) SaveManager::Instance->DeleteSaveGame();
    if (ScheduleGeneratorV2::Instance) ScheduleGeneratorV2::Instance->LoadData(nullptr, {}, {});
    if (TimeController::Instance) TimeController::Instance->LoadData(/*season=*/1, /*week=*/0);
    return true;
}

}  // namespace pitchmoor
