#pragma once

#include <string>
#include <string_view>

namespace pitchmoor {

// The stage names of rounds. They are saved with the schedule and read back by the rules and the screens.

inline constexpr std::string_view kGroupPrefix = "Group ";
inline constexpr std::string_view kLeaguePhasePrefix = "League Phase";
inline constexpr std::string_view kFirstLegSuffix = " - First Leg";
inline constexpr std::string_view kSecondLegSuffix = " - Second Leg";

/// "A" to "Z" for 1 to 26; any other number as itself.
std::string GetGroupLabel(int groupNumber);
std::string GetGroupStageName(int groupNumber, int roundNumber);
std::string GetLeaguePhaseStageName(int roundNumber);
/// "Final", "Semi-final", "Quarter-final" or "Round of 16" and so on.
std::string GetKnockoutStageName(int slotCount);

inline bool IsGroupStage(std::string_view stageName) {
    return stageName.starts_with(kGroupPrefix);
}
inline bool IsLeaguePhaseStage(std::string_view stageName) {
    return stageName.starts_with(kLeaguePhasePrefix);
}
/// Its fixtures count for a table and need no winner.
inline bool IsTableStage(std::string_view stageName) {
    return IsGroupStage(stageName) || IsLeaguePhaseStage(stageName);
}

/// A stage's name as the player reads it; an authored name stands as it is.
std::string GetLocalStageName(std::string_view stageName);
/// A round's title where it has no stage name.
std::string GetLocalRoundName(int roundNumber);
std::string GetLocalGroupName(int groupNumber);
std::string GetLocalLeaguePhaseName();

/// True for the stage itself and for either of its legs.
bool IsMatchingStage(std::string_view actualStageName, std::string_view requestedStageName);
/// The name without its leg suffix; empty for a blank one.
std::string_view NormalizeKnockoutStageName(std::string_view stageName);

}  // namespace pitchmoor
