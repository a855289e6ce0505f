#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "competitions/season_end/season_outcomes.h"

namespace pitchmoor {

/// One place in a competition of next season, and the clubs that may take it.
struct QualificationSlotRequest {
    const TournamentDefinitionSO* TargetTournament = nullptr;
    ClubList CandidateClubs;
    /// Of the club that earned it; the place passes down from there.
    int StartIndex = 0;
    std::string SourceName;
    std::string BaseReason;
    int TournamentPriority = 0;
    /// A domestic cup's place is offered down the table of the nation's top league.
    bool UsesLeaguePassDown = false;
    std::string LeaguePassDownName;
    bool FromLeaguePosition = false;

    /// Among places of equal priority, competition results come before league positions.
    int SourceKindOrder() const { return FromLeaguePosition ? 1 : 0; }
};

/// Hands out the places that a context has collected. A club takes one place, the best it earned.
class QualificationAllocation {
public:
    QualificationAllocation(const PlayedSeason& season, SeasonOutcomePreviewContext& context)
        : _season(season), _context(context) {}

    /// Writes the context's qualifier lists and their preview, and queues the user's item when `news` is given.
    void ResolveTournamentQualificationClaims(SeasonNews* news);

    // Single steps
    /// Takes a ready-made claim unless the club holds a better one.
    bool TrySelectQualificationClaim(const QualificationClaim& claim);
    void TryAllocateQualificationSlot(const QualificationSlotRequest& request);
    void FinalizeTournamentQualificationSelection(SeasonNews* news);

    // The older way, which offers each place as it comes and logs nothing
    void TryAllocateTournamentQualificationSlot(const TournamentQualificationAssignment& assignment);
    void TryAllocateLeagueQualificationSlot(const LeagueTournamentDefinitionSO& league,
                                            const LeaguePositionOutcomeAssignment& outcome);

private:
    std::vector<QualificationSlotRequest> BuildQualificationSlotRequests() const;
    QualificationSlotRequest BuildRequest(const TournamentQualificationAssignment& assignment) const;
    /// Down the top league's final table for a cup that passes its place down, else the assignment's placings.
    ClubList GetTournamentQualificationCandidateClubs(const TournamentQualificationAssignment& assignment) const;

    const QualificationClaim* FindClaim(const ClubDefinitionSO& club) const;
    void Store(QualificationClaim claim);
    void LogQualificationAllocationDecision(const QualificationClaim& candidate, const QualificationClaim* existing,
                                            std::string_view action) const;

    const PlayedSeason& _season;
    SeasonOutcomePreviewContext& _context;
    std::vector<QualificationClaim> _claims;
    std::unordered_map<int, std::size_t> _claimIndexByClubId;
};

}  // namespace pitchmoor
