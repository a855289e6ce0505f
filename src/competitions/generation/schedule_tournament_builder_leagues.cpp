/*
 * Builds the rounds of leagues and of a cup's league phase, handing each finished round to
 * PlaceAndAdd. A league takes one of two routes: a round robin made by rotating the club list,
 * with return legs mirrored from it on request, or a given number of rounds with randomly drawn
 * opponents. The league phase shares the random route. Round-robin and league-phase rounds then
 * have their venues evened out by BalanceHomeAwayAcrossRounds, while a random-opponents league
 * keeps the venues that the pairing gave. Return legs copy the first half in reverse, so they have
 * to come after the balancing.
 */
#include "competitions/generation/random_pairing.h"
#include "competitions/generation/schedule_tournament_builder.h"
#include "competitions/generation/venue_balance.h"
#include "competitions/season_rosters.h"
#include "competitions/stage_names.h"
#include "engine/core/log.h"
#include "world/reference/tournament_definition.h"

namespace pitchmoor {

TournamentScheduleState ScheduleTournamentBuilder::GenerateLeagueSchedule(
    const LeagueTournamentDefinitionSO& league) const {
    // This route returns early, so GetGenerateReturnLegs has no effect on a league with random
    // opponents.
    if (league.UsesRandomOpponentsMode()) return GenerateRandomOpponentsLeagueSchedule(league);
    TournamentScheduleState tournament = CreateTournament(league);
    AddRoundRobinRounds(league, tournament, GetLeagueScheduleClubIds(league));
    if (league.GetGenerateReturnLegs()) AddLeagueReturnRounds(league, tournament);
    return tournament;
}

TournamentScheduleState ScheduleTournamentBuilder::GenerateRandomOpponentsLeagueSchedule(
    const LeagueTournamentDefinitionSO& league) const {
    TournamentScheduleState tournament = CreateTournament(league);
    // A failed draw is logged, not thrown. If round 4 fails, the returned tournament still holds
    // rounds 1 to 3.
    if (const auto failedRound =
            AddRandomOpponentRounds(league, tournament, GetLeagueScheduleClubIds(league), "_RandomOpponents",
                                    league.GetRandomOpponentRounds(), /*neutralVenue=*/false)) {
        Log::Error("ScheduleGeneratorV2: Failed to build random-opponent pairings for round {} in league '{}'.",
                   *failedRound, league.GetDisplayName());
    }
    return tournament;
}

std::vector<int> ScheduleTournamentBuilder::GetLeagueScheduleClubIds(const LeagueTournamentDefinitionSO& league) const {
    std::vector<int> clubIds = GetClubIds(DistinctClubs(_rosters.GetLeagueClubsForSchedule(league)));
    // The rotation starts from this order, so it decides in which round two clubs meet.
    if (league.GetShuffleTeams()) Shuffle(clubIds, league.GetTournamentId());
    return clubIds;
}

void ScheduleTournamentBuilder::AddRoundRobinRounds(const LeagueTournamentDefinitionSO& league,
                                                    TournamentScheduleState& tournament,
                                                    std::vector<int> rotation) const {
    // The gap makes the list even. Five clubs become six entries and five rounds; four clubs need
    // no gap and give three rounds. An empty list gives none.
    if (rotation.size() % 2 != 0) rotation.push_back(ScheduleRoundFactory::kGap);
    for (int number = 1; number < std::ssize(rotation); ++number) {
        // With start week 3 and an interval of 2, round 1 falls in week 3 and round 4 in week 9.
        const int week = league.GetStartWeek() + league.GetWeekInterval() * (number - 1);
        PlaceAndAdd(tournament,
                    ScheduleRoundFactory::BuildLeagueRound(league.GetTournamentId(), rotation,
                                                           {number, week, league.GetPreferredSlot()},
                                                           /*neutralVenue=*/false),
                    rotation);
        // Rotate only once the round is built and placed, as both steps use the current order.
        // Without the rotation every round would repeat the same pairs.
        ScheduleRoundFactory::RotateRoundRobin(rotation);
    }
    BalanceHomeAwayAcrossRounds(tournament.GetRounds());
}

void ScheduleTournamentBuilder::AddLeagueReturnRounds(const LeagueTournamentDefinitionSO& league,
                                                      TournamentScheduleState& tournament) const {
    // Taken before the loop because PlaceAndAdd lengthens the list that is being mirrored.
    const int half = static_cast<int>(tournament.GetRounds().size());
    // A second-phase week of 0 or less means that the return legs follow straight on: 19 rounds
    // from week 1 at an interval of 1 resume in week 20.
    const int firstWeek = league.GetSecondPhaseStartWeek() > 0
                              ? league.GetSecondPhaseStartWeek()
                              : league.GetStartWeek() + half * league.GetWeekInterval();
    for (int i = 0; i < half; ++i) {
        ScheduleRoundState round(half + 1 + i, firstWeek + i * league.GetWeekInterval(), league.GetPreferredSlot());
        // Fetched anew on each pass and not used after PlaceAndAdd, since adding a round can move
        // the stored rounds and leave this reference dangling.
        const auto& firstMeetings = tournament.GetRounds()[i].GetFixtures();
        round.GetFixtures().reserve(firstMeetings.size());
        for (const auto& first : firstMeetings) {
            // Away goes in as home, so A against B comes back as B against A.
            ScheduleRoundFactory::AddClubFixture(league.GetTournamentId(), round, first.GetAwayClubId(),
                                                 first.GetHomeClubId(),
                                                 /*neutralVenue=*/false);
        }
        PlaceAndAdd(tournament, std::move(round));
    }
}

void ScheduleTournamentBuilder::GenerateLeaguePhaseRounds(const GroupKnockoutTournamentDefinitionSO& cup,
                                                          TournamentScheduleState& tournament,
                                                          const ClubList& participants) const {
    if (const auto failedRound =
            AddRandomOpponentRounds(cup, tournament, GetClubIds(participants), "_LeaguePhase",
                                    cup.GetLeaguePhaseOpponentRounds(), cup.GetNeutralVenueGroupMatches())) {
        Log::Error("ScheduleGeneratorV2: Failed to build league-phase pairings for round {} in tournament '{}'.",
                   *failedRound, cup.GetDisplayName());
    }
    // Runs after a failed draw too, on the rounds that were completed, and makes no exception for
    // neutral venues.
    BalanceHomeAwayAcrossRounds(tournament.GetRounds());
}

// Returns the number of the first round that could not be paired, or nothing when all were built.
// A round count of 0 adds no rounds and counts as success.
std::optional<int> ScheduleTournamentBuilder::AddRandomOpponentRounds(const TournamentDefinitionSO& definition,
                                                                      TournamentScheduleState& tournament,
                                                                      std::vector<int> clubIds,
                                                                      std::string_view drawName, int roundCount,
                                                                      bool neutralVenue) const {
    // The draw name is part of the key, so a league draw and a league-phase draw ask for different
    // generators even under the same tournament ID.
    RandomGenerator random = CreateTournamentRandom(definition.GetTournamentId() + std::string(drawName));
    // Generator and pairing are made once for all rounds, so a round's pairs can depend on the
    // rounds drawn before it.
    RandomPairing pairing(std::move(clubIds), random);
    for (int number = 1; number <= roundCount; ++number) {
        const auto pairs = pairing.TryBuildRandomOpponentPairings();
        if (!pairs) return number;
        ScheduleRoundState round(number, definition.GetStartWeek() + (number - 1) * definition.GetWeekInterval(),
                                 definition.GetPreferredSlot(), GetLeaguePhaseStageName(number));
        for (const auto& [home, away] : *pairs) {
            ScheduleRoundFactory::AddClubFixture(definition.GetTournamentId(), round, home, away, neutralVenue);
        }
        PlaceAndAdd(tournament, std::move(round));
    }
    return std::nullopt;
}

}  // namespace pitchmoor
