#pragma once

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "competitions/club_lists.h"
#include "competitions/league_outcomes.h"

namespace pitchmoor {

/// One of next season's qualifiers, for diagnostics.
struct NextSeasonTournamentQualificationPreview {
    std::string _tournamentName;
    std::string _clubName;
    std::string _sourceName;
    std::string _reason;
};

/// A place in a competition of next season that a placing in another has earned.
struct TournamentQualificationAssignment {
    const TournamentDefinitionSO* SourceTournament = nullptr;
    const TournamentDefinitionSO* TargetTournament = nullptr;
    /// Of the whole source, or of one of its groups.
    ClubList Placings;
    std::string SourceName;
    std::string Reason;
    int PositionOrder = 0;
    int TournamentPriority = 0;
};

/// A club's hold on a place.
struct QualificationClaim {
    const ClubDefinitionSO* Club = nullptr;
    const TournamentDefinitionSO* TargetTournament = nullptr;
    std::string SourceName;
    std::string Reason;
    bool FromLeaguePosition = false;
    const LeagueTournamentDefinitionSO* SourceLeague = nullptr;
    int PositionOrder = 0;
    int TournamentPriority = 0;
};

/// A value for each of some leagues, in the order in which they were added.
template <class Value>
using ByLeague = std::vector<std::pair<const LeagueTournamentDefinitionSO*, Value>>;

/// The league's value in a `ByLeague`, or null.
template <class Values>
auto* FindForLeague(Values& values, const TournamentDefinitionSO* league) {
    const auto entry = std::ranges::find_if(values, [&](const auto& pair) { return pair.first == league; });
    return entry != values.end() ? &entry->second : nullptr;
}

/// The working record of one computation of a season's outcomes.
struct SeasonOutcomePreviewContext {
    ByLeague<ClubList> NextSeasonLeagueClubs;
    ClubListsByTournamentId RuntimeQualifiedClubsByTournamentId;
    std::unordered_map<int, std::string> PreviousLeagueByClubId;
    /// For a moved club, the competition whose rule moved it and that rule's reason.
    std::unordered_map<int, std::string> LeagueSourceByClubId;
    std::unordered_map<int, std::string> LeagueReasonByClubId;
    ByLeague<ClubList> FinalStandingsByLeague;
    ByLeague<std::vector<LeaguePositionOutcomeAssignment>> LeagueQualificationAssignmentsByLeague;
    /// Claims that are honoured before any place is handed out.
    std::vector<QualificationClaim> PendingTournamentQualificationClaims;
    std::vector<TournamentQualificationAssignment> TournamentQualificationAssignments;
    std::vector<NextSeasonTournamentQualificationPreview> TournamentQualificationPreview;
};

}  // namespace pitchmoor
