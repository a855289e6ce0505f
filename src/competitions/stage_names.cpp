/*
 * Builds the English stage names that are stored with a schedule, and turns such names back into
 * text in the player's language. Builders and readers share the same constants, so the wording is
 * a format: with a changed constant, names saved earlier would no longer be recognised.
 * GetLocalStageName peels off a leg suffix, tries the knockout names and then the table names, and
 * hands back unchanged what it cannot read. IsMatchingStage and NormalizeKnockoutStageName work on
 * stored names, not on translated ones.
 */
#include "competitions/stage_names.h"

#include <optional>

#include <fmt/core.h>

#include "engine/text/localization.h"
#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

constexpr std::string_view kMatchdaySeparator = " - Matchday ";
constexpr std::string_view kRoundOfPrefix = "Round of ";
constexpr std::string_view kFinal = "Final";
constexpr std::string_view kSemiFinal = "Semi-final";
constexpr std::string_view kQuarterFinal = "Quarter-final";

/// "Group B - Matchday 3" or "League Phase - Matchday 3"; none for anything else.
std::optional<std::string> LocalTableStageName(std::string_view stageName) {
    // In "Group B - Matchday 3" the separator starts at 7, which leaves "Group B" as the stage and
    // "3" as the round.
    const std::size_t separator = stageName.find(kMatchdaySeparator);
    if (separator == std::string_view::npos) return std::nullopt;
    const std::optional<int> round = ParseInt(stageName.substr(separator + kMatchdaySeparator.size()));
    const std::string_view stage = stageName.substr(0, separator);
    if (!round) return std::nullopt;
    if (stage == kLeaguePhasePrefix) {
        return Localization::Translate("stage_league_phase_matchday", {{"ROUND", std::to_string(*round)}});
    }
    // A bare "Group " has no label to show, so it is treated like an authored name.
    if (!stage.starts_with(kGroupPrefix) || stage.size() == kGroupPrefix.size()) return std::nullopt;
    return Localization::Translate("stage_group_matchday", {{"GROUP", std::string(stage.substr(kGroupPrefix.size()))},
                                                            {"ROUND", std::to_string(*round)}});
}

}  // namespace

std::string GetGroupLabel(int groupNumber) {
    constexpr int kLetters = 26;
    // 2 gives 'A' + 1, which is "B"; 0 and 27 lie outside the alphabet and come back as "0" and
    // "27".
    if (groupNumber < 1 || groupNumber > kLetters) return std::to_string(groupNumber);
    return std::string(1, static_cast<char>('A' + groupNumber - 1));
}

std::string GetGroupStageName(int groupNumber, int roundNumber) {
    return fmt::format("{}{}{}{}", kGroupPrefix, GetGroupLabel(groupNumber), kMatchdaySeparator, roundNumber);
}

std::string GetLeaguePhaseStageName(int roundNumber) {
    return fmt::format("{}{}{}", kLeaguePhasePrefix, kMatchdaySeparator, roundNumber);
}

std::string GetKnockoutStageName(int slotCount) {
    // The count is of places in the round, not of fixtures: 4 is the semi-final, 16 becomes "Round
    // of 16".
    switch (slotCount) {
        case 2: return std::string(kFinal);
        case 4: return std::string(kSemiFinal);
        case 8: return std::string(kQuarterFinal);
        default: return fmt::format("{}{}", kRoundOfPrefix, slotCount);
    }
}

std::string GetLocalStageName(std::string_view stageName) {
    for (const auto& [suffix, term] :
         {std::pair{kFirstLegSuffix, "stage_first_leg"}, {kSecondLegSuffix, "stage_second_leg"}}) {
        // "Final - Second Leg" is cut to "Final", translated by the inner call and set into the
        // leg's own phrase. The size test keeps a name that is nothing but a suffix from yielding
        // an empty stage.
        if (stageName.ends_with(suffix) && stageName.size() > suffix.size()) {
            const std::string_view stage = stageName.substr(0, stageName.size() - suffix.size());
            return Localization::Translate(term, {{"STAGE", GetLocalStageName(stage)}});
        }
    }
    if (stageName == kFinal) return Localization::Translate("stage_final");
    if (stageName == kSemiFinal) return Localization::Translate("stage_semi_final");
    if (stageName == kQuarterFinal) return Localization::Translate("stage_quarter_final");
    if (stageName.starts_with(kRoundOfPrefix)) {
        if (const std::optional<int> count = ParseInt(stageName.substr(kRoundOfPrefix.size()))) {
            const std::string number = std::to_string(*count);
            // Some rounds have a name of their own in some languages.
            return Localization::TranslateOr("stage_round_of_" + number,
                                             Localization::Translate("stage_round_of", {{"COUNT", number}}));
        }
    }
    if (std::optional<std::string> tableStage = LocalTableStageName(stageName)) return *std::move(tableStage);
    return std::string(stageName);
}

std::string GetLocalRoundName(int roundNumber) {
    return Localization::Translate("stage_round", {{"ROUND", std::to_string(roundNumber)}});
}

std::string GetLocalGroupName(int groupNumber) {
    return Localization::Translate("stage_group", {{"GROUP", GetGroupLabel(groupNumber)}});
}

std::string GetLocalLeaguePhaseName() {
    return Localization::Translate("stage_league_phase");
}

bool IsMatchingStage(std::string_view actualStageName, std::string_view requestedStageName) {
    // The rest must be empty or begin a suffix, so "Group A" matches "Group A - Matchday 3", while
    // "Round of 1" does not match "Round of 16". A blank request would otherwise be a prefix of
    // everything.
    if (!actualStageName.starts_with(requestedStageName) || IsBlank(requestedStageName)) return false;
    const std::string_view rest = actualStageName.substr(requestedStageName.size());
    return rest.empty() || rest.starts_with(" -");
}

// The result is a view into the caller's text and is good only as long as that text is.
std::string_view NormalizeKnockoutStageName(std::string_view stageName) {
    if (IsBlank(stageName)) return {};
    for (const std::string_view suffix : {kFirstLegSuffix, kSecondLegSuffix}) {
        if (stageName.ends_with(suffix)) return stageName.substr(0, stageName.size() - suffix.size());
    }
    return stageName;
}

}  // namespace pitchmoor
