/*
 * Runs the choice of a playing style and of a starting rating that may cost gems. Each rating
 * change goes through SetRating, which clamps it into Flow and redraws the price, the continue
 * caption and the role expected at the chosen club. Gems move only in TryContinue, which charges
 * the difference between the price and _gemsPaid, and in Refund, which returns that sum.
 */
#include "ui/creation/style_step.h"

#include <fmt/core.h>

#include "career/game_manager.h"
#include "career/misc_settings.h"
#include "engine/text/formats.h"
#include "engine/text/localization.h"
#include "ui/creation/club_proposals.h"
#include "ui/creation/gem_purchase.h"
#include "ui/creation/player_style_choice_view.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr int kFreeRating = CreatePlayerFlow::DefaultStartingRating;
constexpr int kMaxRating = 99;

// Compares the rating with the club's own to name a squad role; without a club the text is empty.
std::string ProjectRole(const ClubDefinitionSO* club, int rating) {
    if (!club) return {};
    return Localization::Translate(
        "createplayer_expected_role",
        {{"CLUB", club->GetClubName()}, {"ROLE", GetSquadRoleName(GetSquadRole(rating, club->GetRating()))}});
}

}  // namespace

CreatePlayerStyleStep::CreatePlayerStyleStep(Node& node, CreatePlayerFlow& flow) : CreatePlayerFlowStep(node, flow) {
    Mount(node, Column(Intro(Term("createplayer_style_title"), Term("createplayer_style_hint")), BuildChoices(),
                       BuildRatingCard(), Embed<CreatePlayerGemPurchase>().Overlay().Ref(_notEnoughGemsPrompt))
                    .Gap(kGap));
}

void CreatePlayerStyleStep::Initialize() {
    _gemsPaid = 0;
    Select(nullptr);
}

void CreatePlayerStyleStep::EnterStep() {
    CreatePlayerFlowStep::EnterStep();
    // The projected role depends on Flow.StartingClub, so it is worked out anew at each entry.
    RefreshRating();
}

bool CreatePlayerStyleStep::TryContinue() {
    // Only the difference is charged, so continuing twice at the same rating does not cost twice.
    // At 10 gems a point, five points above the free rating cost 50; with 30 paid, 20 are owed.
    const int owed = GetGemCost() - _gemsPaid;
    if (owed <= 0) return true;

    Balance& wallet = GameManager::Instance->GetBalance();
    const int gems = wallet.GetBalance(BalanceType::Gem);
    if (gems >= owed) {
        // A refused purchase keeps the user on this step and leaves _gemsPaid as it was.
        if (!wallet.MakeGemPurchase(owed)) return false;
        _gemsPaid += owed;
        return true;
    }

    // What was already paid counts towards the rating within reach. At 10 gems a point, with 10
    // paid, 35 in the wallet and six points wanted, 50 are owed and 15 are lacking; 45 / 10 gives
    // four points. Those cost 40, of which 30 are still owed, and the wallet covers them.
    const int affordable =
        Clamp(kFreeRating + (gems + _gemsPaid) / GetGemCostPerRating(), kFreeRating, Flow.StartingRating);
    _notEnoughGemsPrompt->Show(owed - gems, Flow.StartingRating, [this, affordable] { SetRating(affordable); });
    return false;
}

void CreatePlayerStyleStep::Refund() {
    // The sum is set to zero as it is handed over, so a second call returns nothing.
    if (_gemsPaid > 0) GameManager::Instance->GetBalance().RefundGemPurchase(std::exchange(_gemsPaid, 0));
}

void CreatePlayerStyleStep::SetRating(int rating) {
    Flow.StartingRating = Clamp(rating, kFreeRating, kMaxRating);
    RefreshRating();
}

int CreatePlayerStyleStep::GetGemCost() const {
    return GetGemCostPerRating() * (Flow.StartingRating - kFreeRating);
}

int CreatePlayerStyleStep::GetGemCostPerRating() {
    // At least 1, because TryContinue divides by it.
    return std::max(MiscSettings::Instance->CreatePlayerGemCostPerRating, 1);
}

Element CreatePlayerStyleStep::BuildChoices() {
    Element grid = Grid(2).Gap(kSmallGap);
    for (const PlayerStyleDefinitionSO& definition : PlayerStyleDefinitionSO::LoadAll()) {
        Element card = Embed<PlayerStyleChoiceView>(definition).Ref(_choices.emplace_back());
        // The handler holds its own copy of the card's pointer, so it does not depend on where
        // _choices keeps its elements as it grows.
        grid.Append(std::move(card).OnClick([this, choice = _choices.back()] { Select(choice); }));
    }
    return grid;
}

Element CreatePlayerStyleStep::BuildRatingCard() {
    return Card(Label(Term("createplayer_rating"), kLabel),
                Line(IconButton("rating_down", "remove").OnClick([this] { DecreaseRating(); }).Ref(_ratingDownButton),
                     Badge(_currentRating),
                     IconButton("rating_up", "add").OnClick([this] { IncreaseRating(); }).Ref(_ratingUpButton),
                     IconButton("rating_reset", "restart_alt", ButtonLook::Quiet)
                         .OnClick([this] { ResetRating(); })
                         .Ref(_resetButton),
                     Label(_gemCostText, kStrong.RightAligned().Lines(2)).Grow()),
                Label(_projectedRoleAtClubText, kSmall.Lines(2)));
}

void CreatePlayerStyleStep::Select(const PlayerStyleChoiceView* choice) {
    _selectedChoice = choice;
    if (choice) Flow.PlayerStyle = choice->GetPlayerStyle();
    for (PlayerStyleChoiceView* each : _choices) each->SetSelected(each == choice);
    NotifyChanged();
}

void CreatePlayerStyleStep::RefreshRating() {
    const int rating = Flow.StartingRating;
    _currentRating->SetRating(rating);
    _ratingDownButton->SetInteractable(rating > kFreeRating);
    _ratingUpButton->SetInteractable(rating < kMaxRating);
    _resetButton->SetShown(rating != kFreeRating);

    const int cost = GetGemCost();
    const std::string caption = Localization::Translate("Continue");
    _gemCostText->SetText(fmt::format("{}:\n{} <sprite name=gem>",
                                      Localization::Translate("createplayer_gemcost_label"), FormatCount(cost)));
    // The caption names the full price of the rating, not what is still owed after an earlier
    // payment.
    Flow.SetContinueCaption(
        cost > 0 ? Localization::Translate("createplayer_continue_for",
                                           {{"CAPTION", caption}, {"COST", FormatCount(cost) + " <sprite name=gem>"}})
                 : caption);
    _projectedRoleAtClubText->SetPlainText(ProjectRole(Flow.StartingClub, rating));
}

}  // namespace pitchmoor
