/*
 * Decides which offer rules fit the player and the trigger at this moment. Each rule is first
 * prepared, which may choose a gem item for it, and then has to pass all the eligibility checks.
 * FindCandidates does this for the whole document and leaves the ranking to its caller through
 * RanksBefore, while FindFallback tests one named rule without regard to its trigger. The document
 * itself is not changed, since preparation works on copies.
 */
#include "economy/offers/offer_selector.h"

#include <algorithm>

#include "economy/adverts/admob_ad_manager.h"
#include "economy/offers/offer_counters.h"
#include "engine/core/clock.h"
#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

bool IsGemPack(const StoreItemDefinition& item) {
    return item.Identity().Kind == StoreItemKind::GemPack;
}

// The start is included and the end is not: with 100 to 200, the times 100 and 199 pass and 200
// fails. A bound of 0 or less is open. A rule with another timezone behaviour does not pass at
// all.
bool WithinUtcWindow(const OfferPopupTiming& timing) {
    const std::int64_t now = Clock::UnixNow();
    return timing.timezoneBehavior == OfferTimezoneBehavior::AbsoluteUtc &&
           (timing.startUtc <= 0 || now >= timing.startUtc) && (timing.endUtc <= 0 || now < timing.endUtc);
}

}  // namespace

bool IsRewardedGemGift(const StoreItemDefinition& item) {
    const StoreFreeGiftSection* gift = item.FreeGift();
    return gift && gift->RequiresRewardedAd && gift->Reward && gift->Reward->AsGems() &&
           gift->Reward->TotalAmount() > 0;
}

std::vector<OfferPopupRule> OfferSelector::FindCandidates() const {
    std::vector<OfferPopupRule> candidates;
    for (const auto& rule : document.rules) {
        std::optional<OfferPopupRule> prepared = PrepareRule(*rule);
        if (prepared && IsEligible(*prepared, /*ignoreTrigger=*/false)) candidates.push_back(std::move(*prepared));
    }
    return candidates;
}

// The trigger is ignored in the eligibility check, but a rule that selects its own gem package
// still needs NotEnoughGems, because PrepareRule insists on it.
std::optional<OfferPopupRule> OfferSelector::FindFallback() const {
    if (IsBlank(document.fallbackRuleId)) return std::nullopt;
    const auto rule = std::ranges::find(document.rules, document.fallbackRuleId, &OfferPopupRule::id);
    if (rule == document.rules.end()) return std::nullopt;
    const std::optional<OfferPopupRule> prepared = PrepareRule(**rule);
    return prepared && IsEligible(*prepared, /*ignoreTrigger=*/true) ? prepared : std::nullopt;
}

// A starter pack rule with priority 1 comes before an ordinary one with priority 10. Otherwise the
// higher priority wins, and the id settles ties so that the result does not depend on the order of
// the rules.
bool OfferSelector::RanksBefore(const OfferPopupRule& a, const OfferPopupRule& b) {
    if (a.starterPackPrecedence != b.starterPackPrecedence) return a.starterPackPrecedence;
    return a.priority != b.priority ? a.priority > b.priority : a.id < b.id;
}

std::optional<OfferPopupRule> OfferSelector::PrepareRule(OfferPopupRule rule) const {
    if (!rule.content.autoSelectGemPackage) return rule;
    if (trigger != OfferPopupTrigger::NotEnoughGems) return std::nullopt;

    // A cost of 120 with 45 gems gives 75. If the gems already cover the cost, the result is
    // raised to 1, so an item without gems cannot qualify. The subtraction is done in 64 bits
    // because it could overflow an int.
    const int shortfall = std::max(1, Saturate(std::int64_t{snapshot.nextDesiredGemCost} - snapshot.gems));
    // A gift for watching an advert is preferred to a paid pack if it covers the whole shortfall.
    const StoreItemDefinition* item = FindAvailableRewardedGemGift(shortfall);
    if (!item) item = FindCheapestSufficientGemPackage(shortfall);
    if (!item) return std::nullopt;
    rule.content.itemId = item->Id();
    rule.content.viewTemplate = OfferPopupTemplate::GemPackage;
    return rule;
}

const StoreItemDefinition* OfferSelector::FindAvailableRewardedGemGift(int shortfall) const {
    // Without a loaded advert the gift could not be claimed, so it is not offered.
    if (!AdmobAdManager::Instance || !AdmobAdManager::Instance->IsRewardedReady()) return nullptr;
    // The first match in catalog order wins, not the smallest gift.
    for (const StoreItemDefinition* item : catalog.Items()) {
        if (IsRewardedGemGift(*item) && item->FreeGift()->Reward->TotalAmount() >= shortfall && IsAvailable(item->Id()))
            return item;
    }
    return nullptr;
}

const StoreItemDefinition* OfferSelector::FindCheapestSufficientGemPackage(int shortfall) const {
    StoreItems packs = catalog.Items();
    std::erase_if(packs, [&](const StoreItemDefinition* item) {
        return !IsGemPack(*item) || item->GetGemAmount() < shortfall || !IsAvailable(item->Id());
    });
    // Taking the minimum of an empty range is undefined.
    if (packs.empty()) return nullptr;
    return std::ranges::min(packs, {}, [this](const StoreItemDefinition* pack) {
        // The gem amount is compared first and the price just breaks ties. For a shortfall of 75,
        // packs of 50, 100 and 500 give the 100 one, and of two such packs the cheaper. The view
        // exists, because IsAvailable has kept the pack.
        return std::pair(pack->GetGemAmount(), store.GetItem(pack->Id())->PriceAmount);
    });
}

// Expects a prepared rule, since a blank item id fails. The limits of one counted offer per
// session and per day apply to the fallback too.
bool OfferSelector::IsEligible(const OfferPopupRule& rule, bool ignoreTrigger) const {
    return rule.enabled && !rule.killSwitch && !IsBlank(rule.content.itemId) && MatchesExperiment(rule) &&
           (ignoreTrigger || MatchesTrigger(rule.timing)) && WithinUtcWindow(rule.timing) &&
           PassesBlockedMoments(rule.timing, snapshot) && PassesPlayerConditions(rule.player, snapshot) &&
           OfferCounters::PassesCaps(rule) && !shownThisSession && OfferCounters::GetGlobalShowsToday() == 0 &&
           CanSell(rule);
}

// The rule's own group comes before the document's, and if both are blank everyone matches. Case
// is ignored, so B matches b.
bool OfferSelector::MatchesExperiment(const OfferPopupRule& rule) const {
    std::string group = rule.experimentGroup.value_or("");
    if (IsBlank(group)) group = document.experimentGroup.value_or("");
    return IsBlank(group) || EqualsIgnoreCase(group, OfferCounters::GetExperimentGroup());
}

bool OfferSelector::MatchesTrigger(const OfferPopupTiming& timing) const {
    if (timing.trigger != trigger) return false;
    // A custom event needs a name on both sides; if either is absent, the rule does not match.
    return trigger != OfferPopupTrigger::CustomEvent ||
           (timing.eventName && eventName && EqualsIgnoreCase(*timing.eventName, *eventName));
}

bool OfferSelector::CanSell(const OfferPopupRule& rule) const {
    const StoreItemDefinition* item = catalog.TryGetItem(rule.content.itemId);
    if (!item) return false;
    // Gem packs and advert gifts may be offered again after a purchase, other items may not. The
    // check for a recent purchase applies to both kinds.
    const bool repeatable = IsGemPack(*item) || IsRewardedGemGift(*item);
    return (repeatable || !OfferCounters::WasPurchased(item->Id())) &&
           !OfferCounters::PurchasedSameItemRecently(rule) && IsAvailable(item->Id());
}

bool OfferSelector::IsAvailable(const std::string& itemId) const {
    const std::optional<StoreItemView> view = store.GetItem(itemId);
    return view && view->State == StoreItemState::Available;
}

}  // namespace pitchmoor
