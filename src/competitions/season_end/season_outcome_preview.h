#pragma once

#include <string>
#include <vector>

#include "competitions/season_end/season_outcome_context.h"

namespace pitchmoor {

/// One club of next season's leagues, for diagnostics.
struct NextSeasonLeagueMembershipPreview {
    std::string _leagueName;
    std::string _clubName;
    std::string _previousLeagueName;
    std::string _reason;
};

/// Who plays where next season and why, as lines for the log.
class SeasonOutcomePreview {
public:
    SeasonOutcomePreview() = default;
    /// `leagueClubs` are the context's, as `RankNextSeasonLeagueClubs` gives them.
    SeasonOutcomePreview(const SeasonOutcomePreviewContext& context, const ClubListsByTournamentId& leagueClubs);

    /// By nation, tier and rank.
    const std::vector<NextSeasonLeagueMembershipPreview>& GetLeagueMemberships() const { return _leagueMemberships; }
    /// By tournament and club.
    const std::vector<NextSeasonTournamentQualificationPreview>& GetQualifications() const { return _qualifications; }
    void LogLines() const;

private:
    std::vector<NextSeasonLeagueMembershipPreview> _leagueMemberships;
    std::vector<NextSeasonTournamentQualificationPreview> _qualifications;
};

/// Next season's members of each league, by current rating, best first, and then by name.
ClubListsByTournamentId RankNextSeasonLeagueClubs(const SeasonOutcomePreviewContext& context);

/// Logs next season's qualifiers, competition by competition.
void LogQualificationAllocations(const SeasonOutcomePreviewContext& context);

}  // namespace pitchmoor
