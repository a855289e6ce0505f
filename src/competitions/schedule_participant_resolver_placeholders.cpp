/*
 * Replaces placeholders in a tournament's fixtures with club ids once the results allow it.
 * `ResolveTournamentParticipants` visits the open sides and hands each key to
 * `TryResolveParticipantKey`, which tries the key forms in turn: a club id, a group place, a
 * league phase place, a knockout winner. Places are read from a table built anew from the played
 * fixtures, and winners from one or two legs. Nothing is cached, so each answer reflects the
 * results at the time of the call.
 */
#include <algorithm>

#include "competitions/participant_keys.h"
#include "competitions/schedule_participant_resolver.h"
#include "competitions/stage_names.h"
#include "competitions/standings.h"
#include "competitions/tournament_schedule_state.h"

namespace pitchmoor {
namespace {

using Rounds = std::vector<const ScheduleRoundState*>;

/// The wanted rounds in calendar order.
template <class Test>
Rounds SelectRounds(const TournamentScheduleState& tournament, Test isWanted) {
    Rounds rounds;
    for (const auto& round : tournament.GetRounds()) {
        if (isWanted(round)) rounds.push_back(&round);
    }
    // The knockout lookup takes the first two rounds as first and second leg, so it depends on
    // this order. Rounds at one time point keep their stored order.
    std::ranges::stable_sort(rounds, {}, &ScheduleRoundState::GetTimePoint);
    return rounds;
}

/// The club at a position of the rounds' table, once all their fixtures are played.
std::optional<int> TryGetClubAt(int position, const Rounds& rounds, const TournamentDatabaseSO& database) {
    const auto isComplete = [](const auto* round) {
        return std::ranges::all_of(round->GetFixtures(), &ScheduledFixtureState::HasResult);
    };
    // Starting from the latest round finds an unfinished phase soonest, as late rounds are the
    // likeliest to be unplayed. One missing result withholds the whole table, because positions
    // could still change.
    if (!std::all_of(rounds.rbegin(), rounds.rend(), isComplete)) return std::nullopt;

    std::vector<const ScheduledFixtureState*> fixtures;
    for (const auto* round : rounds) {
        for (const auto& fixture : round->GetFixtures()) fixtures.push_back(&fixture);
    }
    const auto table = ScheduleStandingsService::BuildStandings(fixtures, database);
    // Positions count from 1: in a table of 4, position 2 reads index 1 and position 5 gives none.
    if (position < 1 || position > std::ssize(table)) return std::nullopt;
    return table[position - 1].ClubId;
}

// Ties count from 1 in the round's stored order: of 8 fixtures, tie 3 is index 2 and tie 9 gives
// null.
const ScheduledFixtureState* FindTie(const ScheduleRoundState& round, int tieIndex) {
    return tieIndex <= std::ssize(round.GetFixtures()) ? &round.GetFixtures()[tieIndex - 1] : nullptr;
}

}  // namespace

// None can mean an unknown key form or a result still to come; the caller cannot tell which. A
// group key whose group is unfinished also falls through to the later parsers.
std::optional<int> ScheduleParticipantResolver::TryResolveParticipantKey(const TournamentScheduleState& tournament,
                                                                         std::string_view participantKey) const {
    if (const auto clubId = TryParseClubIdKey(participantKey)) return clubId;
    if (const auto clubId = TryResolveGroupParticipant(tournament, participantKey)) return clubId;
    if (const auto clubId = TryResolveLeaguePhaseParticipant(tournament, participantKey)) return clubId;
    return TryResolveKnockoutParticipant(tournament, participantKey);
}

bool ScheduleParticipantResolver::ResolveTournamentParticipants(TournamentScheduleState& tournament) const {
    if (!tournament.HasUndecidedSides()) return false;
    bool changed = false;
    // A side that has a club is never looked up again, so a decided side stays as it is. An
    // undecided side without an answer gets its own negative id back, and `changed` stays
    // untouched.
    const auto decide = [&](int clubId, std::string_view key) {
        const auto resolved = clubId < 0 ? TryResolveParticipantKey(tournament, key) : std::nullopt;
        changed = changed || resolved.has_value();
        return resolved.value_or(clubId);
    };
    // Only played fixtures decide anything, so the order of the visit does not matter.
    for (auto& round : tournament.GetRounds()) {
        for (auto& fixture : round.GetFixtures()) {
            fixture.SetHomeClubId(decide(fixture.GetHomeClubId(), fixture.GetHomeParticipantKey()));
            fixture.SetAwayClubId(decide(fixture.GetAwayClubId(), fixture.GetAwayParticipantKey()));
        }
    }
    return changed;
}

std::optional<int> ScheduleParticipantResolver::TryResolveGroupParticipant(const TournamentScheduleState& tournament,
                                                                           std::string_view key) const {
    const auto place = TryParseGroupParticipantKey(key);
    if (!place) return std::nullopt;
    // The group is chosen by its number on the round, so a table is built from rounds of that
    // group alone.
    const auto isOfGroup = [&](const auto& round) { return round.GetGroupNumber() == place->groupNumber; };
    return TryGetClubAt(place->position, SelectRounds(tournament, isOfGroup), _database);
}

std::optional<int> ScheduleParticipantResolver::TryResolveLeaguePhaseParticipant(
    const TournamentScheduleState& tournament, std::string_view key) const {
    const auto position = TryParseLeaguePhaseParticipantKey(key);
    if (!position) return std::nullopt;
    // The phase is recognized by stage name, so its rounds must keep a name that
    // `IsLeaguePhaseStage` accepts.
    const auto isOfPhase = [](const auto& round) { return IsLeaguePhaseStage(round.GetStageName()); };
    return TryGetClubAt(*position, SelectRounds(tournament, isOfPhase), _database);
}

std::optional<int> ScheduleParticipantResolver::TryResolveKnockoutParticipant(const TournamentScheduleState& tournament,
                                                                              std::string_view key) {
    const auto tie = TryParseKnockoutWinnerKey(key);
    if (!tie) return std::nullopt;
    const auto isOfStage = [&](const auto& round) { return IsMatchingStage(round.GetStageName(), tie->stageName); };
    const Rounds legs = SelectRounds(tournament, isOfStage);

    const auto* firstLeg = legs.empty() ? nullptr : FindTie(*legs[0], tie->tieIndex);
    if (!firstLeg) return std::nullopt;
    // A single round at this stage means that one match decides the tie.
    if (legs.size() == 1) return ScheduleStandingsService::TryGetSingleFixtureWinner(*firstLeg);
    // Both legs are found by the same index, so the second round must list its ties in the order
    // of the first. Without a matching second leg, the tie stays undecided.
    const auto* secondLeg = FindTie(*legs[1], tie->tieIndex);
    return secondLeg ? ScheduleStandingsService::TryGetTwoLeggedTieWinner(*firstLeg, *secondLeg) : std::nullopt;
}

}  // namespace pitchmoor
