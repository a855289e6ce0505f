#include "competitions/stage_names.h"

#include <fmt/core.h>

#include "engine/text/strings.h"

namespace pitchmoor {

std::string GetGroupLabel(int groupNumber) {
    constexpr int kLetters = 26;
    if (groupNumber > kLetters) return std::to_string(groupNumber);
    return std::string(1, static_cast<char>('A' + groupNumber - 1));
}

std::string GetGroupStageName(int groupNumber, int roundNumber) {
    return fmt::format("Group {} - Matchday {}", GetGroupLabel(groupNumber), roundNumber);
}

std::string GetLeaguePhaseStageName(int roundNumber) {
    return fmt::format("League Phase - Matchday {}", roundNumber);
}

std::string GetKnockoutStageName(int slotCount) {
    switch (slotCount) {
        case 2: return "Final";
        case 4: return "Semi-final";
        case 8: return "Quarter-final";
        default: return fmt::format("Round of {}", slotCount);
    }
}

bool IsMatchingStage(std::string_view actualStageName, std::string_view requestedStageName) {
    if (!actualStageName.starts_with(requestedStageName) || IsBlank(requestedStageName)) return false;
    const std::string_view rest = actualStageName.substr(requestedStageName.size());
    return rest.empty() || rest.starts_with(" -");
}

std::string_view NormalizeKnockoutStageName(std::string_view stageName) {
    if (IsBlank(stageName)) return {};
    for (const std::string_view suffix : {kFirstLegSuffix, kSecondLegSuffix}) {
        if (stageName.ends_with(suffix)) return stageName.substr(0, stageName.size() - suffix.size());
    }
    return stageName;
}

}  // namespace pitchmoor
