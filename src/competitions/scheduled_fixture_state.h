#pragma once

#include <string>
#include <utility>

#include "competitions/time_point.h"

namespace pitchmoor {

/// The club id of a side that is not yet decided, and the winner of a fixture that decides no tie.
inline constexpr int kUndecidedClub = -1;

/// One match of the season: when it is played, by whom, and how it ended.
class ScheduledFixtureState {
public:
    ScheduledFixtureState() = default;
    ScheduledFixtureState(std::string fixtureId, int week, CalendarSlotType slot, int roundNumber, int homeClubId,
                          int awayClubId, std::string homeKey, std::string awayKey, bool neutralVenue);
    /// The participant keys become the two club ids as text.
    ScheduledFixtureState(std::string fixtureId, int week, CalendarSlotType slot, int roundNumber, int homeClubId,
                          int awayClubId, bool neutralVenue);

    const std::string& GetFixtureId() const { return _fixtureId; }
    int GetWeek() const { return _week; }
    CalendarSlotType GetSlot() const { return _slot; }
    TimePoint GetTimePoint() const { return {_week, _slot}; }
    int GetRoundNumber() const { return _roundNumber; }
    bool GetNeutralVenue() const { return _neutralVenue; }
    void AddWeeks(int weeks) { _week += weeks; }

    // Sides
    int GetHomeClubId() const { return _homeClubId; }
    int GetAwayClubId() const { return _awayClubId; }
    /// Says where the side comes from; it is kept once the club is known.
    const std::string& GetHomeParticipantKey() const { return _homeParticipantKey; }
    const std::string& GetAwayParticipantKey() const { return _awayParticipantKey; }
    bool HasKnownParticipants() const { return _homeClubId >= 0 && _awayClubId >= 0; }
    /// An id below 0 is no club and plays in no fixture.
    bool Involves(int clubId) const { return clubId >= 0 && (_homeClubId == clubId || _awayClubId == clubId); }
    void SetHomeClubId(int clubId) { _homeClubId = clubId; }
    void SetAwayClubId(int clubId) { _awayClubId = clubId; }
    /// Exchanges club ids and keys; the fixture id stays.
    void SwapHomeAway();

    // Result
    bool MatchIsPlayed() const { return _isPlayed; }
    bool IsReadyToPlay() const { return !_isPlayed && HasKnownParticipants(); }
    bool HasResult() const { return _isPlayed && HasKnownParticipants(); }
    int GetHomeGoals() const { return _homeGoals; }
    int GetAwayGoals() const { return _awayGoals; }
    int GetWinnerClubId() const { return _winnerClubId; }
    void SetWinnerClubId(int clubId) { _winnerClubId = clubId; }
    /// Leaves the winner as it was.
    void SetResult(int homeGoals, int awayGoals) { SetResult(homeGoals, awayGoals, _winnerClubId); }
    void SetResult(int homeGoals, int awayGoals, int winnerClubId);

    /// The other leg of a two-legged tie; empty otherwise.
    const std::string& GetLinkedFixtureId() const { return _linkedFixtureId; }
    void SetLinkedFixtureId(std::string fixtureId) { _linkedFixtureId = std::move(fixtureId); }

    template <class Archive>
    void Fields(Archive& field) {
        field("_fixtureId", _fixtureId);
        field("_week", _week);
        field("_slot", _slot);
        field("_roundNumber", _roundNumber);
        field("_homeClubId", _homeClubId);
        field("_awayClubId", _awayClubId);
        field("_homeParticipantKey", _homeParticipantKey);
        field("_awayParticipantKey", _awayParticipantKey);
        field("_isPlayed", _isPlayed);
        field("_homeGoals", _homeGoals);
        field("_awayGoals", _awayGoals);
        field("_winnerClubId", _winnerClubId);
        field("_linkedFixtureId", _linkedFixtureId);
        field("_neutralVenue", _neutralVenue);
    }

private:
    std::string _fixtureId;
    std::string _homeParticipantKey;
    std::string _awayParticipantKey;
    std::string _linkedFixtureId;
    int _week = 0;
    CalendarSlotType _slot = CalendarSlotType::Weekend;
    int _roundNumber = 0;
    int _homeClubId = kUndecidedClub;
    int _awayClubId = kUndecidedClub;
    int _homeGoals = -1;
    int _awayGoals = -1;
    int _winnerClubId = kUndecidedClub;
    bool _isPlayed = false;
    bool _neutralVenue = false;
};

}  // namespace pitchmoor
