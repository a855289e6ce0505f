/*
 * Decides when the bot collects rewards and when it changes clubs. The helpers look at the model
 * and name a target: a sponsor bonus, a challenge or a better club. The bot's methods turn that
 * target into one tap per call, and work it out again on the next call, so nothing is remembered
 * between moves.
 */
#include <algorithm>

#include "career/game_manager.h"
#include "competitions/runtime_clubs.h"
#include "driver/bot.h"
#include "progression/challenges/live_challenge_system.h"
#include "progression/objectives/sponsors.h"

namespace pitchmoor {
namespace {

// Null when there is none. The list keeps ownership, so callers use the pointer at once.
const Objective* SponsorBonusToCollect() {
    const ObjectiveList& objectives = Sponsors::Instance->GetCurrentObjectives();
    const auto found = std::ranges::find_if(objectives, ObjectiveManager::IsClaimable);
    return found == objectives.end() ? nullptr : found->get();
}

// Gives an index because the control's name is built from it; index 0 still counts as found.
std::optional<std::size_t> ChallengeToClaim() {
    const LiveChallengeSystem& system = *LiveChallengeSystem::Instance;
    for (std::size_t index = 0; index < system.GetCurrentChallenges().size(); ++index) {
        const LiveChallenge& challenge = system.GetCurrentChallenges()[index];
        if (!challenge.GetClaimedStatus() && system.CheckIfComplete(challenge)) return index;
    }
    return std::nullopt;
}

// A club without a definition rates 0, so any club rated above that is a step up from it.
int RatingOf(int clubId) {
    const ClubDefinitionSO* club = RuntimeClubs::GetClubDefinitionById(clubId);
    return club ? GetRuntimeClubRating(*club) : 0;
}

/// The strongest club whose offer is free to see, if it is a step up.
std::optional<int> ClubToJoin() {
    const GameManager& career = *GameManager::Instance;
    if (career.HasFutureTransfer()) return std::nullopt;

    std::optional<int> best;
    for (const auto& interest : career.GetInterestedClubIDs()) {
        if (!std::ranges::all_of(interest->GetObjectives(), ObjectiveManager::CheckObjective)) continue;
        // The bar is the current club until an offer qualifies, then the best so far. From a club
        // rated 70, offers of 75, 80 and 80 give the first 80, as a tie does not replace it.
        if (RatingOf(interest->GetClubID()) > RatingOf(best.value_or(career.GetMyPlayer()->GetCurrentClubID())))
            best = interest->GetClubID();
    }
    return best;
}

}  // namespace

// If a reward is due but its control cannot be tapped, the next kind is tried.
bool Bot::GoClaiming() {
    return (ObjectiveManager::Instance->HasClaimable() && TapAny({"objectives"})) ||
           (SponsorBonusToCollect() && TapAny({"sponsors"})) || (ChallengeToClaim() && TapAny({"menu_store"}));
}

// Opens the challenges tab when the claim control cannot be tapped yet, and leaves the store once
// nothing is left to claim.
bool Bot::ClaimChallenge() {
    const auto index = ChallengeToClaim();
    return index ? TapAny({fmt::format("claim_challenge_{}", *index), "tab_challenges"}) : TapAny({"menu_player"});
}

bool Bot::CollectSponsorBonus() {
    const Objective* bonus = SponsorBonusToCollect();
    return bonus ? TapAny({fmt::format("claim_{}", NameOf(bonus->GetObjectiveType()))}) : TapAny({"back"});
}

// The way leads from the hub to the world menu, the interested clubs and then the offer, one tap
// per call. False lets the caller try something else.
bool Bot::GoToOffer() {
    const auto club = ClubToJoin();
    if (!club) return false;
    const std::string screen = _driver.GetScreen();
    if (screen == "PlayerMenu") return TapAny({"menu_world"});
    return TapAny({"interested_clubs", fmt::format("view_offer_{}", *club)});
}

}  // namespace pitchmoor
