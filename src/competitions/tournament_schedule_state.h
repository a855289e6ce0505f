#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "competitions/schedule_round_state.h"
#include "world/local_names.h"
#include "world/reference/tournament_enums.h"

namespace pitchmoor {

/// One competition's season. Once it is in a `SeasonScheduleState` its rounds and fixtures stay where they are and
/// only sides and results are written; fixture contexts then share it, so they may outlive the season.
class TournamentScheduleState : public std::enable_shared_from_this<TournamentScheduleState> {
public:
    TournamentScheduleState() = default;
    TournamentScheduleState(std::string tournamentId, std::string displayName, TournamentFormat format,
                            TournamentScope scope, TournamentParticipantType participantType);

    const std::string& GetTournamentId() const { return _tournamentId; }
    const std::string& GetDisplayName() const { return _displayName; }
    /// The name as the player reads it.
    std::string GetLocalDisplayName() const { return LocalTournamentName(_tournamentId, _displayName); }
    TournamentFormat GetFormat() const { return _format; }
    TournamentScope GetScope() const { return _scope; }
    TournamentParticipantType GetParticipantType() const { return _participantType; }

    /// In the order in which they were built, which need not be the calendar's.
    const std::vector<ScheduleRoundState>& GetRounds() const { return _rounds; }
    std::vector<ScheduleRoundState>& GetRounds() { return _rounds; }
    void AddRound(ScheduleRoundState round);

    /// The other leg of one of this tournament's fixtures, or null.
    const ScheduledFixtureState* FindLinkedFixture(const ScheduledFixtureState& fixture) const;
    /// The latest week of any round; -1 without rounds.
    int GetLastWeek() const;

    // These are quick enough to be asked at every time point.
    bool HasUnplayedFixtures() const;
    bool HasUndecidedSides() const;
    /// It has fixtures and all of them are played.
    bool IsFinished() const;

    template <class Archive>
    void Fields(Archive& field) {
        field("_tournamentId", _tournamentId);
        field("_displayName", _displayName);
        field("_format", _format);
        field("_scope", _scope);
        field("_participantType", _participantType);
        field("_rounds", _rounds);
    }

private:
    std::string _tournamentId;
    std::string _displayName;
    TournamentFormat _format = TournamentFormat::League;
    TournamentScope _scope = TournamentScope::DomesticLeague;
    TournamentParticipantType _participantType = TournamentParticipantType::Club;
    std::vector<ScheduleRoundState> _rounds;

    // Results and sides are never taken back, so these answers are kept once they are true.
    mutable bool _allPlayed = false;
    mutable bool _allDecided = false;
};

}  // namespace pitchmoor
