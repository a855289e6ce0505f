#pragma once

#include "career/game_manager.h"
#include "world/people/person_database.h"

namespace pitchmoor {

/// Null without a club, and at a club without a manager.
inline Manager* FindUsersManager() {
    const GameManager& career = *GameManager::Instance;
    if (!career.HasClub()) return nullptr;
    return PersonDatabase::Instance->GetManagerFromClub(career.GetMyPlayer()->GetCurrentClubID());
}

}  // namespace pitchmoor
