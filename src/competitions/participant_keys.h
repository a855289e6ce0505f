#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pitchmoor {

// The grammar of the keys that say where an undecided side of a fixture will come from. They are saved as text.

inline constexpr std::string_view kByeKey = "BYE";

/// "Winner", "Runner-up", then the number itself.
std::string GetPositionLabel(int position);
/// "Winner Group A", "Runner-up Group B", "3 Group C"
std::string GetGroupParticipantKey(int position, int groupNumber);
/// "5 League Phase"
std::string GetLeaguePhaseParticipantKey(int position);
/// "Winner Quarter-final 2"
std::string GetKnockoutWinnerKey(std::string_view stageName, int tieIndex);

struct GroupPlace {
    int position = 0;
    int groupNumber = 0;

    bool operator==(const GroupPlace&) const = default;
};

struct KnockoutTie {
    std::string stageName;
    /// From 1, in the order of the round's fixtures.
    int tieIndex = 0;

    bool operator==(const KnockoutTie&) const = default;
};

std::optional<int> TryParseClubIdKey(std::string_view participantKey);
std::optional<GroupPlace> TryParseGroupParticipantKey(std::string_view participantKey);
/// A number above 0, or a text that starts with the group's letter.
std::optional<int> TryParseGroupNumber(std::string_view groupText);
/// The position in the table.
std::optional<int> TryParseLeaguePhaseParticipantKey(std::string_view participantKey);
std::optional<KnockoutTie> TryParseKnockoutWinnerKey(std::string_view participantKey);

}  // namespace pitchmoor
