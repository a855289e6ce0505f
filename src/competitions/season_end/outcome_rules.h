#pragma once

#include <string>
#include <vector>

#include "competitions/club_lists.h"

namespace pitchmoor {

class TournamentScheduleState;
struct LeaguePositionOutcomeAssignment;
struct TournamentResultRule;

/// A table that result rules pick from: a competition's placings, or one of its groups.
struct ResultTable {
    /// 0 for the placings.
    int groupNumber = 0;
    ClubList clubs;

    /// Null when the rule's position lies outside the table.
    const ClubDefinitionSO* Pick(const TournamentResultRule& rule) const;
};

/// Every group of a groups-only competition, or the placings of any other; empty until it is decided.
std::vector<ResultTable> GetResultTables(const TournamentDatabaseSO& database,
                                         const TournamentScheduleState& tournament);

// Why a club moved or qualified, for previews and logs
std::string GetLeagueRuleReason(const LeaguePositionOutcomeAssignment& assignment);
std::string GetTournamentResultRuleReason(const TournamentResultRule& rule, int groupNumber);

/// The lowest there is without a target.
int GetTournamentQualificationPriority(const TournamentDefinitionSO* target);

}  // namespace pitchmoor
