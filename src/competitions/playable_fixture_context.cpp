/*
 * Binds a fixture to its tournament, round, other leg and clubs, and works out from a score who
 * goes through, counting both legs of a tie.
 */
#include "competitions/playable_fixture_context.h"

#include "competitions/stage_names.h"
#include "world/reference/tournament_database.h"

namespace pitchmoor {

// shared_from_this throws std::bad_weak_ptr unless a shared pointer already owns the tournament.
// Sharing that ownership is what keeps the raw round and leg pointers valid.
PlayableFixtureContext::PlayableFixtureContext(const TournamentScheduleState& tournament,
                                               const ScheduleRoundState& round, const ScheduledFixtureState& fixture,
                                               const ScheduledFixtureState* linkedFixture,
                                               const ClubDefinitionSO* homeClub, const ClubDefinitionSO* awayClub)
    : _tournament(tournament.shared_from_this()),
      _round(&round),
      _fixture(&fixture),
      _linkedFixture(linkedFixture),
      _homeClub(homeClub),
      _awayClub(awayClub) {}

PlayableFixtureContext::PlayableFixtureContext(const TournamentScheduleState& tournament,
                                               const ScheduleRoundState& round, const ScheduledFixtureState& fixture,
                                               const TournamentDatabaseSO* database)
    : PlayableFixtureContext(tournament, round, fixture, tournament.FindLinkedFixture(fixture),
                             database ? database->GetClubById(fixture.GetHomeClubId()) : nullptr,
                             database ? database->GetClubById(fixture.GetAwayClubId()) : nullptr) {}

bool PlayableFixtureContext::IsKnockoutStyleMatch() const {
    return GetFormat() != TournamentFormat::League && !IsTableStage(_round->GetStageName());
}

int PlayableFixtureContext::ResolveWinnerClubId(int homeGoals, int awayGoals) const {
    if (!IsKnockoutDecider()) return kUndecidedClub;
    if (_linkedFixture) {
        // The other leg has the sides swapped, so its away goals belong to this home club. After a
        // first leg of 2-1, a 1-0 here makes 2-2 and decides nothing, while a 2-0 makes 3-2 for
        // the home club.
        homeGoals += _linkedFixture->GetAwayGoals();
        awayGoals += _linkedFixture->GetHomeGoals();
    }
    if (homeGoals == awayGoals) return kUndecidedClub;
    return homeGoals > awayGoals ? _fixture->GetHomeClubId() : _fixture->GetAwayClubId();
}

}  // namespace pitchmoor
