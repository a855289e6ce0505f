/*
 * Runs one knockout cup per nation through the cup season kept by each club. All nations share one
 * draw week, which is set from the latest cup match and makes DrawCup pair the clubs still in.
 */
#include <algorithm>

#include "competitions/legacy/schedule_generator.h"
#include "world/extensions.h"
#include "world/legacy/nation_database.h"

namespace pitchmoor {
namespace {

constexpr int kWeeksPerRound = 8;
constexpr int kWeeksUntilDraw = 2;

// The clubs that skip the first round leave 64 for the second, out of 80 or of 120.
constexpr int kSeededClubs = 48;
// Of 120 clubs, 112 play and 56 winners join 8 seeds; of 80 clubs, 32 play and 16 winners join 48.
constexpr int kClubsOfLargeNation = 120;
constexpr int kSeededClubsOfLargeNation = 8;

}  // namespace

void ScheduleGenerator::InitializeCup() {
    for (int nationID = 0; nationID < NationDatabase::Instance->GetNationCount(); ++nationID) {
        TableClubs clubs = ClubDatabase::Instance->GetClubsOfNation(nationID);
        std::ranges::sort(clubs, {}, &Club::GetClubID);
        const int seeded = clubs.size() == kClubsOfLargeNation ? kSeededClubsOfLargeNation : kSeededClubs;

        TableClubs firstRound;
        for (int index = 0; Club * club : clubs) {
            // The lowest ids are the seeds. Starting them at round 2 puts them level with the
            // winners of the first round.
            const int round = index++ < seeded ? 2 : 1;
            club->GetCupSeason().SetCompetitionStatus(true, round);
            if (round == 1) firstRound.push_back(club);
        }
        GenerateCupRound(firstRound, 1);
    }
    // The second round is drawn even if no nation needs a first.
    _nextRoundDrawWeek = kWeeksPerRound + kWeeksUntilDraw;
}

void ScheduleGenerator::GenerateCupRound(TableClubs clubs, int round) {
    Extensions::Shuffle(clubs);
    // The last club after the shuffle has no opponent and moves up without a match.
    if (clubs.size() % 2 != 0) clubs.back()->GetCupSeason().ProgressRound();
    AddGameweek(Gameweek(kWeeksPerRound * round, Gameweek::kDomesticCup), CompetitionType::Cup, PairNeighbours(clubs),
                /*isFinal=*/clubs.size() == 2 && round > 1);
}

void ScheduleGenerator::CheckCupRoundWinners(const IMatchday& matchday) {
    if (matchday.GetCompetition() != CompetitionType::Cup) return;
    Club* winner = ClubDatabase::Instance->FindClub(matchday.GetHomeTeam());
    Club* loser = ClubDatabase::Instance->FindClub(matchday.GetAwayTeam());
    if (!winner || !loser) return;

    const auto [homeGoals, awayGoals] = matchday.GetMatchScore();
    // A level score puts the away club through.
    if (awayGoals >= homeGoals) std::swap(winner, loser);
    winner->GetCupSeason().ProgressRound();
    loser->GetCupSeason().SetCompetitionStatus(false);
    // A round played in week 16 is followed by a draw in week 18 and matches in week 24.
    _nextRoundDrawWeek = dynamic_cast<const Matchday&>(matchday).GetWeek() + kWeeksUntilDraw;
}

void ScheduleGenerator::DrawCup(int /*season*/, int week, bool /*simAll*/) {
    if (week != _nextRoundDrawWeek) return;
    for (int nationID = 0; nationID < NationDatabase::Instance->GetNationCount(); ++nationID) {
        const TableClubs clubs = ClubDatabase::Instance->GetClubsStillInCup(nationID);
        // The clubs still in share a round, so the first tells which one to draw.
        if (clubs.size() > 1) GenerateCupRound(clubs, clubs.front()->GetCupSeason().GetRound());
    }
}

}  // namespace pitchmoor
