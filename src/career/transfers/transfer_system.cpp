/*
 * Decides on each advance of the clock whether a new club becomes interested in the user, and
 * which one. `GenerateInterest` checks that he is available and rolls the chance,
 * `GenerateInterestedClub` turns his interest rating into a range of club ratings, and
 * `GetInterestedClubs` ranks the clubs within it. The winners are entered in the career's list
 * before listeners and the user are told.
 */
#include "career/transfers/transfer_system.h"

#include <algorithm>
#include <functional>

#include "career/announcements.h"
#include "career/game_manager.h"
#include "career/time_controller.h"
#include "engine/core/random.h"
#include "world/reference/tournament_database.h"

namespace pitchmoor {
namespace {

constexpr int kOldestWanted = 38;
constexpr float kChanceInWindow = 0.3f;
constexpr float kChanceOutsideWindow = 0.1f;
constexpr float kFreeAgentFactor = 10;
/// However good the user is, clubs from this rating up remain in the running.
constexpr int kHighestMinRating = 85;
/// The overall rating at which the pull of home is weakest.
constexpr float kWorldClassRating = 90;
// Luck can reverse a small bias: 1.5 * 0.75 = 1.125 loses to an unbiased 1 * 1.25. A bias above
// 1.25 / 0.75, about 1.67, wins against any luck.
constexpr float kLeastLuck = 0.75f;
constexpr float kMostLuck = 1.25f;

struct ScoredInterestedClub {
    static float GetBaseValue(const ClubDefinitionSO& club, const std::vector<int>& biasedNationIds, int rating,
                              float minNationBias, float maxNationBias) {
        const int nationId = club.GetNation() ? club.GetNation()->GetNationId() : -1;
        if (std::ranges::find(biasedNationIds, nationId) == biasedNationIds.end()) return 1;
        // The bias slides from the maximum at rating 0 to the minimum at 90. With biases of 2 and
        // 1.2, a rating of 45 gives 1.6.
        return Lerp(maxNationBias, minNationBias, static_cast<float>(rating) / kWorldClassRating);
    }

    const ClubDefinitionSO* club;
    float value;
};

}  // namespace

void TransferSystem::OnCreate() {
    Listen(TimeController::OnAdvance, this, &TransferSystem::GenerateInterest);
}

void TransferSystem::GenerateInterest() {
    const GameManager& career = *GameManager::Instance;
    // The player must be checked first, since his age is read last. At 38 he is still wanted, at
    // 39 no longer.
    if (!career.GetMyPlayer() || career.HasFutureTransfer() || career.GetMyPlayer()->GetAge() > kOldestWanted) return;

    const bool windowOpen = TimeController::Instance->CheckTransferWindow();
    // Without a club the chance is 0.3 * 10 = 3, above any draw from 0 to 1, so interest is
    // certain whether or not the window is open.
    const float chance = !career.HasClub() ? kChanceInWindow * kFreeAgentFactor
                         : windowOpen      ? kChanceInWindow
                                           : kChanceOutsideWindow;
    if (Random::Value() < chance) GenerateInterestedClub(1);
}

void TransferSystem::GenerateInterestedClub(int amount) {
    GameManager& career = *GameManager::Instance;
    if (career.GetTransferCooldown() > 0) return;

    const int interest = career.GetMyPlayer()->GetInterestRating();
    // Only the lower bound is clamped: an interest rating of 92 with a sway of 5 gives 87, which
    // becomes 85.
    const int minRating = Clamp(interest - _settings._ratingSwayDown, 0, kHighestMinRating);
    for (const int id : GetInterestedClubs(minRating, interest + _settings._ratingSwayUp, amount)) {
        // Clubs already interested have used up part of `amount` and aren't replaced, so a call
        // may add fewer clubs, or none.
        if (career.GetInterestedClubs().Contains(id)) continue;
        if (!career.AddClubToInterestedClubs(id, /*force=*/career.GetContract().IsMonthToMonthContract())) continue;
        OnNewClubInterested.Raise(id);
        AnnounceInToast("notification_transferoffer");
    }
}

std::vector<int> TransferSystem::GetInterestedClubs(int minRating, int maxRating, int amount) const {
    const TournamentDatabaseSO* database = RuntimeClubs::GetTournamentDatabase();
    if (!database) return {};

    const Player& player = *GameManager::Instance->GetMyPlayer();
    const int rating = player.GetPlayerStats().GetAverageRating();
    std::vector<int> biasedNationIds{player.GetNationalityID()};
    if (GameManager::Instance->HasClub()) {
        biasedNationIds.push_back(RuntimeClubs::GetClubNationIdById(player.GetCurrentClubID()));
    }

    std::vector<ScoredInterestedClub> candidates;
    for (const ClubDefinitionSO* club : database->GetClubs()) {
        if (club->GetIsNationalTeam() || club->GetClubId() == -1) continue;
        if (club->GetRating() < minRating || club->GetRating() > maxRating) continue;
        if (!database->ClubIsAssignedToLeague(club)) continue;
        const float base = ScoredInterestedClub::GetBaseValue(*club, biasedNationIds, rating, _settings._minNationBias,
                                                              _settings._maxNationBias);
        candidates.push_back({club, base * Random::Range(kLeastLuck, kMostLuck)});
    }
    // Highest score first; equal scores keep the order of the database.
    std::ranges::stable_sort(candidates, std::greater(), &ScoredInterestedClub::value);

    std::vector<int> ids;
    for (int i = 0; i < amount && i < std::ssize(candidates); ++i) ids.push_back(candidates[i].club->GetClubId());
    return ids;
}

}  // namespace pitchmoor
