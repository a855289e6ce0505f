/*
 * A trophy or golden ball is remembered as a 1 in Preferences, whether it arrives singly or from a
 * whole cabinet when a career loads; nothing here sets a mark back.
 */
#include "progression/awards/career_unlocks.h"

#include "career/game_manager.h"
#include "engine/io/preferences.h"

namespace pitchmoor {

bool CareerUnlocks::HasWonTrophy() {
    return Preferences::GetInt(TrophyUnlockKey) == 1;
}

bool CareerUnlocks::HasWonGoldenBall() {
    return Preferences::GetInt(GoldenBallUnlockKey) == 1;
}

void CareerUnlocks::RecordTrophy(PersonalPrize prize) {
    Preferences::SetInt(TrophyUnlockKey, 1);
    if (prize == PersonalPrize::GoldenBall) Preferences::SetInt(GoldenBallUnlockKey, 1);
    Preferences::Save();
}

void CareerUnlocks::SyncFromTrophies(const std::vector<Trophy>& trophies) {
    for (const Trophy& trophy : trophies) {
        RecordTrophy(trophy.GetPersonalPrize());
        // A golden ball sets both marks, so the rest of the cabinet has nothing to add.
        if (HasWonGoldenBall()) return;
    }
}

void CareerUnlocks::OnCareerLoaded() {
    SyncFromTrophies(GameManager::Instance->GetTrophyCabinet());
}

}  // namespace pitchmoor
