/*
 * Writes and reads the text keys for fixture sides that are not known yet. Builders and readers
 * share the same constants, so changing a word makes keys saved earlier unreadable. A reader
 * returns nothing for text that does not fit its form.
 */
#include "competitions/participant_keys.h"

#include <cctype>

#include <fmt/core.h>

#include "competitions/stage_names.h"
#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

constexpr std::string_view kWinner = "Winner";
constexpr std::string_view kRunnerUp = "Runner-up";
constexpr std::string_view kGroupInfix = " Group ";
constexpr std::string_view kLeaguePhaseSuffix = " League Phase";
constexpr std::string_view kWinnerPrefix = "Winner ";
constexpr std::string_view kGroupWinnerPrefix = "Winner Group ";

std::optional<int> ParseAtLeast(int lowest, std::string_view text) {
    const std::optional<int> value = ParseInt(Trim(text));
    // An empty optional compares less than any number, so text that is not a number also ends up
    // as nullopt.
    return value >= lowest ? value : std::nullopt;
}

std::optional<int> ParsePositionLabel(std::string_view label) {
    if (label == kWinner) return 1;
    if (label == kRunnerUp) return 2;
    return ParseInt(Trim(label));
}

}  // namespace

std::string GetPositionLabel(int position) {
    if (position == 1) return std::string(kWinner);
    if (position == 2) return std::string(kRunnerUp);
    return std::to_string(position);
}

std::string GetGroupParticipantKey(int position, int groupNumber) {
    return fmt::format("{}{}{}", GetPositionLabel(position), kGroupInfix, GetGroupLabel(groupNumber));
}

std::string GetLeaguePhaseParticipantKey(int position) {
    // First place is written as 1 here, not as a word, because the reader accepts just a number.
    return fmt::format("{}{}", position, kLeaguePhaseSuffix);
}

std::string GetKnockoutWinnerKey(std::string_view stageName, int tieIndex) {
    return fmt::format("{}{} {}", kWinnerPrefix, stageName, tieIndex);
}

std::optional<int> TryParseClubIdKey(std::string_view participantKey) {
    return ParseAtLeast(0, participantKey);
}

std::optional<GroupPlace> TryParseGroupParticipantKey(std::string_view participantKey) {
    const std::size_t infix = participantKey.find(kGroupInfix);
    if (infix == std::string_view::npos) return std::nullopt;
    // "Runner-up Group B" splits into position 2 and group 2.
    const auto position = ParsePositionLabel(participantKey.substr(0, infix));
    const auto groupNumber = TryParseGroupNumber(participantKey.substr(infix + kGroupInfix.size()));
    if (!position || !groupNumber) return std::nullopt;
    return GroupPlace{*position, *groupNumber};
}

std::optional<int> TryParseGroupNumber(std::string_view groupText) {
    const std::string text = Trim(groupText);
    if (text.empty()) return std::nullopt;
    // The first character decides, so "b" and "B2" both give 2. The cast is needed because toupper
    // is undefined for most negative values.
    const int letter = std::toupper(static_cast<unsigned char>(text.front()));
    if (letter >= 'A' && letter <= 'Z') return letter - 'A' + 1;
    return ParseAtLeast(1, text);
}

std::optional<int> TryParseLeaguePhaseParticipantKey(std::string_view participantKey) {
    if (!participantKey.ends_with(kLeaguePhaseSuffix)) return std::nullopt;
    participantKey.remove_suffix(kLeaguePhaseSuffix.size());
    return ParseAtLeast(1, participantKey);
}

std::optional<KnockoutTie> TryParseKnockoutWinnerKey(std::string_view participantKey) {
    // Without the second test, "Winner Group 3" would pass for tie 3 of a stage called "Group".
    if (!participantKey.starts_with(kWinnerPrefix) || participantKey.starts_with(kGroupWinnerPrefix))
        return std::nullopt;
    participantKey.remove_prefix(kWinnerPrefix.size());
    // Stage names may contain spaces, so the last one marks off the tie: "Winner Round of 16 3" is
    // tie 3 of "Round of 16".
    const std::size_t lastSpace = participantKey.rfind(' ');
    if (lastSpace == std::string_view::npos) return std::nullopt;
    std::string stageName = Trim(participantKey.substr(0, lastSpace));
    const auto tieIndex = ParseAtLeast(1, participantKey.substr(lastSpace + 1));
    if (stageName.empty() || !tieIndex) return std::nullopt;
    return KnockoutTie{std::move(stageName), *tieIndex};
}

}  // namespace pitchmoor
