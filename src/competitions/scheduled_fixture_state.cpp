/*
 * Builds fixtures and changes their sides and result, keeping each club id paired with its
 * participant key.
 */
#include "competitions/scheduled_fixture_state.h"

namespace pitchmoor {

ScheduledFixtureState::ScheduledFixtureState(std::string fixtureId, int week, CalendarSlotType slot, int roundNumber,
                                             int homeClubId, int awayClubId, std::string homeKey, std::string awayKey,
                                             bool neutralVenue)
    : _fixtureId(std::move(fixtureId)),
      _homeParticipantKey(std::move(homeKey)),
      _awayParticipantKey(std::move(awayKey)),
      _week(week),
      _slot(slot),
      _roundNumber(roundNumber),
      _homeClubId(homeClubId),
      _awayClubId(awayClubId),
      _neutralVenue(neutralVenue) {}

// Clubs 12 and 7 get the keys "12" and "7"; an undecided side gets "-1".
ScheduledFixtureState::ScheduledFixtureState(std::string fixtureId, int week, CalendarSlotType slot, int roundNumber,
                                             int homeClubId, int awayClubId, bool neutralVenue)
    : ScheduledFixtureState(std::move(fixtureId), week, slot, roundNumber, homeClubId, awayClubId,
                            std::to_string(homeClubId), std::to_string(awayClubId), neutralVenue) {}

// Id and key must move together, or a key would describe the other side. Goals and winner stay as
// they are.
void ScheduledFixtureState::SwapHomeAway() {
    std::swap(_homeClubId, _awayClubId);
    std::swap(_homeParticipantKey, _awayParticipantKey);
}

void ScheduledFixtureState::SetResult(int homeGoals, int awayGoals, int winnerClubId) {
    // Set even when a side is undecided; `HasResult` also asks for both clubs.
    _isPlayed = true;
    _homeGoals = homeGoals;
    _awayGoals = awayGoals;
    _winnerClubId = winnerClubId;
}

}  // namespace pitchmoor
