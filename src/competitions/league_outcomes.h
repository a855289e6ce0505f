#pragma once

#include <vector>

#include "competitions/club_lists.h"

namespace pitchmoor {

struct LeaguePositionRule;

/// What one position of a final table leads to under one rule.
struct LeaguePositionOutcomeAssignment {
    const LeagueTournamentDefinitionSO* SourceLeague = nullptr;
    const ClubDefinitionSO* Club = nullptr;
    int FinalPosition = 0;
    const LeaguePositionRule* Rule = nullptr;
    /// -1 when the rule gives no seed.
    int PlayoffSeed = -1;
};

/// Applies a league's position rules to its final table.
class LeagueOutcomeService {
public:
    /// One assignment for each rule and each position it covers, in rule order.
    static std::vector<LeaguePositionOutcomeAssignment> EvaluateLeagueOutcomes(
        const LeagueTournamentDefinitionSO& league, const ClubList& standings);
};

}  // namespace pitchmoor
