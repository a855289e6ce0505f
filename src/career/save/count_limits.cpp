/*
 * Walks the whole record field by field and refuses a listed number that is too large in either
 * direction. Records, optional values and containers are opened on the way down, and the name of
 * the nearest field goes along, since it decides whether a number is checked.
 */
#include "career/save/count_limits.h"

#include <string_view>
#include <unordered_set>

#include <fmt/core.h>

#include "career/save/save_data.h"
#include "engine/io/field_kinds.h"

namespace pitchmoor {
namespace {

// The limit itself passes and 100,001 does not. An int can add up 21,474 values of this size
// before it overflows.
constexpr int kMaxCount = 100'000;

/// Named one by one, so that a new field can never make a sound save unreadable.
const std::unordered_set<std::string_view> kCountFields = {
    // Time and standing
    "WeeksInjured", "SkillsTrainedAmount", "Reputation", "FanApproval", "CupDrawWeek", "_season", "_retirementSeason",
    "_week", "_weeksRemaining", "_yearsLeftOnContract", "_round", "_roundNumber", "_group", "_groupNumber",
    // People and clubs
    "_age", "age", "_rating", "rating", "Rating", "_potential", "_relationshipLevel", "_shirtNumber", "_passingPower",
    "_passingAccuracy", "_shotPower", "_shotAccuracy", "_speed", "_leadership", "_dribbling", "_curve",
    // Leagues
    "_leagueTier", "_leagueLevel", "LeagueLevel", "NextSeasonLeagueLevel",
    // Records
    "_gamesPlayed", "_appearances", "_ratedAppearances", "_starts", "_minutes", "_goals", "_assists", "_totalRating",
    "_averageRating", "_votePercentage", "_clubsPlayedFor", "_trophies", "_individualAwards", "_leagueTitles",
    "_cupTitles", "_internationalTrophies",
    // Results
    "_homeGoals", "_awayGoals", "_wins", "_draws", "_losses", "_goalsScored", "_goalsConceded"};

// A `_goals` of 250,000 in a line of `GOATRankingPlayers` is reached through the vector and then
// the record, and throws "_goals: 250000 is out of range." A value that fits no branch is passed
// over.
template <class T>
void Check(std::string_view name, const T& value) {
    using namespace field_kinds;
    if constexpr (Record<T>) {
        VisitFields(value, [](std::string_view field, const auto& member) { Check(field, member); });
    } else if constexpr (std::is_same_v<T, int> || std::is_floating_point_v<T>) {
        // The range is compared first, so the name is looked up only for the rare large value.
        if ((value < -kMaxCount || value > kMaxCount) && kCountFields.contains(name)) {
            throw DataError(fmt::format("{}: {} is out of range.", name, value));
        }
    } else if constexpr (Nullable<T>) {
        if (value) Check(name, *value);
    } else if constexpr (Map<T>) {
        // Only the values are checked, not the keys.
        for (const auto& entry : value) Check(name, entry.second);
    } else if constexpr (Vector<T> || Array<T>) {
        for (const auto& element : value) Check(name, element);
    }
}

}  // namespace

void CheckCounts(const SaveData& save) {
    Check({}, save);
}

}  // namespace pitchmoor
