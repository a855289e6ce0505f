/*
 * Draws how long a club stays interested in the user and what he must reach first, then counts the
 * weeks down. A record does nothing by itself until `Add` subscribes it to the weekly clock; each
 * tick then lowers its weeks, and at zero it takes itself out of the career's list. Every removal
 * ends in `Erase`, which also stops the countdown.
 */
#include "career/transfers/interested_club.h"

#include <algorithm>

#include "career/announcements.h"
#include "career/game_manager.h"
#include "career/time_controller.h"
#include "competitions/schedule_generator_v2.h"
#include "engine/core/random.h"
#include "world/reference/club_definition.h"

namespace pitchmoor {
namespace {

constexpr int kFewestWeeks = 15;
constexpr int kMostWeeks = 49;
/// From a club above this rating every move takes at least two objectives.
constexpr int kEliteClubRating = 85;
/// The step up that asks the most.
constexpr int kBigStep = 5;
constexpr float kMostProgressPerWeek = 1.2f;

/// How much more than the current value an objective asks: from `least` to below `end`, which a big step raises.
struct Demand {
    int least;
    float end;
    float endRise;
};
constexpr Demand kTrainingDemand{1, 2, 8};
constexpr Demand kGoalDemand{2, 3, 17};
constexpr Demand kAssistDemand{2, 3, 7};

// The range widens with the step up, then the remaining weeks cap the draw. For goals at a
// difference of 5 the range ends at 3 + 17 = 20, so 2 to 19 is drawn; with 10 weeks left, anything
// above 12 becomes 12. The cap may go below `least`: one week allows only 1.
int DrawExtra(const Demand& demand, int ratingDifference, int weeksRemaining) {
    const float step = Clamp01(static_cast<float>(ratingDifference) / kBigStep);
    const int extra = Random::Range(demand.least, RoundHalfEven(demand.end + demand.endRise * step));
    return RoundHalfEven(Clamp<float>(extra, 0, kMostProgressPerWeek * static_cast<float>(weeksRemaining)));
}

int CurrentClubRating() {
    GameManager& career = *GameManager::Instance;
    return career.HasClub() ? career.GetClubRatingById(career.GetMyPlayer()->GetCurrentClubID()) : 0;
}

// Leaves out the current week: with the last round in week 40 and the clock at 30, 9 remain. The
// floor of 1 keeps a new record from starting at zero.
int WeeksLeftInSeason() {
    if (!ScheduleGeneratorV2::Instance || !TimeController::Instance) return 1;
    return std::max(1, ScheduleGeneratorV2::Instance->GetLastScheduledWeek() - TimeController::Instance->GetWeek() - 1);
}

}  // namespace

InterestedClub::InterestedClub(int clubID, bool force) : _clubID(clubID) {
    GameManager& career = *GameManager::Instance;
    _weeksRemaining = std::min(Random::Range(kFewestWeeks, kMostWeeks + 1), WeeksLeftInSeason());
    if (force || !career.HasClub()) return;

    // A weaker club counts as an equal one, so the difference never lowers a demand.
    const int ratingDifference = Clamp(career.GetClubRatingById(clubID) - CurrentClubRating(), 0, kMaxClubRating);
    _objectives = GenerateNewObjectives(ratingDifference, _weeksRemaining);
}

std::vector<Objective> InterestedClub::GenerateNewObjectives(int ratingDifference, int weeksRemaining) {
    int count = ratingDifference <= 1 ? 1 : ratingDifference < kBigStep ? 2 : 3;
    // This replaces the count from the rating difference, even where that was already 3.
    if (CurrentClubRating() > kEliteClubRating) count = Random::Range(2, 4);
    const bool canImprove =
        GameManager::Instance->GetMyPlayer()->GetPlayerStats().GetAverageRating() < PlayerStats::kMaxValue;

    std::vector<Objective> objectives;
    for (const auto type : {ObjectiveType::Training, ObjectiveType::SeasonGoals, ObjectiveType::SeasonAssists}) {
        if (std::ssize(objectives) == count) break;
        // A player at the maximum can't train further, so the later types move up. If three were
        // wanted, only goals and assists remain.
        if (type == ObjectiveType::Training && !canImprove) continue;
        objectives.emplace_back(Objective::kNoID, type,
                                GetAmountForObjectiveType(type, ratingDifference, weeksRemaining), /*reward=*/0);
    }
    return objectives;
}

// The result is a total to reach, not an increase: with 7 league goals this season and an extra of
// 4, the target is 11.
int InterestedClub::GetAmountForObjectiveType(ObjectiveType objectiveType, int ratingDifference, int weeksRemaining) {
    const GameManager& career = *GameManager::Instance;
    const Statistics season = career.GetTotalCurrentSeason().GetLeagueStats();
    const auto extra = [&](const Demand& demand) { return DrawExtra(demand, ratingDifference, weeksRemaining); };
    switch (objectiveType) {
        case ObjectiveType::Training: return career.GetSkillsTrainedAmount() + extra(kTrainingDemand);
        case ObjectiveType::SeasonGoals: return season.GetGoals() + extra(kGoalDemand);
        case ObjectiveType::SeasonAssists: return season.GetAssists() + extra(kAssistDemand);
        default: return 0;
    }
}

void InterestedClub::SubscribeToTime() {
    _weeklyTick = TimeController::OnAdvance.Subscribe(this, &InterestedClub::ChangeTimeRemaining);
}

void InterestedClub::ChangeTimeRemaining() {
    if (--_weeksRemaining > 0) return;
    // The name is fetched before the removal because `_clubID` may be gone afterwards; nothing
    // below may touch a member.
    const std::string name = RuntimeClubs::GetClubNameById(_clubID);
    GameManager::Instance->GetInterestedClubs().Remove(*this);  // May destroy this record.
    AnnounceInToast("notification_nolongerinterested", {{"CLUB", name}});
}

bool InterestedClubList::Contains(int clubID) const {
    return std::ranges::find(_records, clubID, &InterestedClub::GetClubID) != _records.end();
}

void InterestedClubList::Add(std::shared_ptr<InterestedClub> club) {
    club->SubscribeToTime();
    _records.push_back(std::move(club));
}

void InterestedClubList::Remove(int clubID) {
    Erase(std::ranges::find(_records, clubID, &InterestedClub::GetClubID));
}

// Compares addresses, so another record of the same club stays in the list.
void InterestedClubList::Remove(const InterestedClub& club) {
    Erase(std::ranges::find_if(_records, [&](const auto& record) { return record.get() == &club; }));
}

void InterestedClubList::Clear() {
    while (!_records.empty()) Erase(_records.begin());
}

// Unsubscribing comes first because a screen may still share the record, which would otherwise go
// on counting down. An end iterator, from a search that found nothing, is ignored.
void InterestedClubList::Erase(Records::iterator record) {
    if (record == _records.end()) return;
    (*record)->UnsubscribeFromTime();
    _records.erase(record);
}

}  // namespace pitchmoor
