/*
 * Builds competitions whose field or start depends on others that must finish first. An attempt
 * gives nothing until those sources are finished, and can be repeated later. Play-offs take their
 * clubs from their feeders and are generated directly at the right week; other competitions are
 * generated as defined and then moved as a whole. In the end the result is held against the clock,
 * so that no round starts in the past.
 */
#include <algorithm>
#include <span>

#include "competitions/generation/playoff_participants.h"
#include "competitions/generation/schedule_tournament_builder.h"
#include "competitions/generation/season_plan.h"
#include "world/reference/tournament_definition.h"

namespace pitchmoor {
namespace {

/// How long after its target week a competition starts that is not a play-off.
constexpr int kPreparationWeeks = 2;

/// For a tournament with rounds.
TimePoint GetStart(const TournamentScheduleState& tournament) {
    // Rounds are stored in the order they were added, one group after another, so the first in the
    // list need not be the earliest.
    return std::ranges::min_element(tournament.GetRounds(), {}, &ScheduleRoundState::GetTimePoint)->GetTimePoint();
}

/// Moves every round and fixture later, keeping the gaps between them. The rounds are not placed again.
void ShiftTournamentSchedule(TournamentScheduleState& tournament, int weekOffset) {
    if (weekOffset == 0) return;
    for (auto& round : tournament.GetRounds()) round.AddWeeks(weekOffset);
}

/// Moves the whole tournament later, when it would start before that week.
void StartNoEarlierThan(int week, TournamentScheduleState& tournament) {
    // A start in week 20 with 23 required moves everything by 3; a start in week 25 gives -2,
    // which is raised to 0, so nothing is ever moved earlier.
    ShiftTournamentSchedule(tournament, std::max(week - GetStart(tournament).week, 0));
}

/// None for a league, whose clubs are its members.
std::span<const TournamentEntryRule> GetEntryRulesForTournament(const TournamentDefinitionSO& definition) {
    const auto* cup = definition.As<EntryTournamentDefinitionSO>();
    return cup ? std::span(cup->GetEntryRules()) : std::span<const TournamentEntryRule>();
}

int GetDeferredStartOffsetWeeks(const TournamentDefinitionSO& definition) {
    const auto* knockout = definition.As<KnockoutTournamentDefinitionSO>();
    return knockout ? knockout->GetDeferredStartOffsetWeeks() : 0;
}

}  // namespace

std::optional<TournamentScheduleState> ScheduleTournamentBuilder::TryGenerateDeferredTournament(
    const TournamentDefinitionSO& definition, TimePoint now) const {
    // Only tournaments with rounds come back, which the search for the start needs. If the clock
    // stands in week 10, a first round in a later slot may still be played in week 10, otherwise
    // it waits for week 11. Moving by whole weeks leaves the slot as it is, so the comparison
    // still holds afterwards.
    auto tournament = TryGenerateDeferredSchedule(definition);
    // The clock never comes back for a round that lies behind it.
    if (tournament) StartNoEarlierThan(GetStart(*tournament).slot > now.slot ? now.week : now.week + 1, *tournament);
    return tournament;
}

std::optional<TournamentScheduleState> ScheduleTournamentBuilder::TryGenerateDeferredSchedule(
    const TournamentDefinitionSO& definition) const {
    const auto* dependency = definition.GetDeferredDependencyTournament();
    // Without a dependency, the week before the start serves as a neutral lower bound.
    const auto dependencyWeek =
        dependency ? TryGetCompletedTournamentLastWeek(dependency) : definition.GetStartWeek() - 1;
    if (!dependencyWeek) return std::nullopt;

    const auto* knockout = definition.As<KnockoutTournamentDefinitionSO>();
    // Comes before the entry rules are looked at, as the clubs of such a play-off come from its
    // feeders.
    if (knockout && _plan.HasDeferredPlayoffSources(definition)) return TryGeneratePlayoff(*knockout, *dependencyWeek);

    const auto sourceWeek = TryGetLatestDynamicEntrySourceWeek(definition);
    if (!sourceWeek) return std::nullopt;
    TournamentScheduleState tournament = GenerateTournamentSchedule(definition);
    // Also ends the attempt when the field could not be resolved; the shift below needs at least
    // one round.
    if (tournament.GetRounds().empty()) return std::nullopt;
    // With start week 30, offset 1, sources finished in week 33 and the dependency in 29, the
    // target is max(30, 1 + 33) = 34, and the first round comes no earlier than week 36.
    const int targetWeek = std::max(definition.GetStartWeek(),
                                    GetDeferredStartOffsetWeeks(definition) + std::max(*sourceWeek, *dependencyWeek));
    StartNoEarlierThan(targetWeek + kPreparationWeeks, tournament);
    return tournament;
}

std::optional<TournamentScheduleState> ScheduleTournamentBuilder::TryGeneratePlayoff(
    const KnockoutTournamentDefinitionSO& playoff, int dependencyWeek) const {
    const auto entrants =
        TryGetDeferredPlayoffParticipants(_database, _currentSeasonSchedule, playoff, _plan.GetPlayoffFeeders(playoff));
    if (!entrants) return std::nullopt;
    // With offset 1, feeders finished in week 36 and the dependency in 34, the play-off asks for
    // week 37. The week goes into the generation, so the rounds are placed from there and no
    // preparation weeks are added.
    const int startWeek = playoff.GetDeferredStartOffsetWeeks() + std::max(entrants->latestSourceWeek, dependencyWeek);
    TournamentScheduleState tournament =
        GenerateResolvedKnockoutSchedule(playoff, entrants->clubs, startWeek, playoff.GetShuffleDeferredParticipants());
    if (tournament.GetRounds().empty()) return std::nullopt;
    return tournament;
}

std::optional<int> ScheduleTournamentBuilder::TryGetLatestDynamicEntrySourceWeek(
    const TournamentDefinitionSO& definition) const {
    // Start week 5 with sources that ended in weeks 30 and 33 gives 33; with no sources to await
    // it stays at 4.
    int latestWeek = definition.GetStartWeek() - 1;
    for (const auto& rule : GetEntryRulesForTournament(definition)) {
        // A rule of another kind keeps this value, so it neither delays the competition nor blocks
        // it.
        std::optional<int> week = latestWeek;
        if (rule.IsLeaguePositionsRule()) {
            week = TryGetCompletedTournamentLastWeek(rule.GetSourceLeague());
        } else if (rule.IsCupWinnerRule()) {
            week = TryGetCompletedTournamentLastWeek(rule.GetSourceCup());
        } else if (rule.IsPreviousTournamentRule()) {
            week = TryGetCompletedTournamentLastWeek(rule.GetSourceTournament());
            // With fallback clubs at hand, an unfinished previous tournament is not waited for and
            // leaves the week unchanged.
            if (!week && !rule.GetFallbackClubs().empty()) continue;
        }
        if (!week) return std::nullopt;
        latestWeek = std::max(latestWeek, *week);
    }
    return latestWeek;
}

std::optional<int> ScheduleTournamentBuilder::TryGetCompletedTournamentLastWeek(
    const TournamentDefinitionSO* definition) const {
    // A missing definition, a tournament that the season does not hold and one still being played
    // all count as not completed.
    const auto* tournament =
        definition ? _currentSeasonSchedule.GetTournamentById(definition->GetTournamentId()) : nullptr;
    if (!tournament || !tournament->IsFinished()) return std::nullopt;
    return tournament->GetLastWeek();
}

}  // namespace pitchmoor
