/*
 * Sends a definition to the generator for its format and holds the steps that the generators
 * share. Each generator starts from an empty tournament, draws from a random generator seeded by a
 * text, and hands over its rounds one at a time to be placed and then added. Rounds must come in
 * playing order, because each is placed while the tournament holds only those before it.
 */
#include "competitions/generation/schedule_tournament_builder.h"

#include <stdexcept>

#include "competitions/generation/schedule_placement_service.h"
#include "competitions/generation/season_plan.h"
#include "engine/text/strings.h"
#include "world/reference/tournament_definition.h"

namespace pitchmoor {

// Seed and season are added in 64 bits, since a large seed could overflow an int; the sum is then
// cut back to 32 bits.
ScheduleTournamentBuilder::ScheduleTournamentBuilder(const TournamentDatabaseSO& database,
                                                     const SeasonScheduleState& seasonSchedule,
                                                     const SeasonRosters& rosters, const SeasonPlan& plan, int seed)
    : _database(database),
      _currentSeasonSchedule(seasonSchedule),
      _rosters(rosters),
      _plan(plan),
      _randomSeed(static_cast<int>(std::int64_t{seed} + plan.GetSeason())),
      _participantResolver(database, seasonSchedule, rosters) {}

TournamentScheduleState ScheduleTournamentBuilder::GenerateTournamentSchedule(
    const TournamentDefinitionSO& definition) const {
    // The format must match the concrete type of the definition, as the result of the cast is
    // dereferenced at once.
    switch (definition.GetFormat()) {
        using enum TournamentFormat;
        case League: return GenerateLeagueSchedule(*definition.As<LeagueTournamentDefinitionSO>());
        case Knockout: return GenerateKnockoutSchedule(*definition.As<KnockoutTournamentDefinitionSO>());
        case GroupKnockout: return GenerateGroupKnockoutSchedule(*definition.As<GroupKnockoutTournamentDefinitionSO>());
        case GroupsOnly: return GenerateGroupsOnlySchedule(*definition.As<GroupTournamentDefinitionSO>());
    }
    throw std::out_of_range("Unknown tournament format.");
}

// Works on UTF-16 units in unsigned arithmetic, where overflow wraps: "A" gives 17 * 31 + 65 =
// 592, and "AB" gives 592 * 31 + 66 = 18418. Any change here changes the draws.
std::int32_t ScheduleTournamentBuilder::GetStableHash(std::string_view text) {
    std::uint32_t hash = 17;
    const auto mix = [&](std::uint32_t utf16Unit) { hash = hash * 31 + utf16Unit; };
    for (const char32_t codePoint : ToCodePoints(text)) {
        if (codePoint < 0x10000) {
            mix(codePoint);
        } else {  // a surrogate pair
            // U+1F600 becomes 0xD83D and 0xDE00. The low half needs no subtraction, because
            // 0x10000 has none of the lowest ten bits set.
            mix(0xD800 + ((codePoint - 0x10000) >> 10));
            mix(0xDC00 + (codePoint & 0x3FF));
        }
    }
    return static_cast<std::int32_t>(hash);
}

TournamentScheduleState ScheduleTournamentBuilder::CreateTournament(const TournamentDefinitionSO& definition) {
    return {definition.GetTournamentId(), definition.GetDisplayName(), definition.GetFormat(), definition.GetScope(),
            definition.GetParticipantType()};
}

// Each call starts the sequence anew, so two draws from the same text get the same numbers.
RandomGenerator ScheduleTournamentBuilder::CreateTournamentRandom(std::string_view text) const {
    return RandomGenerator(_randomSeed ^ GetStableHash(text));
}

void ScheduleTournamentBuilder::PlaceAndAdd(TournamentScheduleState& tournament, ScheduleRoundState round,
                                            const std::vector<int>& clubIds) const {
    SchedulePlacementService::PlaceRound(tournament, round, clubIds, _currentSeasonSchedule);
    tournament.AddRound(std::move(round));
}

void ScheduleTournamentBuilder::PlaceAndAdd(TournamentScheduleState& tournament, ScheduleRoundState round) const {
    std::vector<int> clubIds;
    clubIds.reserve(2 * round.GetFixtures().size());
    // Nothing is filtered out: a side that is still undecided passes on the id its fixture holds.
    for (const auto& fixture : round.GetFixtures()) {
        clubIds.push_back(fixture.GetHomeClubId());
        clubIds.push_back(fixture.GetAwayClubId());
    }
    PlaceAndAdd(tournament, std::move(round), clubIds);
}

}  // namespace pitchmoor
