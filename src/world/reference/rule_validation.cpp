/*
 * Checks single entry, result and position rules, which a tournament's validation calls through
 * `Findings::CheckRules`. The tournament's name comes in as the owner, so each message names both
 * the tournament and the rule's label. What a rule must define depends on its source or outcome,
 * and fields its kind does not use are left alone.
 */
#include <set>

#include "world/reference/club_definition.h"
#include "world/reference/findings.h"
#include "world/reference/tournament_rules.h"

namespace pitchmoor {
namespace {

// Shared by result and position rules, whose checks put their own opening and label in front.
constexpr const char* kNoTargetTier = "must define a target league tier.";
constexpr const char* kNoTargetTournament = "must define a target tournament.";

// Counts a club listed twice once: ids 4, 4, 9 give 2.
int CountDistinctIds(const ClubList& clubs) {
    std::set<int> ids;
    for (const auto* club : clubs) ids.insert(club->GetClubId());
    return static_cast<int>(ids.size());
}

}  // namespace

ValidationMessages TournamentEntryRule::ValidateRule(const std::string& ownerName) const {
    Findings report(ownerName);
    // Pointers convert to `given`, so a null reference counts as missing.
    const auto needs = [&](bool given, const char* what) {
        report.If(!given, "Entry rule '{}' needs {}.", _label, what);
    };
    // For sources that name a single team. A slot count of 0 breaks this and the general minimum,
    // and gives two messages.
    const auto needsOneSlot = [&](const char* kind) {
        report.If(_slotCount != 1, "{} rule '{}' must have exactly 1 slot.", kind, _label);
    };

    report.If(_slotCount < 1, "Entry rule '{}' must have at least 1 slot.", _label);
    switch (_sourceType) {
        case TournamentEntrySourceType::ManualClub:
            needs(_manualClub, "a manual club");
            needsOneSlot("Manual club");
            break;
        case TournamentEntrySourceType::LeaguePositions: needs(_sourceLeague, "a source league"); break;
        case TournamentEntrySourceType::CupWinner:
            needs(_sourceCup, "a source cup");
            needsOneSlot("Cup winner");
            break;
        case TournamentEntrySourceType::HostNation:
            needs(_sourceNation, "a host nation");
            needsOneSlot("Host nation");
            break;
        case TournamentEntrySourceType::PreviousTournament: needs(_sourceTournament, "a source tournament"); break;
        case TournamentEntrySourceType::ContinentQuota: needs(_continent != Continent::None, "a continent"); break;
    }
    report.If(UsesStartPosition() && _startPosition < 1, "Entry rule '{}' must start at position 1 or higher.", _label);

    const int fallbacks = CountDistinctIds(_fallbackClubs);
    // Repeats do not count: with 2 slots, three entries for two distinct clubs pass, and three
    // distinct clubs are reported.
    report.If(UsesResultBasedFallback() && fallbacks > _slotCount,
              "Entry rule '{}' has {} fallback clubs but only {} slot(s).", _label, fallbacks, _slotCount);
    return report.Take();
}

ValidationMessages TournamentResultRule::ValidateRule(const std::string& ownerName) const {
    Findings report(ownerName);
    // The ending is passed as an argument so that the format string stays a literal, which fmt can
    // check at compile time.
    const auto fault = [&](bool wrong, const char* ending) {
        report.If(wrong, "Tournament result rule '{}' {}", _label, ending);
    };
    fault(_finalPosition < 1, "must target position 1 or higher.");
    fault(UsesTargetLeagueTier() && _targetLeagueTier < 0, kNoTargetTier);
    fault(UsesTargetTournament() && !_targetTournament, kNoTargetTournament);
    return report.Take();
}

ValidationMessages LeaguePositionRule::ValidateRule(const std::string& ownerName) const {
    Findings report(ownerName);
    const auto fault = [&](bool wrong, const char* ending) {
        report.If(wrong, "League position rule '{}' {}", _label, ending);
    };
    fault(_startPosition < 1, "must start at position 1 or higher.");
    // Equal positions are valid and cover a single place.
    fault(_endPosition < _startPosition, "has an end position before its start position.");
    fault(UsesTargetLeagueTier() && _targetLeagueTier < 0, kNoTargetTier);
    fault(UsesTargetTournament() && !_targetTournament, kNoTargetTournament);
    // A seed start of -1 is accepted as it is; 0 and -2 are reported.
    fault(IsPlayoffEntryRule() && _playoffSeedStart != -1 && _playoffSeedStart < 1,
          "must define a playoff seed start of 1 or higher.");
    return report.Take();
}

}  // namespace pitchmoor
