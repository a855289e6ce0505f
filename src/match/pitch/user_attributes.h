/*
 * Turns the stats of the user's own player into quantities for the pitch: `Of` reads a stat with
 * its item boost, and the named helpers put that through the matching `IngameSettings` conversion.
 * Nothing is cached, so a changed stat counts from the next call, and both singletons must exist
 * by then.
 */
#pragma once

#include "career/game_manager.h"
#include "match/pitch/ingame_settings.h"

/// What the user's attributes come to on the pitch.
namespace pitchmoor::UserAttributes {

inline int Of(PlayerStatType stat) {
    return GameManager::Instance->GetMyPlayer()->GetPlayerStats().GetStatValueWithItemBoost(stat);
}

// Leaves the item boost out; none of the helpers below goes through it.
inline int WithoutBoost(PlayerStatType stat) {
    return GameManager::Instance->GetMyPlayer()->GetPlayerStats().GetStatValue(stat);
}

inline float Speed() {
    return IngameSettings::Instance->GetSpeed(Of(PlayerStatType::Speed));
}
inline float TouchSpeed() {
    return IngameSettings::Instance->GetDribblingAccuracy(Of(PlayerStatType::Dribbling));
}
inline float PassPower() {
    return IngameSettings::Instance->GetPassingPower(Of(PlayerStatType::PassingPower));
}
inline float PassSpread() {
    return IngameSettings::Instance->GetPassingAccuracy(Of(PlayerStatType::PassingAccuracy));
}
inline float ShotPower() {
    return IngameSettings::Instance->GetShotPower(Of(PlayerStatType::ShotPower));
}
inline float ShotSpread() {
    return IngameSettings::Instance->GetShotAccuracy(Of(PlayerStatType::ShotAccuracy));
}

}  // namespace pitchmoor::UserAttributes
