/*
 * Works out what a club offers the user and takes the offer from open through accepted to signed,
 * or to declined. All terms are fixed once, in the constructor. An offer must be accepted before
 * it can be signed, and signing passes club, contract and fee to the listeners of
 * `OnSignedContract`.
 */
#include "career/transfers/contract_offer.h"

#include <algorithm>

#include "career/announcements.h"
#include "career/game_manager.h"
#include "career/time_controller.h"
#include "engine/core/random.h"
#include "world/club.h"

namespace pitchmoor {
namespace {

// What a point of the salary curve is worth
constexpr float kSalaryUnit = 700;
constexpr float kGoalBonusUnit = 150;
constexpr float kAssistBonusUnit = 100;
constexpr float kHardestBargain = 0.8f;

struct Span {
    int least;
    int most;

    // The upper bound of the range is exclusive, so `most + 1` lets 5 be drawn from {2, 5}.
    int Draw() const { return Random::Range(least, most + 1); }
};
constexpr Span kExtensionYears{2, 5};
constexpr Span kTransferYears{1, 5};
constexpr Span kSigningBonusWeeks{5, 17};
constexpr Span kCaptaincyMultiplier{2, 4};

// Youth adds up to this much to the rating that sets a fee; by the given age as much is taken off.
constexpr float kYouthBonus = 10;
constexpr float kAgeOfLeastValue = 30;
constexpr float kFeeStepsPerPoint = 10;
constexpr std::int64_t kFeeStep = 100000;
constexpr float kLowestFeeFactor = 0.9f;
constexpr float kHighestFeeFactor = 1.1f;

const Player& User() {
    return *GameManager::Instance->GetMyPlayer();
}

}  // namespace

Contract ContractOffers::GenerateOffer(const Club& club, int seed, bool extension) const {
    // The same seed gives the same terms only while the draws below keep their number and order; a
    // new draw in between changes all that follow it.
    Random::Seed(seed);
    const int years = (extension ? kExtensionYears : kTransferYears).Draw();
    const float level = static_cast<float>(club.GetRating() + User().GetPlayerStats().GetAverageRating()) / 2;
    const float scale = _settings._salaryCurve(level / PlayerStats::kMaxValue);
    // Each call draws its own factor. With a curve value of 10, the salary lies between about 5600
    // and 7000.
    const auto bargain = [scale](float unit) {
        return FloorToInt(scale * unit * Random::Range(kHardestBargain, 1.0f));
    };

    const int salary = bargain(kSalaryUnit);
    const int goalBonus = bargain(kGoalBonusUnit);
    const int assistBonus = bargain(kAssistBonusUnit);
    // Multiplied in 64 bits, then brought back to the range of an int.
    const int signingBonus = Saturate(std::int64_t{salary} * kSigningBonusWeeks.Draw());
    return {years, salary, goalBonus, assistBonus, signingBonus, kCaptaincyMultiplier.Draw()};
}

// Does not seed, but goes on with the current random sequence.
int ContractOffers::GenerateTransferValue() const {
    const float age = Clamp01(static_cast<float>(User().GetAge()) / kAgeOfLeastValue);
    // Age 15 changes nothing, 20 takes off 4, and 30 or more takes off 10.
    const int rating = User().GetPlayerStats().GetAverageRating() + FloorToInt(kYouthBonus - 2 * kYouthBonus * age);
    const float value = _settings._valueCurve(static_cast<float>(rating) / PlayerStats::kMaxValue);
    const float factor = Random::Range(kLowestFeeFactor, kHighestFeeFactor);
    // Rounded down to whole steps: a value of 12.34 at factor 1 makes 123 steps, or 12,300,000.
    return Saturate(FloorToInt(value * kFeeStepsPerPoint * factor) * kFeeStep);
}

// The constructor uses club, career and player untested, so they are tested here. The clock and
// `ContractOffers` must exist as well.
std::optional<ContractOffer> ContractOffer::From(std::shared_ptr<Club> club) {
    if (!club || !GameManager::Instance || !GameManager::Instance->GetMyPlayer()) return std::nullopt;
    return ContractOffer(std::move(club));
}

ContractOffer::ContractOffer(std::shared_ptr<Club> club) : _club(std::move(club)) {
    const GameManager& career = *GameManager::Instance;
    TimeController& clock = *TimeController::Instance;
    _isExtension = career.HasClub() && User().GetCurrentClubID() == _club->GetClubID();

    // Club 12 in season 3 gives 36, so asking again that season brings the same seed. The lower
    // bound of 1 keeps season 0 from giving every club the seed 0.
    const int seed = _club->GetClubID() * std::max(1, clock.GetSeason());
    _offeredContract = ContractOffers::Instance->GenerateOffer(*_club, seed, _isExtension);
    // The two are equal only while a window is open. For an extension the clock is not asked, and
    // no window event is raised.
    _startsImmediately = _isExtension || clock.GetClosestTransferWindow() == clock.GetSeasonWeek();
    const bool free = _isExtension || career.GetContract().IsMonthToMonthContract();
    _sum = free ? 0 : ContractOffers::Instance->GenerateTransferValue();
}

void ContractOffer::Decline() {
    if (!IsOpen()) return;
    _stage = Stage::Closed;
    GameManager::Instance->RemoveClubFromInterestedClubs(_club->GetClubID());
    OpenScreen(CanvasKey::TransferInterestedClubs);
}

bool ContractOffer::Accept() {
    if (!IsOpen()) return false;
    _stage = Stage::Accepted;
    return true;
}

void ContractOffer::Sign() {
    if (_stage != Stage::Accepted) return;
    // Closed before the listeners run, so a second call signs nothing.
    _stage = Stage::Closed;
    GameManager::Instance->RemoveClubFromInterestedClubs(_club->GetClubID());
    ContractOffers::OnSignedContract.Raise(*_club, _offeredContract, _sum);
    OpenScreen(CanvasKey::PlayerMenu);
}

}  // namespace pitchmoor
