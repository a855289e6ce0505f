/*
 * Works out league and group tables from the fixtures of the current season, with nothing stored
 * between calls. Tabulate does the counting for all of them; the Build functions differ in where
 * the clubs come from and which rounds count. FindContinentalRound picks the continental
 * tournament or group of a club, and the position rules of a league turn places in its table into
 * spots.
 */
#include "ui/club/league_ranking.h"

#include <algorithm>
#include <unordered_map>

#include "competitions/continental_competition.h"
#include "competitions/runtime_clubs.h"
#include "competitions/schedule_generator_v2.h"
#include "competitions/standings_order.h"
#include "world/extensions.h"

namespace pitchmoor {
namespace {

using RoundTest = std::function<bool(const ScheduleRoundState&)>;

// Null before there is a generator or a season. The pointer doesn't own the season, so it is for
// use at once and not for keeping.
const SeasonScheduleState* CurrentSeason() {
    return ScheduleGeneratorV2::Instance ? ScheduleGeneratorV2::Instance->GetCurrentSeasonSchedule().get() : nullptr;
}

/// A result against a club that is no member counts for nobody.
TableRows Tabulate(const ClubList& members, const TournamentScheduleState& tournament, const RoundTest& counts) {
    TableRows rows;
    std::unordered_map<int, std::size_t> rowOf;
    for (const ClubDefinitionSO* club : members) {
        // Null clubs and repeats are dropped here, which callers rely on. The map holds indices,
        // since pointers to rows would break as the vector grows.
        if (club && rowOf.try_emplace(club->GetClubId(), rows.size()).second) rows.push_back({club});
    }

    for (const ScheduleRoundState& round : tournament.GetRounds()) {
        if (!counts(round)) continue;
        for (const ScheduledFixtureState& fixture : round.GetFixtures()) {
            const auto home = rowOf.find(fixture.GetHomeClubId());
            const auto away = rowOf.find(fixture.GetAwayClubId());
            // Both clubs must be members, otherwise the result is skipped for the two of them.
            if (!fixture.HasResult() || home == rowOf.end() || away == rowOf.end()) continue;
            // A 2-1 counts as 2 for and 1 against at home, and the other way round for the
            // visitors.
            rows[home->second].Season.UpdateStats(fixture.GetHomeGoals(), fixture.GetAwayGoals());
            rows[away->second].Season.UpdateStats(fixture.GetAwayGoals(), fixture.GetHomeGoals());
        }
    }
    // Sorting comes last because it moves the rows, after which the indices in rowOf no longer
    // fit.
    SortStandings(
        rows, [](const auto& row) { return TableScore::Of(row.Season); },
        [](const auto& row) -> const std::string& { return row.Club->GetClubName(); });
    return rows;
}

/// The first round of a continental club competition, in stored order, with a fixture of the club that passes a test.
template <class Test>
ScheduledRound FindContinentalRound(int clubId, Test test) {
    // An empty result has a null tournament, which is what callers test for.
    if (!CurrentSeason()) return {};
    for (const TournamentScheduleState* tournament : CurrentSeason()->GetTournamentsOfClub(clubId)) {
        if (tournament->GetScope() != TournamentScope::ContinentalClub) continue;
        for (const ScheduleRoundState& round : tournament->GetRounds()) {
            const auto matches = [&](const ScheduledFixtureState& fixture) {
                return fixture.Involves(clubId) && test(round, fixture);
            };
            if (std::ranges::any_of(round.GetFixtures(), matches)) return {tournament, &round};
        }
    }
    return {};
}

// Targets other than the three known competitions, and no target at all, give None.
PositionSpot SpotOfTarget(const TournamentDefinitionSO* target) {
    if (!target) return PositionSpot::None;
    switch (GetInternationalCompetitionForTournament(target->GetTournamentId(), target->GetDisplayName())) {
        case InternationalCompetition::ChampionsLeague: return PositionSpot::ChampionsLeague;
        case InternationalCompetition::EuropaLeague: return PositionSpot::EuropaLeague;
        case InternationalCompetition::ConferenceLeague: return PositionSpot::ConferenceLeague;
        case InternationalCompetition::None: break;
    }
    return PositionSpot::None;
}

}  // namespace

const TournamentScheduleState* FindScheduledTournament(std::string_view tournamentId) {
    return CurrentSeason() ? CurrentSeason()->GetTournamentById(tournamentId) : nullptr;
}

// Fixtures whose participants are still open don't count, so a club is linked to a tournament only
// through a settled fixture.
const TournamentScheduleState* FindInternationalTournament(int clubId) {
    return FindContinentalRound(clubId, [](const auto&, const auto& fixture) { return fixture.HasKnownParticipants(); })
        .tournament;
}

const LeagueTournamentDefinitionSO* FindLeagueOf(int clubId) {
    const ClubDefinitionSO* club = RuntimeClubs::GetClubDefinitionById(clubId);
    return club ? ScheduleGeneratorV2::Instance->GetRuntimeLeagueForClub(club) : nullptr;
}

// Takes the members from the fixtures themselves, so a club with no result yet still has its row.
// The test is used twice, here to choose the clubs and in Tabulate to choose the results. A club
// is pushed once for each of its fixtures, and Tabulate reduces that to one row.
TableRows BuildStandingsRows(const TournamentScheduleState& tournament, const RoundTest& counts) {
    ClubList clubs;
    for (const ScheduleRoundState& round : tournament.GetRounds()) {
        if (!counts(round)) continue;
        for (const ScheduledFixtureState& fixture : round.GetFixtures()) {
            if (!fixture.HasKnownParticipants()) continue;
            clubs.push_back(RuntimeClubs::GetClubDefinitionById(fixture.GetHomeClubId()));
            clubs.push_back(RuntimeClubs::GetClubDefinitionById(fixture.GetAwayClubId()));
        }
    }
    return Tabulate(clubs, tournament, counts);
}

// Takes the members from the league's roster, not from fixtures, and counts every round. Without a
// league or a scheduled tournament the table is empty.
TableRows BuildDomesticLeagueRows(int clubId) {
    const LeagueTournamentDefinitionSO* league = FindLeagueOf(clubId);
    const TournamentScheduleState* tournament = league ? FindScheduledTournament(league->GetTournamentId()) : nullptr;
    if (!tournament) return {};

    const ClubList members = ScheduleGeneratorV2::Instance->GetRosters().GetLeagueClubsForSchedule(*league);
    TableRows rows = Tabulate(members, *tournament, [](const auto&) { return true; });
    // Spots belong to places, not clubs, so they are given after sorting: the first row is
    // position 1.
    for (int position = 1; LeagueTableRowData & row : rows) row.Spot = ResolvePositionSpot(*league, position++);
    return rows;
}

// Finds the club's group by its first round with a group number above 0, then tabulates all rounds
// of that tournament with the same number. If that number is 3, rounds numbered 3 count and those
// of other groups, or with 0, do not.
TableRows BuildInternationalRows(int clubId) {
    const ScheduledRound found =
        FindContinentalRound(clubId, [](const auto& round, const auto&) { return round.GetGroupNumber() > 0; });
    if (!found.tournament) return {};
    return BuildStandingsRows(
        *found.tournament, [&](const auto& round) { return round.GetGroupNumber() == found.round->GetGroupNumber(); });
}

// The first rule that covers the position decides, even if its outcome is None, so the order of
// the rules matters where they overlap. Both ends are included: a rule from 1 to 4 covers 4 but
// not 5.
PositionSpot ResolvePositionSpot(const LeagueTournamentDefinitionSO& league, int position) {
    for (const LeaguePositionRule& rule : league.GetPositionRules()) {
        if (position < rule.GetStartPosition() || position > rule.GetEndPosition()) continue;
        switch (rule.GetOutcomeType()) {
            using enum LeaguePositionOutcomeType;
            case DirectPromotion: return PositionSpot::Promotion;
            case DirectRelegation: return PositionSpot::Relegation;
            case PromotionPlayoffEntry: return PositionSpot::PromotionPlayoff;
            case RelegationPlayoffEntry: return PositionSpot::RelegationPlayoff;
            case DirectTournamentQualification: return SpotOfTarget(rule.GetTargetTournament());
            case TournamentPlayoffEntry: return PositionSpot::TournamentPlayoff;
            case None: return PositionSpot::None;
        }
    }
    return PositionSpot::None;
}

// Goes the other way, from a spot to the competition behind it, and gives the first match. Only
// direct qualification counts, so spots such as Promotion or TournamentPlayoff give null.
const TournamentDefinitionSO* FindZoneCompetition(const LeagueTournamentDefinitionSO& league, PositionSpot spot) {
    for (const LeaguePositionRule& rule : league.GetPositionRules()) {
        const TournamentDefinitionSO* target = rule.GetTargetTournament();
        if (rule.GetOutcomeType() == LeaguePositionOutcomeType::DirectTournamentQualification && target &&
            SpotOfTarget(target) == spot)
            return target;
    }
    return nullptr;
}

// The place is the row's index plus one, as the rows are already sorted. A club missing from the
// table, or without one, gets a dash.
std::string GetLeagueRanking(int clubId) {
    const TableRows rows = BuildDomesticLeagueRows(clubId);
    const auto row = std::ranges::find(rows, clubId, [](const auto& each) { return each.Club->GetClubId(); });
    return row == rows.end() ? "-" : Extensions::GetNominal(static_cast<int>(row - rows.begin()) + 1);
}

}  // namespace pitchmoor
