/*
 * Runs the continental competitions from the group draw to the final. Groups of four play six
 * rounds, and the first two of each table go on to ties over two legs until two clubs are left for
 * a single match. Progress is kept in each club's international season as a round number and a
 * status flag, and the next round is drawn once all clubs still in have reached the same round. A
 * result therefore has to update those values before the field is read.
 */
#include <algorithm>
#include <ranges>

#include "competitions/legacy/schedule_generator.h"
#include "engine/math/scalar.h"
#include "world/extensions.h"

namespace pitchmoor {
namespace {

constexpr int kGroupSize = 4;
constexpr int kGroupRoundsPerHalf = kGroupSize - 1;
constexpr int kGroupQualifiers = 2;
constexpr int kFinalists = 2;

/// Weeks 3, 6 and 9, then 15, 17 and 19.
constexpr int GetGroupWeek(int roundIndex) {
    return roundIndex < kGroupRoundsPerHalf ? 3 * (roundIndex + 1)
                                            : 3 * kGroupSize + 3 + 2 * (roundIndex - kGroupRoundsPerHalf);
}

/// The weeks of the two legs.
constexpr std::pair<int, int> GetTieWeeks(int round) {
    constexpr int kLatestRound = 6;
    // Round 1 gives weeks 21 and 24, round 2 gives 25 and 28; from round 6 on it stays at 41 and
    // 44.
    const int offset = 4 * Clamp(round, 0, kLatestRound);
    return {offset + 17, offset + 20};
}

// The club must have an international season, as the pointer is not checked here.
InternationalSeason& RunOf(Club* club) {
    return *club->GetCurrentInternationalSeason();
}

/// The clubs that are still in the competition, once all have reached the same round; none before that.
TableClubs GetNextRoundsField(InternationalCompetition competition) {
    TableClubs field = ClubDatabase::Instance->GetClubsInInternationalCompetition(competition);
    std::erase_if(field, [](Club* club) { return !RunOf(club).GetCompetitionStatus(); });
    // With no clubs left this test is never called, so front() is not reached on an empty field.
    const auto isLevel = [&](Club* club) { return RunOf(club).GetRound() == RunOf(field.front()).GetRound(); };
    return std::ranges::all_of(field, isLevel) ? field : TableClubs();
}

}  // namespace

void ScheduleGenerator::DrawInternationalCompetitionGroups(InternationalCompetition competition) {
    TableClubs clubs = ClubDatabase::Instance->GetClubsInInternationalCompetition(competition);
    Extensions::Shuffle(clubs);

    // Those who do not fill a group miss out.
    std::vector<TableClubs> groups(clubs.size() / kGroupSize);
    // With 34 clubs there are 8 groups; the last two clubs get group number 9 and are out at once.
    for (int index = 0; Club * club : clubs) {
        const int group = index++ / kGroupSize;
        RunOf(club).SetGroup(group + 1);
        if (group < std::ssize(groups)) {
            groups[group].push_back(club);
        } else {
            RunOf(club).SetCompetitionStatus(false);
        }
    }
    if (!groups.empty()) CreateScheduleForCompetition(groups);
}

void ScheduleGenerator::CreateScheduleForCompetition(const std::vector<TableClubs>& groups) {
    std::vector<PairingRound> rounds(2 * kGroupRoundsPerHalf);
    for (const TableClubs& group : groups) {
        // Four clubs yield six rounds, and the same round of every group goes into one gameweek. A
        // larger group would run past the end of the list.
        for (int index = 0; const PairingRound& round : PairHomeAndAway(group, /*initialTurns=*/1))
            std::ranges::copy(round, std::back_inserter(rounds[index++]));
    }
    for (int index = 0; const PairingRound& round : rounds) {
        const int week = GetGroupWeek(index++);
        // Gameweeks of the other continental competitions carry the marker and may share the week.
        RescheduleGameweeks(week, Gameweek::kContinental);
        AddGameweek(Gameweek(week, Gameweek::kContinental), CompetitionType::International, round);
        _lastGameweekGroupStage = week;
    }
}

void ScheduleGenerator::CheckForGroupOutcome(const IMatchday& matchday) {
    if (matchday.GetCompetition() != CompetitionType::International) return;
    const TableClubs table = ClubDatabase::Instance->GetClubsFromSameGroup(matchday.GetHomeTeam(), /*ordered=*/true);
    // The career's own copy of a club reports the same match, so the group may be settled already.
    const auto awaitsOutcome = [](Club* club) {
        return RunOf(club).GetSeasonResult().GetGamesPlayed() >= 2 * kGroupRoundsPerHalf &&
               RunOf(club).GetRound() == InternationalSeason::kGroupStage;
    };
    if (table.empty() || !std::ranges::all_of(table, awaitsOutcome)) return;

    for (Club* club : table | std::views::take(kGroupQualifiers)) RunOf(club).ProgressRound();
    for (Club* club : table | std::views::drop(kGroupQualifiers)) RunOf(club).SetCompetitionStatus(false);
    // While another group is unfinished, its clubs are a round behind and the field comes back
    // empty, so the last group to finish sets off the draw.
    const TableClubs field = GetNextRoundsField(table.front()->GetInternationalCompetition());
    if (!field.empty()) GenerateDoubleHeader(CompetitionType::International, field);
}

void ScheduleGenerator::GenerateDoubleHeader(CompetitionType type, TableClubs clubs) {
    Extensions::Shuffle(clubs);
    // All clubs here share a round, so the first can answer for them; the list must not be empty.
    const auto [firstWeek, secondWeek] = GetTieWeeks(RunOf(clubs.front()).GetRound());
    Gameweek firstLegs(firstWeek, Gameweek::kContinental);
    Gameweek secondLegs(secondWeek, Gameweek::kContinental);
    for (const auto [home, away] : PairNeighbours(clubs)) {
        DoubleMatchday first(type, firstWeek, home, away);
        DoubleMatchday second(type, secondWeek, away, home);
        first.LinkMatchday(second.GetMatchID());
        second.LinkMatchday(first.GetMatchID());
        firstLegs.AddMatch(first);
        secondLegs.AddMatch(second);
    }
    // PairNeighbours left this club out. It goes through unplayed and waits a round ahead until
    // the ties are decided.
    if (clubs.size() % 2 != 0) RunOf(clubs.back()).ProgressRound();

    for (const Gameweek& legs : {firstLegs, secondLegs}) {
        RescheduleGameweeks(legs.GetGameweek(), Gameweek::kContinental);
        AddGameweek(legs);
    }
}

void ScheduleGenerator::CheckRoundWinners(const DoubleMatchday& leg) {
    const Matchday* firstLeg = leg.FindPlayedOtherLeg();
    Club* winner = ClubDatabase::Instance->FindClub(leg.GetHomeTeam());
    Club* loser = ClubDatabase::Instance->FindClub(leg.GetAwayTeam());
    const auto hasRun = [](Club* club) { return club && club->GetCurrentInternationalSeason(); };
    if (!firstLeg || !hasRun(winner) || !hasRun(loser)) return;

    // A level aggregate leaves the home club of this leg as the winner.
    if (leg.GetAggregateLead(*firstLeg) < 0) std::swap(winner, loser);
    RunOf(winner).ProgressRound();
    RunOf(loser).SetCompetitionStatus(false);

    const TableClubs field = GetNextRoundsField(winner->GetInternationalCompetition());
    if (field.size() > kFinalists) {
        GenerateDoubleHeader(CompetitionType::International, field);
    } else if (field.size() == kFinalists) {
        // The final follows the last gameweek, so nothing has to be moved for it.
        AddGameweek(Gameweek(GetLastGameweek() + 1, Gameweek::kContinental), CompetitionType::International,
                    PairNeighbours(field), /*isFinal=*/true);
    }
}

}  // namespace pitchmoor
