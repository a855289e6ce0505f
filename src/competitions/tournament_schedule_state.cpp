/*
 * Answers questions about one tournament's rounds by walking its fixtures: which is the other leg,
 * which week is last, and whether anything is still open. The two questions about open fixtures
 * keep their answer once it is settled, and AddRound discards both answers. IsFinished builds on
 * the first of them.
 */
#include "competitions/tournament_schedule_state.h"

#include <algorithm>
#include <functional>

namespace pitchmoor {
namespace {

/// Starts with the last round, where an open fixture is likeliest.
template <class Test>
bool AllFixtures(const std::vector<ScheduleRoundState>& rounds, Test test) {
    // With no rounds, or only empty ones, this is true.
    return std::all_of(rounds.rbegin(), rounds.rend(),
                       [&](const auto& round) { return std::ranges::all_of(round.GetFixtures(), test); });
}

}  // namespace

TournamentScheduleState::TournamentScheduleState(std::string tournamentId, std::string displayName,
                                                 TournamentFormat format, TournamentScope scope,
                                                 TournamentParticipantType participantType)
    : _tournamentId(std::move(tournamentId)),
      _displayName(std::move(displayName)),
      _format(format),
      _scope(scope),
      _participantType(participantType) {}

void TournamentScheduleState::AddRound(ScheduleRoundState round) {
    _rounds.push_back(std::move(round));
    // The new round may hold open fixtures, and a kept "true" would hide them.
    _allPlayed = _allDecided = false;
}

const ScheduledFixtureState* TournamentScheduleState::FindLinkedFixture(const ScheduledFixtureState& fixture) const {
    const std::string& linkedId = fixture.GetLinkedFixtureId();
    if (linkedId.empty()) return nullptr;
    // Knockout rounds come last.
    for (auto round = _rounds.rbegin(); round != _rounds.rend(); ++round) {
        // The pointer that is returned leads into this tournament's own rounds; it is not a copy.
        const auto linked = std::ranges::find(round->GetFixtures(), linkedId, &ScheduledFixtureState::GetFixtureId);
        if (linked != round->GetFixtures().end()) return &*linked;
    }
    return nullptr;
}

int TournamentScheduleState::GetLastWeek() const {
    int lastWeek = -1;
    for (const auto& round : _rounds) lastWeek = std::max(lastWeek, round.GetWeek());
    return lastWeek;
}

bool TournamentScheduleState::HasUnplayedFixtures() const {
    // Once true, the flag spares the walk over the fixtures. While it is false, each call looks
    // again, so a newly entered result is noticed.
    _allPlayed = _allPlayed || AllFixtures(_rounds, &ScheduledFixtureState::MatchIsPlayed);
    return !_allPlayed;
}

bool TournamentScheduleState::HasUndecidedSides() const {
    _allDecided = _allDecided || AllFixtures(_rounds, &ScheduledFixtureState::HasKnownParticipants);
    return !_allDecided;
}

bool TournamentScheduleState::IsFinished() const {
    // A tournament without fixtures has none unplayed, so the second test keeps it from counting
    // as finished.
    return !HasUnplayedFixtures() &&
           std::ranges::any_of(_rounds, [](const auto& round) { return !round.GetFixtures().empty(); });
}

}  // namespace pitchmoor
