/*
 * Builds the rows for objectives, sponsor objectives and live challenges, and ties their buttons
 * to claiming. SetObjective and SetSponsorObjective write the reward and hand over to Fill, which
 * shows title and progress, sets up the button and installs its listener; SetChallenge does the
 * same from a challenge. TransferObjective uses the same progress line without a reward or button.
 * The pointers of a ProgressLine start out null and are handed to the layout in Build, so Build
 * has to come before Show, as the constructors see to.
 */
#include "progression/objectives/objective_rows.h"

#include <fmt/core.h>

#include "engine/text/formats.h"
#include "engine/text/localization.h"
#include "progression/challenges/live_challenge_system.h"
#include "progression/objectives/objective_manager.h"
#include "progression/objectives/objective_texts.h"
#include "shell/colors.h"
#include "shell/kit/gauges.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr float kClaimWidth = 250;
constexpr int kMostMissing = 999;

// Null for the other kinds, which tells TransferObjective to leave its line as it is.
const char* GetTransferTerm(ObjectiveType type) {
    if (type == ObjectiveType::Training) return "transferobjective_training";
    if (type == ObjectiveType::SeasonGoals) return "transferobjective_seasongoals";
    return type == ObjectiveType::SeasonAssists ? "transferobjective_seasonassists" : nullptr;
}

}  // namespace

Element ProgressLine::Build() {
    return Column(Label(_objectiveTitle, kStrong.Sized(38).Lines(2)),
                  Line(Bar(_progressBar).Grow().MinWidth(kLargeKit), Label(_progressText, kSmall.Sized(32).OneLine())))
        .Gap(4);
}

void ProgressLine::Show(const std::string& title, int progress, int target, bool isMoney) {
    _objectiveTitle->SetText(title);
    _progressText->SetText(GetProgressText(progress, target, isMoney));
    // A progress of 3 towards 5 fills 0.6 of the bar. A target of 0 or less fills it whole, which
    // also avoids dividing by zero.
    _progressBar->fillAmount = target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 1;
}

ObjectiveObject::ObjectiveObject(Node& node) : Component(node) {
    Mount(
        node,
        Card(Row(Column(_progress.Build(), Label(_objectiveReward, kSmall.Sized(32).OneLine())).Gap(4).Grow(),
                 SmallButton({}, {}, ButtonLook::Primary).Width(kClaimWidth).Padding({kSmallGap, 0}).Ref(_claimButton))
                 .Gap(kGap))
            .Padding({kCardPadding, kGap - 4}));
}

bool ObjectiveObject::SetObjective(const std::shared_ptr<Objective>& objective, Button::Action onClaimed) {
    SetGemReward(objective->GetReward());
    return Fill(objective, /*isSponsor=*/false, std::move(onClaimed));
}

// Sponsors pay money, so the reward has another term and format than gems. No action is passed on,
// so a claim changes just this row.
bool ObjectiveObject::SetSponsorObjective(const std::shared_ptr<Objective>& objective) {
    _objectiveReward->SetText(Localization::Translate(
        "objective_currency_reward_label", {{"REWARD_CURRENCY_VALUE", FormatMoney(objective->GetReward())}}));
    return Fill(objective, /*isSponsor=*/true, {});
}

// The index must lie within the current challenges. The listener keeps the index and looks the
// system up again when the button is pressed, so no reference to the challenge is held.
void ObjectiveObject::SetChallenge(int index) {
    const LiveChallengeSystem& system = *LiveChallengeSystem::Instance;
    const LiveChallenge& challenge = system.GetCurrentChallenges()[index];
    SetGemReward(challenge.GetRewardAmount());
    _progress.Show(GetChallengeTitle(challenge), std::min(system.GetProgress(challenge), challenge.GetAmount()),
                   challenge.GetAmount(), challenge.GetChallengeType() == ChallengeType::MoneyEarned);
    SetButton(fmt::format("claim_challenge_{}", index), "objective_claim_label", system.CheckIfComplete(challenge),
              challenge.GetClaimedStatus());
    _claimButton->SetListener([index] { LiveChallengeSystem::Instance->Claim(index); });
}

// Shared by catalogue and sponsor objectives; isSponsor picks the button's name, its caption and
// the currency that Claim pays in.
bool ObjectiveObject::Fill(const std::shared_ptr<Objective>& objective, bool isSponsor, Button::Action onClaimed) {
    const ObjectiveType type = objective->GetObjectiveType();
    // A type value without a name has no title to look up, so the row stops here and reports
    // nothing to claim.
    if (NameOf(type).empty()) return false;
    const int target = objective->GetAmount();
    const int progress = ObjectiveManager::GetObjectiveProgress(*objective);
    // Progress is capped for display, so 12 towards 10 reads as 10 / 10, while the button below is
    // judged by the uncapped number.
    _progress.Show(GetObjectiveTitle(type, target), std::min(progress, target), target, IsMoney(type));

    // Generated sponsor objectives all carry kNoID, so their buttons are named after the kind,
    // which differs from deal to deal. Catalogue objectives can share a kind and are named by id.
    SetButton(isSponsor ? fmt::format("claim_{}", NameOf(type)) : fmt::format("claim_{}", objective->GetObjectiveID()),
              isSponsor ? "objective_claim_bonus_label" : "objective_claim_label", progress >= target,
              objective->IsClaimed());
    // The listener owns a share of the objective, so it stays alive even if the list it came from
    // is replaced. The action has to run last: ClosestObjectives uses it to clear and refill its
    // rows, this one included, so nothing may touch the row afterwards.
    _claimButton->SetListener([this, objective, isSponsor, onClaimed = std::move(onClaimed)] {
        if (!ObjectiveManager::Claim(*objective, isSponsor)) return;
        SetClaimedStatus();
        if (onClaimed) onClaimed();
    });
    return ObjectiveManager::IsClaimable(objective);
}

// The claimed state is applied last because it overrides the caption and the interactable flag set
// before it. A claimed button keeps the positive colour even if progress has since dropped below
// the target.
void ObjectiveObject::SetButton(std::string name, const char* claimTerm, bool complete, bool claimed) {
    _claimButton->GetNode().SetName(std::move(name));
    _claimButton->SetCaption(Term(claimTerm));
    _claimButton->SetInteractable(complete);
    _claimButton->SetGround(complete || claimed ? Colors::PositiveEffectColor : Colors::NeutralEffectColor);
    if (claimed) SetClaimedStatus();
}

void ObjectiveObject::SetGemReward(int gems) {
    _objectiveReward->SetText(
        Localization::Translate("objective_reward_label", {{"REWARD_GEM_VALUE", FormatCount(gems)}}));
}

void ObjectiveObject::SetClaimedStatus() {
    _claimButton->SetInteractable(false);
    _claimButton->SetCaption(Term("objective_claimed_label"));
}

TransferObjective::TransferObjective(Node& node) : Component(node) {
    Mount(node, _progress.Build());
}

// The result depends on progress alone; the remaining weeks appear only in the title.
bool TransferObjective::SetObjective(const Objective& objective, int weeksRemaining) {
    const int progress = ObjectiveManager::GetObjectiveProgress(objective);
    if (const char* term = GetTransferTerm(objective.GetObjectiveType())) {
        // Wanting 10 with 4 done leaves 6. More than wanted counts as 0 missing, and 1500 missing
        // is shown as 999.
        const int missing = Clamp(SaturatingAdd(objective.GetAmount(), -progress), 0, kMostMissing);
        const std::string title = Localization::Translate(
            term, {{"OBJECTIVE_AMOUNT", FormatCount(missing)}, {"WEEKS_REMAINING", FormatCount(weeksRemaining)}});
        _progress.Show(title, progress, objective.GetAmount(), /*isMoney=*/false);
    }
    return progress >= objective.GetAmount();
}

}  // namespace pitchmoor
