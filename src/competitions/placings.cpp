/*
 * Works out who finished where from the fixtures of a tournament. A league takes its final table.
 * For other formats the knockout rounds are gathered into stages, each stage is turned into
 * winners and losers, and the clubs are ranked by the stage in which they went out. Calendar order
 * carries the whole process, since it decides which leg came first, which stage is last and where
 * the final is. An undecided final or an unplayed group fixture gives no result instead of a
 * partial one.
 */
#include "competitions/placings.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>

#include "competitions/stage_names.h"
#include "competitions/standings.h"
#include "competitions/tournament_schedule_state.h"
#include "engine/text/formats.h"
#include "engine/text/strings.h"
#include "world/reference/club_definition.h"
#include "world/reference/tournament_database.h"

namespace pitchmoor {
namespace {

using Rounds = std::vector<const ScheduleRoundState*>;

// Tuples compare from left to right: week first, then slot, then round number. Rounds and fixtures
// both offer the three getters.
template <class RoundOrFixture>
auto CalendarKey(const RoundOrFixture& item) {
    return std::tuple(item.GetWeek(), item.GetSlot(), item.GetRoundNumber());
}

bool IsRoundEarlier(const ScheduleRoundState* left, const ScheduleRoundState* right) {
    return CalendarKey(*left) < CalendarKey(*right);
}

/// Decides a single match, or a tie when there is another leg.
std::optional<TieResult> DecideTie(const ScheduledFixtureState& fixture, const ScheduledFixtureState* otherLeg) {
    const bool isFirst = !otherLeg || IsFixtureEarlier(fixture, *otherLeg);
    const ScheduledFixtureState& first = isFirst ? fixture : *otherLeg;
    const std::optional<int> winner =
        otherLeg ? ScheduleStandingsService::TryGetTwoLeggedTieWinner(first, isFirst ? *otherLeg : fixture)
                 : ScheduleStandingsService::TryGetSingleFixtureWinner(fixture);
    if (!winner) return std::nullopt;
    // The loser is the other club of the first leg; both legs have the same two clubs, so one is
    // enough.
    return TieResult{*winner, first.GetHomeClubId() == *winner ? first.GetAwayClubId() : first.GetHomeClubId()};
}

const ScheduledFixtureState* FindPlayedOtherLeg(const Rounds& stageRounds, const ScheduledFixtureState& fixture) {
    if (fixture.GetLinkedFixtureId().empty()) return nullptr;
    for (const ScheduleRoundState* round : stageRounds) {
        for (const ScheduledFixtureState& other : round->GetFixtures()) {
            // A linked leg without a result counts as absent, just like a missing link.
            if (other.GetFixtureId() == fixture.GetLinkedFixtureId()) return other.HasResult() ? &other : nullptr;
        }
    }
    return nullptr;
}

/// The one or two rounds of a knockout stage, in calendar order.
struct Stage {
    // A view, so the text behind it must outlive the stage.
    std::string_view name;
    Rounds rounds;

    /// The lowest week, slot and round number, each on its own.
    auto OrderKey() const {
        // The front round has the lowest week, because the rounds come in calendar order. Legs at
        // week 10, slot 2, round 5 and week 12, slot 1, round 6 give 10, 1, 5.
        auto [week, slot, number] = CalendarKey(*rounds.front());
        for (const ScheduleRoundState* round : rounds) {
            slot = std::min(slot, round->GetSlot());
            number = std::min(number, round->GetRoundNumber());
        }
        return std::tuple(week, slot, number);
    }
};

std::vector<Stage> GetKnockoutStages(const TournamentScheduleState& tournament) {
    std::vector<Stage> stages;
    for (const ScheduleRoundState* round : GetKnockoutPlacementRounds(tournament)) {
        // The two legs of a stage may lie in separate rounds; the normalized name brings them
        // together.
        const std::string_view name = NormalizeKnockoutStageName(round->GetStageName());
        auto stage = std::ranges::find(stages, name, &Stage::name);
        // The insert can move the stages in memory, so its result replaces the old iterator.
        if (stage == stages.end()) stage = stages.insert(stage, {name, {}});
        stage->rounds.push_back(round);
    }
    std::ranges::stable_sort(stages, {}, &Stage::OrderKey);
    return stages;
}

struct Participant {
    static constexpr int kNeverBeaten = -1;

    int clubId;
    // Index into the ordered stages, so a higher one means the club was beaten later.
    int eliminatedInStage = kNeverBeaten;
};

std::vector<Participant> GetParticipants(const std::vector<Stage>& stages) {
    std::vector<Participant> participants;
    // The reference must be used at once, since the next new entry can move the elements.
    const auto enter = [&](int clubId) -> Participant& {
        const auto known = std::ranges::find(participants, clubId, &Participant::clubId);
        return known != participants.end() ? *known : participants.emplace_back(Participant{clubId});
    };
    for (int stage = 0; stage < std::ssize(stages); ++stage) {
        for (const TieResult& tie : GetStageTieResults(stages[stage].rounds)) {
            enter(tie.winnerClubId);
            // Stages run from early to late, so a later defeat replaces an earlier one.
            enter(tie.loserClubId).eliminatedInStage = stage;
        }
    }
    return participants;
}

std::optional<ClubList> TryGetKnockoutPlacings(const TournamentDatabaseSO& database,
                                               const TournamentScheduleState& tournament) {
    const std::vector<Stage> stages = GetKnockoutStages(tournament);
    if (stages.empty()) return std::nullopt;
    const ScheduleRoundState* lastRound = *std::ranges::max_element(stages.back().rounds, IsRoundEarlier);
    // GetKnockoutPlacementRounds drops rounds without fixtures, so front() exists.
    const ScheduledFixtureState& lastFixture = lastRound->GetFixtures().front();
    const std::optional<TieResult> final = DecideTie(lastFixture, tournament.FindLinkedFixture(lastFixture));
    if (!final) return std::nullopt;

    std::vector<Participant> participants = GetParticipants(stages);
    std::ranges::stable_sort(participants, [&](const Participant& left, const Participant& right) {
        // With quarter-finals, semi-finals and final as stages 0, 1 and 2, beaten semi-finalists
        // come before beaten quarter-finalists. Clubs never beaten have -1 and come last.
        if (left.eliminatedInStage != right.eliminatedInStage) return left.eliminatedInStage > right.eliminatedInStage;
        return NameLess(GetClubSortName(database, left.clubId), GetClubSortName(database, right.clubId));
    });

    ClubList placings;
    const auto place = [&](int clubId) {
        if (const ClubDefinitionSO* club = database.GetClubById(clubId)) placings.push_back(club);
    };
    // The finalists go in first, by the result of the final, and are skipped in the loop below.
    place(final->winnerClubId);
    place(final->loserClubId);
    for (const Participant& other : participants) {
        if (other.clubId != final->winnerClubId && other.clubId != final->loserClubId) place(other.clubId);
    }
    if (placings.empty()) return std::nullopt;
    return placings;
}

}  // namespace

std::optional<std::map<int, ClubList>> TryGetCompletedGroupStandings(const TournamentDatabaseSO& database,
                                                                     const TournamentScheduleState& tournament) {
    std::map<int, std::vector<const ScheduledFixtureState*>> fixturesByGroup;
    for (const ScheduleRoundState& round : tournament.GetRounds()) {
        if (round.GetGroupNumber() <= 0) continue;
        // The entry is made even for a round without fixtures, so a group with none is noticed
        // below.
        auto& fixtures = fixturesByGroup[round.GetGroupNumber()];
        for (const ScheduledFixtureState& fixture : round.GetFixtures()) {
            if (!fixture.HasResult()) return std::nullopt;
            fixtures.push_back(&fixture);
        }
    }
    if (fixturesByGroup.empty()) return std::nullopt;

    std::map<int, ClubList> standingsByGroup;
    for (const auto& [group, fixtures] : fixturesByGroup) {
        if (fixtures.empty()) return std::nullopt;
        standingsByGroup[group] =
            GetClubsOfTable(database, ScheduleStandingsService::BuildStandings(fixtures, database));
    }
    return standingsByGroup;
}

std::optional<ClubList> TryGetTournamentPlacings(const TournamentDatabaseSO& database,
                                                 const TournamentScheduleState& tournament) {
    return tournament.GetFormat() == TournamentFormat::League
               ? ScheduleStandingsService::TryGetFinalTable(database, tournament)
               : TryGetKnockoutPlacings(database, tournament);
}

// The pointers lead into the tournament, which must outlive them.
std::vector<const ScheduleRoundState*> GetKnockoutPlacementRounds(const TournamentScheduleState& tournament) {
    Rounds rounds;
    for (const ScheduleRoundState& round : tournament.GetRounds()) {
        const std::string& stage = round.GetStageName();
        if (!round.GetFixtures().empty() && !IsTableStage(stage) && !IsBlank(stage)) rounds.push_back(&round);
    }
    std::ranges::stable_sort(rounds, IsRoundEarlier);
    return rounds;
}

std::vector<TieResult> GetStageTieResults(std::span<const ScheduleRoundState* const> stageRounds) {
    // A sorted copy, so the caller's order does not matter. The rounds of both legs must be in the
    // span, or the link is not found.
    Rounds rounds(stageRounds.begin(), stageRounds.end());
    std::ranges::stable_sort(rounds, IsRoundEarlier);

    std::vector<TieResult> results;
    std::unordered_set<const ScheduledFixtureState*> countedLegs;
    for (const ScheduleRoundState* round : rounds) {
        for (const ScheduledFixtureState& fixture : round->GetFixtures()) {
            if (!fixture.HasResult() || countedLegs.contains(&fixture)) continue;
            const ScheduledFixtureState* otherLeg = FindPlayedOtherLeg(rounds, fixture);
            // Marking the other leg keeps the tie from being counted again when the loop reaches
            // it.
            if (otherLeg) countedLegs.insert(otherLeg);
            if (const std::optional<TieResult> tie = DecideTie(fixture, otherLeg)) results.push_back(*tie);
        }
    }
    return results;
}

bool IsFixtureEarlier(const ScheduledFixtureState& left, const ScheduledFixtureState& right) {
    // Equal keys count as earlier, so this must not serve as the comparison of a sort, which needs
    // a strict order.
    return CalendarKey(left) <= CalendarKey(right);
}

}  // namespace pitchmoor
