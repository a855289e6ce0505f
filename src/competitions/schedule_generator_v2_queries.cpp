/*
 * Answers read-only questions about the current season schedule: which fixtures a club, a national
 * team or a calendar slot has, how many are played, and which still wait. The lookups walk
 * tournaments, rounds and fixtures and wrap what they find in contexts that refer back to the
 * schedule's own records, so the result code can later write through them. Where the user's nation
 * matters too, its team id is worked out first and matched beside the club's.
 */
#include <algorithm>
#include <functional>

#include <fmt/core.h>

#include "competitions/career_position.h"
#include "competitions/schedule_generator_v2.h"
#include "engine/core/scene.h"
#include "world/reference/tournament_database.h"

namespace pitchmoor {
namespace {

// The time point decides and the round number breaks a tie: rounds 5 and 3 at one time point come
// out as 3, 5.
std::pair<TimePoint, int> CalendarOrder(const ScheduleRoundState* round) {
    return {round->GetTimePoint(), round->GetRoundNumber()};
}

template <class Test>
int CountFixtures(const SeasonScheduleState& schedule, Test counts) {
    int count = 0;
    for (const auto& tournament : schedule.GetTournaments()) {
        for (const auto& round : tournament->GetRounds())
            count += static_cast<int>(std::ranges::count_if(round.GetFixtures(), counts));
    }
    return count;
}

std::string DescribeBlocker(const PlayableFixtureContext& context) {
    const ScheduledFixtureState& fixture = context.GetFixture();
    // A side without a club shows its participant key in brackets, so the line tells which
    // placeholder is still open.
    const auto side = [](const ClubDefinitionSO* club, const std::string& key) {
        return club ? club->GetClubName() : "[" + key + "]";
    };
    return fmt::format(
        "BLOCKER | Tournament='{}' | Stage='{}' | Round={} | Week={} | Slot={} | Home={} | Away={} | Reason={} | "
        "LinkedFixtureId={}",
        context.GetCompetitionName(), context.GetRound().GetStageName(), context.GetRound().GetRoundNumber(),
        context.GetWeek(), NameOf(context.GetSlot()), side(context.GetHomeClub(), fixture.GetHomeParticipantKey()),
        side(context.GetAwayClub(), fixture.GetAwayParticipantKey()),
        fixture.HasKnownParticipants() ? "KnownParticipantsButStillUnplayed" : "UnknownParticipants",
        fixture.GetLinkedFixtureId());
}

}  // namespace

// Looks in the given week and slot alone; with no ready fixture there for the club or the nation,
// the result is empty even if a later slot has one.
std::optional<PlayableFixtureContext> ScheduleGeneratorV2::GetNextFixtureForPlayer(int currentClubId, int nationalityId,
                                                                                   int week,
                                                                                   CalendarSlotType slot) const {
    const int nationalTeamId = GetUsersNationalTeamId(nationalityId);
    std::optional<PlayableFixtureContext> found;
    for (const auto& [tournament, round] : Schedule().GetRoundsAt({week, slot})) {
        // Of two fixtures at one time point, that of the lower round number counts.
        if (found && found->GetRound().GetRoundNumber() <= round->GetRoundNumber()) continue;
        // The first match in the round's stored order is taken. After a hit in round 4, a round 2
        // with a match replaces it, while a round 2 without one changes nothing.
        const auto fixture = std::ranges::find_if(round->GetFixtures(), [&](const ScheduledFixtureState& candidate) {
            return candidate.IsReadyToPlay() &&
                   (candidate.Involves(currentClubId) || candidate.Involves(nationalTeamId));
        });
        if (fixture != round->GetFixtures().end()) found.emplace(*tournament, *round, *fixture, GetDatabase());
    }
    return found;
}

std::vector<PlayableFixtureContext> ScheduleGeneratorV2::GetFixturesForTeam(int clubId, int nationalityId) const {
    const int nationalTeamId = GetUsersNationalTeamId(nationalityId);
    const auto ofClub = Schedule().GetTournamentsOfClub(clubId);
    const auto ofNation = Schedule().GetTournamentsOfClub(nationalTeamId);

    std::vector<PlayableFixtureContext> fixtures;
    for (const auto& tournament : Schedule().GetTournaments()) {
        // A tournament in both lists is still visited once, so it cannot add its fixtures twice.
        if (std::ranges::count(ofClub, tournament.get()) + std::ranges::count(ofNation, tournament.get()) == 0)
            continue;
        for (const auto& round : tournament->GetRounds()) {
            for (const auto& fixture : round.GetFixtures()) {
                if (fixture.Involves(clubId) || fixture.Involves(nationalTeamId))
                    fixtures.emplace_back(*tournament, round, fixture, GetDatabase());
            }
        }
    }
    // Fixtures were gathered tournament by tournament, so they are merged into calendar order
    // here; the stable sort keeps the gathering order for equal keys.
    std::ranges::stable_sort(fixtures, {}, [](const auto& context) { return CalendarOrder(&context.GetRound()); });
    return fixtures;
}

// Played fixtures are included; callers that simulate must filter them out, as `KeepPlayable`
// does.
std::vector<PlayableFixtureContext> ScheduleGeneratorV2::GetFixturesForSlot(int week, CalendarSlotType slot) const {
    std::vector<PlayableFixtureContext> fixtures;
    for (const auto& [tournament, round] : Schedule().GetRoundsAt({week, slot})) {
        for (const auto& fixture : round->GetFixtures())
            fixtures.emplace_back(*tournament, *round, fixture, GetDatabase());
    }
    return fixtures;
}

const ScheduledFixtureState* ScheduleGeneratorV2::FindFixtureById(std::string_view fixtureId) const {
    return Schedule().FindFixtureById(fixtureId);
}

// Gives `kUndecidedClub` when the nationality is negative, the database or the selection is
// missing, the user is not selected, or the nation has no team.
int ScheduleGeneratorV2::GetUsersNationalTeamId(int nationalityId) const {
    const auto* selection = Scene::Find<INationalTeamSelection>(Inactive::Include);
    if (nationalityId < 0 || !_database || !selection || !selection->IsSelectedForNationalTeam()) return kUndecidedClub;
    const auto* team = _database->GetNationalTeamForNationId(nationalityId);
    return team ? team->GetClubId() : kUndecidedClub;
}

bool ScheduleGeneratorV2::HasAnyUnplayedFixtures() const {
    return std::ranges::any_of(Schedule().GetTournaments(), &TournamentScheduleState::HasUnplayedFixtures);
}

// The search starts from 0, which is therefore the answer for a schedule without tournaments.
int ScheduleGeneratorV2::GetLastScheduledWeek() const {
    int lastWeek = 0;
    for (const auto& tournament : Schedule().GetTournaments()) lastWeek = std::max(lastWeek, tournament->GetLastWeek());
    return lastWeek;
}

int ScheduleGeneratorV2::GetTotalFixtureCount() const {
    return CountFixtures(Schedule(), [](const auto&) { return true; });
}

int ScheduleGeneratorV2::GetPlayedFixtureCount() const {
    return CountFixtures(Schedule(), &ScheduledFixtureState::MatchIsPlayed);
}

// Counts unplayed fixtures whose sides are not both known. The debug lines below cover more: with
// 5 unplayed fixtures, 2 of them waiting for a side, this gives 2 and the list has 5 lines.
int ScheduleGeneratorV2::GetBlockedFixtureCount() const {
    return CountFixtures(
        Schedule(), [](const auto& fixture) { return !fixture.MatchIsPlayed() && !fixture.HasKnownParticipants(); });
}

std::vector<std::string> ScheduleGeneratorV2::GetBlockingFixtureDebugLines() const {
    // Without a schedule the list holds one message, so an empty list means that nothing is left
    // unplayed.
    if (!_currentSeasonSchedule) return {"No current season schedule."};
    std::vector<std::string> lines;
    for (const auto& tournament : Schedule().GetTournaments()) {
        std::vector<const ScheduleRoundState*> rounds;
        for (const auto& round : tournament->GetRounds()) rounds.push_back(&round);
        // Sorting pointers leaves the order of the rounds inside the tournament as it was.
        std::ranges::stable_sort(rounds, {}, CalendarOrder);
        for (const auto* round : rounds) {
            for (const auto& fixture : round->GetFixtures()) {
                if (!fixture.MatchIsPlayed())
                    lines.push_back(DescribeBlocker({*tournament, *round, fixture, GetDatabase()}));
            }
        }
    }
    return lines;
}

}  // namespace pitchmoor
