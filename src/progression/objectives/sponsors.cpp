/*
 * Draws one sponsor objective for each deal, scaled to the player, and replaces the set when a
 * season ends. Trophies are counted later than that, so OnSeasonEnded puts an unclaimed trophies
 * objective aside and OnSeasonSettled pays it out by itself if its target was met. The two must
 * run in that order. The other objectives are claimed by hand through their rows.
 */
#include "progression/objectives/sponsors.h"

#include "career/announcements.h"
#include "career/game_manager.h"
#include "career/save/save_data.h"
#include "career/time_controller.h"
#include "engine/core/random.h"
#include "engine/text/formats.h"
#include "world/club.h"

namespace pitchmoor {
namespace {

constexpr int kSmallestReward = 1000;
constexpr int kLargestReward = 10'000'000;

/// A number is drawn, and its share of `drawForMostPay` says where between the two amounts the pay lies.
struct Deal {
    ObjectiveType type;
    int lowestDraw;
    int highestDraw;
    float drawForMostPay;
    float leastPay;
    float mostPay;
    bool paysByRating;
};
// In each deal the draw for the most pay lies above the highest draw, so the top amount is
// approached but not reached: 37 games earn 37/38 of the way.
constexpr Deal kDeals[] = {{ObjectiveType::SeasonGames, 10, 37, 38, 30, 10'000, true},
                           {ObjectiveType::SeasonGoals, 10, 37, 80, 30, 10'000, true},
                           {ObjectiveType::SeasonAssists, 5, 24, 80, 30, 10'000, true},
                           {ObjectiveType::SeasonTrophies, 1, 2, 3, 250'000, 10'000'000, false},
                           {ObjectiveType::Rating, 2, 9, 10, 15'000, 500'000, false}};

}  // namespace

void Sponsors::GenerateNewSponsorObjectives() {
    const Player* player = GameManager::Instance->GetMyPlayer();
    // Returns before the clearing below, so without a player the present objectives stay.
    if (!player) return;

    const auto club = player->GetCurrentClub();
    _currentObjectives.clear();
    for (int index = 0; index < std::ssize(kDeals); ++index) {
        _currentObjectives.push_back(std::make_shared<Objective>(GenerateRandomObjective(
            index, player->GetPlayerStats().GetAverageRating(), club ? club->GetLeagueLevel() : 0)));
    }
}

Objective Sponsors::GenerateRandomObjective(int index, int rating, int leagueLevel) {
    const Deal& deal = kDeals[index];
    // The 1 is added because the upper end of the range is exclusive; the highest draw can then
    // come up too.
    const int draw = Random::Range(deal.lowestDraw, deal.highestDraw + 1);
    const float scale = deal.paysByRating ? static_cast<float>(rating) : 1;
    // With rating 60, 20 goals drawn and league level 1, the pay runs from 1,800 to 600,000. A
    // share of 20/80 gives 151,350, which the division below halves to 75,675.
    const float base =
        std::floor(Lerp(deal.leastPay * scale, deal.mostPay * scale, static_cast<float>(draw) / deal.drawForMostPay));
    // Level 0, also used without a club, divides by 1 and level 1 by 2. Negative levels count as
    // 0, so the divisor is never below 1.
    const int reward = FloorToInt(base / (static_cast<float>(std::max(leagueLevel, 0)) + 1));
    // For Rating the draw is a gain on top of the present rating: 60 with a draw of 4 asks for 64,
    // up to the highest value a stat can have.
    const int target = deal.type == ObjectiveType::Rating ? Clamp(rating + draw, 0, PlayerStats::kMaxValue) : draw;
    return {Objective::kNoID, deal.type, target, Clamp(reward, kSmallestReward, kLargestReward)};
}

void Sponsors::LoadData(const std::optional<std::vector<Objective>>& saved) {
    if (!saved) return GenerateNewSponsorObjectives();
    _currentObjectives = ShareObjectives(*saved);
}

void Sponsors::OnCreate() {
    Listen(TimeController::OnSeasonEnded, this, &Sponsors::OnSeasonEnded);
}

void Sponsors::OnSeasonEnded(bool canSave) {
    if (!canSave) return;
    // Has to happen before the new objectives are drawn, since that clears the list.
    for (const auto& objective : _currentObjectives) {
        if (objective->GetObjectiveType() == ObjectiveType::SeasonTrophies && !objective->IsClaimed())
            _awaitingTitles = objective;
    }
    GenerateNewSponsorObjectives();
}

void Sponsors::OnSeasonSettled() {
    // Emptied before anything else, so the objective is judged once, whether it pays or not.
    const auto objective = std::exchange(_awaitingTitles, nullptr);
    if (!objective) return;

    int trophies = 0;
    for (const PlayerSeason& row : GameManager::Instance->GetSeasons()) {
        // The season counter has already moved on by now: in season 5 the rows of season 4 are
        // added up, and there may be several.
        if (row.GetSeason() == TimeController::Instance->GetSeason() - 1) trophies += row.GetTrophies();
    }
    if (trophies < objective->GetAmount()) return;

    GameManager::Instance->GetBalance().AddToSalaryBalance(objective->GetReward());
    AnnounceInToast("notification_sponsor_trophies", {{"MONEY", FormatMoney(objective->GetReward())}});
}

void Sponsors::WriteTo(SaveData& save) {
    save.SponsorObjectives = CopyObjectives(_currentObjectives);
}

void Sponsors::RestoreFrom(SaveData& save) {
    if (save.SponsorObjectives) LoadData(save.SponsorObjectives);
}

}  // namespace pitchmoor
