#pragma once

#include <memory>
#include <string>

#include "competitions/tournament_schedule_state.h"
#include "world/reference/definitions_fwd.h"

namespace pitchmoor {

/// A read-only view of one fixture with its tournament, round, other leg and clubs. It is cheap to copy, shows results
/// that are recorded later, and stays good after its season has been replaced.
class PlayableFixtureContext {
public:
    /// The tournament is held by a `SeasonScheduleState` or another shared pointer; the round and both legs are its
    /// own.
    PlayableFixtureContext(const TournamentScheduleState& tournament, const ScheduleRoundState& round,
                           const ScheduledFixtureState& fixture, const ScheduledFixtureState* linkedFixture,
                           const ClubDefinitionSO* homeClub, const ClubDefinitionSO* awayClub);
    /// Looks up the other leg and the clubs.
    PlayableFixtureContext(const TournamentScheduleState& tournament, const ScheduleRoundState& round,
                           const ScheduledFixtureState& fixture, const TournamentDatabaseSO* database);

    const TournamentScheduleState& GetTournament() const { return *_tournament; }
    const ScheduleRoundState& GetRound() const { return *_round; }
    const ScheduledFixtureState& GetFixture() const { return *_fixture; }
    const ScheduledFixtureState* GetLinkedFixture() const { return _linkedFixture; }
    /// Null for a side that was not decided when the context was made.
    const ClubDefinitionSO* GetHomeClub() const { return _homeClub; }
    const ClubDefinitionSO* GetAwayClub() const { return _awayClub; }

    int GetWeek() const { return _round->GetWeek(); }
    CalendarSlotType GetSlot() const { return _round->GetSlot(); }
    TimePoint GetTimePoint() const { return _round->GetTimePoint(); }
    bool FixtureIsPlayed() const { return _fixture->MatchIsPlayed(); }

    // The competition
    /// The English name, for logs and analytics.
    const std::string& GetCompetitionName() const { return _tournament->GetDisplayName(); }
    /// The name as the player reads it.
    std::string GetLocalCompetitionName() const { return _tournament->GetLocalDisplayName(); }
    TournamentScope GetScope() const { return _tournament->GetScope(); }
    TournamentFormat GetFormat() const { return _tournament->GetFormat(); }
    bool UsesNationalTeams() const {
        return _tournament->GetParticipantType() == TournamentParticipantType::NationalTeam;
    }
    bool IsDomesticLeague() const { return GetScope() == TournamentScope::DomesticLeague; }
    bool IsDomesticCup() const { return GetScope() == TournamentScope::DomesticCup; }
    bool IsContinentalCompetition() const {
        return GetScope() == TournamentScope::ContinentalClub || GetScope() == TournamentScope::ContinentalNationalTeam;
    }
    bool IsWorldCompetition() const { return GetScope() == TournamentScope::WorldTournament; }

    // The tie
    bool HasLinkedFixture() const { return _linkedFixture != nullptr; }
    /// The other leg is played.
    bool IsSecondLeg() const { return _linkedFixture && _linkedFixture->MatchIsPlayed(); }
    /// Part of a tie that needs a winner: no league, group or league-phase fixture.
    bool IsKnockoutStyleMatch() const;
    /// A single-leg tie or a second leg.
    bool IsKnockoutDecider() const { return IsKnockoutStyleMatch() && (!HasLinkedFixture() || IsSecondLeg()); }
    /// Who goes through if this fixture ends with the given score, both legs counted; -1 when that decides nothing.
    int ResolveWinnerClubId(int homeGoals, int awayGoals) const;

private:
    std::shared_ptr<const TournamentScheduleState> _tournament;
    const ScheduleRoundState* _round;
    const ScheduledFixtureState* _fixture;
    const ScheduledFixtureState* _linkedFixture;
    const ClubDefinitionSO* _homeClub;
    const ClubDefinitionSO* _awayClub;
};

}  // namespace pitchmoor
