/*
 * Fills the lists of catalogue, sponsor and nearest objectives, clearing the rows and adding them
 * anew each time. SortedBy orders the first and last of these by a key that each view supplies. A
 * claim reports back through the action given to its row: the catalogue view only refreshes its
 * claim-all button, so rows keep their places, while the nearest list is rebuilt to let another
 * objective move up.
 */
#include "progression/objectives/objective_screens.h"

#include <algorithm>
#include <tuple>

#include "progression/objectives/sponsors.h"
#include "shell/kit/page.h"

namespace pitchmoor {
namespace {

/// Works each key out once, since progress is not cheap.
template <class KeyOf>
ObjectiveList SortedBy(const ObjectiveList& objectives, KeyOf keyOf) {
    // The index leads back to the objective after sorting and settles equal keys, so ties keep the
    // order of the list passed in.
    std::vector<std::pair<decltype(keyOf(Objective())), std::size_t>> keys;
    for (const auto& objective : objectives) keys.emplace_back(keyOf(*objective), keys.size());
    std::ranges::sort(keys);

    ObjectiveList sorted;
    for (const auto& [key, index] : keys) sorted.push_back(objectives[index]);
    return sorted;
}

}  // namespace

ObjectivesView::ObjectivesView(Node& root) : Component(root) {
    Page(root, Term("hub_objectives"), _rows.In(List()),
         Footer(PrimaryButton("claim_all", Term("objective_claim_all"))
                    .OnClick([this] { ClaimAllObjectives(); })
                    .Ref(_claimAllButton)));
}

void ObjectivesView::SetData(const ScreenData&) {
    // False sorts before true, so unclaimed comes before claimed and, within each, reached before
    // unreached. After that the order of the enum decides, then the smaller amount: 10 goals stand
    // above 50.
    const auto order = [](const Objective& objective) {
        return std::tuple(objective.IsClaimed(), !ObjectiveManager::CheckObjective(objective),
                          objective.GetObjectiveType(), objective.GetAmount());
    };
    _rows.Clear();
    for (const auto& objective : SortedBy(ObjectiveManager::Instance->GetObjectives(), order)) {
        _rows.Add().SetObjective(objective, [this] { RefreshClaimAllButton(); });
    }
    RefreshClaimAllButton();
}

void ObjectivesView::ClaimAllObjectives() {
    ObjectiveManager::Instance->ClaimAll();
    // Claiming changes the order and can complete objectives that count claims, so the rows are
    // filled again.
    SetData({});
}

void ObjectivesView::RefreshClaimAllButton() {
    _claimAllButton->SetInteractable(ObjectiveManager::Instance->HasClaimable());
}

SponsorView::SponsorView(Node& root) : Component(root) {
    Page(root, Term("hub_sponsors"),
         HeroCard(Row(Emblem("handshake"), Label(Term("sponsor_hint"), Theme::kSmall).Grow()).Gap(Theme::kGap)),
         _sponsors.In(List()));
}

void SponsorView::SetData(const ScreenData&) {
    Sponsors& sponsors = *Sponsors::Instance;
    // New objectives are drawn only when there are none, so opening the screen again does not
    // reroll them. Without a player the list stays empty.
    if (sponsors.GetCurrentObjectives().empty()) sponsors.GenerateNewSponsorObjectives();
    _sponsors.Clear();
    for (const auto& objective : sponsors.GetCurrentObjectives()) _sponsors.Add().SetSponsorObjective(objective);
}

ClosestObjectives::ClosestObjectives(Node& node) : Component(node) {
    Mount(node, _rows.In(List()));
}

void ClosestObjectives::SetClosestObjectives() {
    constexpr std::size_t kShown = 2;
    _rows.Clear();
    if (!ObjectiveManager::Instance) return;

    // A copy of the list, so the erasing below leaves the manager's own intact. The objectives are
    // still shared, so a claim made here counts there.
    ObjectiveList open = ObjectiveManager::Instance->GetObjectives();
    std::erase_if(open, [](const auto& objective) {
        return objective->IsClaimed() || !IsAchievableInMatch(objective->GetObjectiveType());
    });
    // Reached objectives come first, then the largest share done, then the fewest missing. 8 of 10
    // gives -0.8 and beats 1 of 2 at -0.5; 40 of 50 has the same share as 8 of 10 but follows it,
    // with 10 missing against 2. A target of 0 is divided as 1.
    const auto nearness = [](const Objective& objective) {
        const int progress = ObjectiveManager::GetObjectiveProgress(objective);
        const int target = objective.GetAmount();
        return std::tuple(progress < target, -static_cast<float>(progress) / static_cast<float>(std::max(target, 1)),
                          std::max(SaturatingAdd(target, -progress), 0));
    };
    for (const auto& objective : SortedBy(open, nearness)) {
        if (_rows.size() < kShown) _rows.Add().SetObjective(objective, [this] { SetClosestObjectives(); });
    }
}

// Relies on the order of ObjectiveType: a kind inserted inside one of these ranges counts as
// achievable in a match.
bool ClosestObjectives::IsAchievableInMatch(ObjectiveType type) {
    using enum ObjectiveType;
    return type <= Assists || (type >= Trophies && type <= InternationalTrophies) ||
           (type >= SeasonGames && type <= NT_Assists);
}

}  // namespace pitchmoor
