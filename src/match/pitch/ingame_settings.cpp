/*
 * Fills the numbers that play on the pitch is tuned by: the ranges, loaded once on construction,
 * and the six attributes of a computer-played figure.
 */
#include "match/pitch/ingame_settings.h"

#include "engine/io/json_fields.h"
#include "world/club.h"
#include "world/people/player_stats.h"

namespace pitchmoor {

IngameSettings::IngameSettings(Node& node) : Component(node) {
    // The ranges are all zero before this, and a getter called then would give 0 for every rating.
    LoadAsset("tuning/pitch.json", *this);
}

void IngameStats::SetStats(const PlayerStats& stats) {
    Speed = stats.GetStatValue(PlayerStatType::Speed);
    ShotAccuracy = stats.GetStatValue(PlayerStatType::ShotAccuracy);
    ShotPower = stats.GetStatValue(PlayerStatType::ShotPower);
    PassingAccuracy = stats.GetStatValue(PlayerStatType::PassingAccuracy);
    PassingPower = stats.GetStatValue(PlayerStatType::PassingPower);
    Dribbling = stats.GetStatValue(PlayerStatType::Dribbling);
}

void IngameStats::SetStats(const Club& club) {
    Speed = ShotAccuracy = ShotPower = PassingAccuracy = PassingPower = Dribbling = club.GetRating();
}

}  // namespace pitchmoor
