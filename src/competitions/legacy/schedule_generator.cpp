/*
 * Builds the season as one list of gameweeks kept in week order and plays it as the clock
 * advances. Loaded clubs trigger the whole draw: leagues, continental groups, cups and friendlies
 * in turn. Each clock advance then plays the gameweeks that are due, and played matches call back
 * into the handlers that settle ties and draw further rounds into the same list. Inserting a
 * gameweek and finding the last week both rely on the week order, so a change of week has to be
 * followed by a sort.
 */
#include "competitions/legacy/schedule_generator.h"

#include <algorithm>
#include <map>

#include "competitions/career_position.h"
#include "engine/core/clock.h"
#include "engine/core/scene.h"
#include "world/clock_events.h"
#include "world/extensions.h"
#include "world/legacy/nation_database.h"
#include "world/legacy/national_team_database.h"

namespace pitchmoor {
namespace {

constexpr int kFriendlyWeeks[] = {12, 13, 22, 23, 35, 36, 50, 51};

/// Takes nothing from the global generator.
TableClubs InRandomOrder(TableClubs clubs) {
    RandomGenerator random(Clock::TickCount());
    // Each club draws its key once, because a key drawn inside the comparison would change during
    // the sort.
    std::map<const Club*, float> keys;
    for (const Club* club : clubs) keys[club] = random.Value();
    std::ranges::stable_sort(clubs, {}, [&](const Club* club) { return keys[club]; });
    return clubs;
}

bool UserOutratesNationalTeam(int nationID) {
    const Club* team = NationalTeamDatabase::Instance->FindNationalTeam(nationID);
    const auto* career = Scene::Find<INationalTeamSelection>();
    // Without a national team or a selection in the scene, or with equal ratings, the answer is
    // no.
    return team && career && team->GetRating() < career->GetNationalTeamRating();
}

}  // namespace

void ScheduleGenerator::OnCreate() {
    Listen(ClockEvents::OnAdvance, this, &ScheduleGenerator::SimMatches);
    Listen(ClockEvents::OnAdvance, this, &ScheduleGenerator::DrawCup);
    Listen(DoubleMatchday::OnDoubleMatchdayPlayed, this, &ScheduleGenerator::CheckRoundWinners);
    Listen(Matchday::OnMatchdayPlayed, this, &ScheduleGenerator::CheckCupRoundWinners);
    Listen(ClubDatabase::OnClubsLoaded, this, &ScheduleGenerator::CreateScheduleForAllTeams);
    Listen(InternationalSeason::OnMatchRegistered, this, &ScheduleGenerator::CheckForGroupOutcome);
}

bool ScheduleGenerator::IsFirstMatchPlayed() const {
    // The list is in week order, so a test that accepts everything finds the earliest match; an
    // empty list gives false.
    const Matchday* first = FindMatch([](const Matchday&) { return true; });
    return first && first->MatchIsPlayed();
}

std::vector<Matchday*> ScheduleGenerator::GetGameweeksForTeam(int teamID, int nationID) const {
    const bool playsFriendlies = nationID != -1 && UserOutratesNationalTeam(nationID);
    std::vector<Matchday*> found;
    for (const Gameweek& gameweek : _gameweeks) {
        const bool isFriendly = gameweek.GetNationID() == Gameweek::kFriendlies;
        if (isFriendly && !playsFriendlies) continue;
        const auto matches = gameweek.GetMatches();
        // Friendlies hold national teams, so they are searched by the nation's id and the rest by
        // the club's.
        const auto match = std::ranges::find_if(
            matches, [id = isFriendly ? nationID : teamID](const Matchday* each) { return each->Involves(id); });
        if (match != matches.end()) found.push_back(*match);
    }
    return found;
}

std::vector<Matchday*> ScheduleGenerator::GetInternationalMatchdays(bool includeGroup,
                                                                    InternationalCompetition competition) const {
    std::vector<Matchday*> found;
    for (const Gameweek& gameweek : _gameweeks) {
        if (gameweek.GetNationID() != Gameweek::kContinental) continue;
        // After a full set of group rounds the last group week is 19, so weeks up to 20 are left
        // out.
        if (!includeGroup && gameweek.GetGameweek() <= _lastGameweekGroupStage + 1) continue;
        const auto matches = gameweek.GetMatches();
        // A continental gameweek is drawn for one competition, so its first home club speaks for
        // all of its matches.
        const Club* host = matches.empty() ? nullptr : ClubDatabase::Instance->FindClub(matches[0]->GetHomeTeam());
        if (host && host->GetInternationalCompetition() == competition)
            found.insert(found.end(), matches.begin(), matches.end());
    }
    return found;
}

Matchday* ScheduleGenerator::GetLinkedMatch(int id) const {
    return FindMatch([id](const Matchday& match) { return match.GetMatchID() == id; });
}

const Matchday* ScheduleGenerator::FindOtherLeg(const DoubleMatchday& leg) const {
    return FindMatch([&](const Matchday& match) {
        // The venue is swapped in the other leg.
        return match.GetMatchID() == leg.GetLinkedMatchID() && match.TeamIsHomeTeam(leg.GetAwayTeam());
    });
}

Matchday* ScheduleGenerator::FindMatch(const std::function<bool(const Matchday&)>& test) const {
    for (const Gameweek& gameweek : _gameweeks) {
        for (Matchday* match : gameweek.GetMatches()) {
            if (test(*match)) return match;
        }
    }
    return nullptr;
}

void ScheduleGenerator::LoadData(std::vector<Gameweek> matches, int cupDrawWeek) {
    // The gameweeks must arrive in week order, since they are not sorted here.
    _gameweeks = std::move(matches);
    _nextRoundDrawWeek = cupDrawWeek;
}

void ScheduleGenerator::CreateScheduleForAllTeams() {
    _gameweeks.clear();
    for (int nationID = 0; nationID < NationDatabase::Instance->GetNationCount(); ++nationID) {
        const Nation* nation = NationDatabase::Instance->FindNation(nationID);
        for (int level = 0; nation && level < std::ssize(nation->GetLeagues()); ++level)
            CreateScheduleForLeague(ClubDatabase::Instance->GetClubsOfLeague(nationID, level), nationID, level);
    }
    using enum InternationalCompetition;
    // The continental draw moves league gameweeks out of its weeks, so the leagues must be in the
    // list by now.
    for (const auto competition : {ChampionsLeague, EuropaLeague, ConferenceLeague})
        DrawInternationalCompetitionGroups(competition);
    InitializeCup();
    CreateFriendlies();
}

void ScheduleGenerator::CreateScheduleForLeague(const TableClubs& teamList, int nationID, int leagueLevel) {
    for (int week = 1; const PairingRound& round : PairHomeAndAway(InRandomOrder(teamList), /*initialTurns=*/0))
        AddGameweek(Gameweek(week++, nationID, leagueLevel), CompetitionType::League, round);
}

void ScheduleGenerator::CreateFriendlies() {
    TableClubs teams;
    for (auto& [id, team] : NationalTeamDatabase::Instance->NATIONAL_TEAMS) teams.push_back(&team);
    for (const int week : kFriendlyWeeks) {
        // With an odd number, the team that is last after the shuffle has no match that week.
        AddGameweek(Gameweek(week, Gameweek::kFriendlies), CompetitionType::NationalTeamFriendly,
                    PairNeighbours(Extensions::Shuffle(teams)));
    }
}

void ScheduleGenerator::SimMatches(int /*season*/, int week, bool simAll) {
    // Copies, because a result may draw the next round into the list.
    std::vector<Gameweek> due;
    std::ranges::copy_if(_gameweeks, std::back_inserter(due),
                         [week](const Gameweek& gameweek) { return gameweek.GetGameweek() == week; });
    for (const Gameweek& gameweek : due) gameweek.SimGameweek(simAll);
    // Asked after play, because a result may have added a later gameweek.
    if (week >= GetLastGameweek()) OnAllGamesPlayed.Raise();
}

void ScheduleGenerator::AddGameweek(Gameweek gameweek) {
    // A new gameweek goes behind those of the same week, which keeps the order without a sort.
    const auto place = std::ranges::upper_bound(_gameweeks, gameweek.GetGameweek(), {}, &Gameweek::GetGameweek);
    _gameweeks.insert(place, std::move(gameweek));
}

void ScheduleGenerator::AddGameweek(Gameweek gameweek, CompetitionType type, const PairingRound& round, bool isFinal) {
    for (const auto [home, away] : round)
        gameweek.AddMatch(Matchday(type, gameweek.GetGameweek(), home, away, isFinal));
    // An empty round is dropped, so that it cannot count as the last gameweek.
    if (!round.empty()) AddGameweek(std::move(gameweek));
}

void ScheduleGenerator::RescheduleGameweeks(int week, int marker) {
    // Taken once, so that everything displaced lands in the same week. If the list ends at week
    // 38, clearing week 3 moves its gameweeks to 39, and clearing week 6 next moves those to 40.
    const int freeWeek = GetLastGameweek() + 1;
    for (Gameweek& gameweek : _gameweeks) {
        if (gameweek.GetGameweek() == week && gameweek.GetNationID() != marker) gameweek.SetGameweek(freeWeek);
    }
    std::ranges::stable_sort(_gameweeks, {}, &Gameweek::GetGameweek);
}

}  // namespace pitchmoor
