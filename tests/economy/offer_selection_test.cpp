/*
 * Checks which offer rules are put before a player, in what order, and what is remembered about
 * the player between sessions. Tests fill a document of rules and a player snapshot, from which a
 * selector is built for every question, while shows, dismissals and purchases are recorded in
 * counters that the selector takes into account. The clock is skipped forward to test waiting
 * times, and a relaunch on the same data begins another session.
 */
#include "economy/economy_fixture.h"
#include "economy/offers/offer_counters.h"
#include "economy/offers/offer_popup_system.h"
#include "economy/offers/offer_selector.h"
#include "engine/core/clock.h"
#include "engine/io/json_fields.h"
#include "engine/io/preferences.h"

namespace pitchmoor {
namespace {

using namespace std::chrono_literals;

class OfferSelectionTest : public EconomyTest {
protected:
    // The selector needs the store's catalogue and service, which exist once the game has been
    // launched.
    OfferSelectionTest() { Launch(); }

    /// An enabled rule that sells a pack when the app opens, with these members changed.
    OfferPopupRule& AddRule(const std::string& id, std::string_view changes = "{}") {
        // Each rule has its own allocation, so the returned reference survives further additions,
        // but not clearing the list.
        OfferPopupRule& rule = *document.rules.emplace_back(std::make_shared<OfferPopupRule>());
        rule = {.id = id, .enabled = true, .content = {.itemId = "gems_80"}};
        // The JSON is read over the defaults set above, so a case needs to name just the members
        // it changes.
        ReadJson(ParseJson(changes, id), rule, id);
        return rule;
    }
    // Built anew for each question, so changes to the document or the player count at once.
    OfferSelector Selector() const {
        return {document, *IAPManager::Instance->GetCatalog(), Store(), player, OfferPopupTrigger::AppOpen, {}, false};
    }
    bool IsOffered() const { return !Selector().FindCandidates().empty(); }
    static OfferPopupSystem& BeginSession() {
        return Scene::Root().AddChild().Add<OfferPopupSystem>(OfferPopupSystem::Settings{});
    }

    OfferPopupRuleDocument document;
    OfferPopupPlayerSnapshot player{.matchesPlayed = 3, .spendTier = OfferSpendTier::High, .country = "nl"};
};

// The edges are deliberate. A start time of now admits the rule and an end time of now bars it;
// match limits include their own value; groups and countries ignore case. An item just bought is
// barred by default. Zero hours lifts that for gems_250, but not for captains_bundle.
TEST_F(OfferSelectionTest, EachConditionAdmitsOrBarsTheRule) {
    OfferCounters::SetExperimentGroup("B");
    OfferCounters::RecordPurchase("captains_bundle", 1);
    OfferCounters::RecordPurchase("gems_250", 1);
    const std::pair<std::string, bool> cases[] = {
        {"{}", true},
        {R"({"killSwitch": true})", false},
        {R"({"experimentGroup": "b"})", true},
        {R"({"experimentGroup": "a"})", false},
        {R"({"timing": {"trigger": 1}})", false},
        {fmt::format(R"({{"timing": {{"startUtc": {}}}}})", Clock::UnixNow()), true},
        {fmt::format(R"({{"timing": {{"endUtc": {}}}}})", Clock::UnixNow()), false},
        {R"({"player": {"minMatchesPlayed": 3, "maxMatchesPlayed": 3, "countries": ["NL"]}})", true},
        {R"({"player": {"minMatchesPlayed": 4}})", false},
        {R"({"player": {"countries": ["BE"]}})", false},
        {R"({"player": {"requiredSpendTier": 2}})", false},
        {R"({"content": {"itemId": "gems_250"}})", false},
        {R"({"content": {"itemId": "gems_250"}, "player": {"excludeSameItemPurchaseHours": 0}})", true},
        {R"({"content": {"itemId": "captains_bundle"}, "player": {"excludeSameItemPurchaseHours": 0}})", false},
        {R"({"content": {"itemId": "unknown"}})", false},
        {R"({"content": {"autoSelectGemPackage": true}})", false},
    };
    for (const auto& [changes, offered] : cases) {
        // Leaves each case alone in the document, so that a rule from the case before cannot
        // answer for it.
        document.rules.clear();
        AddRule("rule", changes);
        EXPECT_EQ(IsOffered(), offered) << changes;
    }
}

// The starter rule comes first although high has priority 100. B before a fits a comparison by
// character code, 66 against 97, not the alphabet or the order of adding. The fallback waits for
// another trigger, so it is no candidate, yet FindFallback returns it, except in a player's first
// session.
TEST_F(OfferSelectionTest, PrecedenceOutranksPriorityAndTheFallbackIgnoresItsTrigger) {
    AddRule("a");
    AddRule("B");
    AddRule("high", R"({"priority": 100})");
    AddRule("starter", R"({"starterPackPrecedence": true})");
    document.fallbackRuleId = AddRule("fallback", R"({"timing": {"trigger": 5}})").id;

    std::vector<OfferPopupRule> candidates = Selector().FindCandidates();
    std::ranges::sort(candidates, OfferSelector::RanksBefore);
    std::string order;
    for (const OfferPopupRule& rule : candidates) order += rule.id + ' ';
    EXPECT_EQ(order, "starter high B a ");
    EXPECT_TRUE(Selector().FindFallback());
    player.firstSession = true;
    EXPECT_FALSE(Selector().FindFallback());
}

TEST_F(OfferSelectionTest, AShowBlocksTheDayAndDismissalsRestAndThenRetireTheRule) {
    const OfferPopupRule& rule =
        AddRule("rule", R"({"caps": {"maxShowsEver": -1, "maxShowsPerDay": 3, "dismissalsToRetire": 2}})");
    // One show is enough to bar the rule until 24 hours have passed, although its own cap allows
    // three a day. The -1 for shows ever does not bar it.
    OfferCounters::RecordShow(rule);
    EXPECT_FALSE(IsOffered());
    Clock::Skip(24h);
    EXPECT_TRUE(IsOffered());

    // A dismissal rests the rule for 24 hours: it is still barred after 23 and back one hour
    // later. The second reaches dismissalsToRetire, after which no wait brings it back.
    OfferCounters::RecordDismissal(rule);
    Clock::Skip(23h);
    EXPECT_FALSE(IsOffered());
    Clock::Skip(1h);
    EXPECT_TRUE(IsOffered());
    OfferCounters::RecordDismissal(rule);
    Clock::Skip(1000h);
    EXPECT_FALSE(IsOffered());
}

TEST_F(OfferSelectionTest, TheSnapshotNeedsNoCareerAndCarriesOverSessions) {
    EXPECT_TRUE(BeginSession().CaptureSnapshot().firstSession);
    // Six seconds of play, the 0.1 minutes expected below.
    Step(6 * Time::kStepsPerSecond);
    Store().TryBuy("gems_2400", "store");
    Settle();
    sheet->Buy();
    Settle();
    // Not a known attribution, so the next snapshot must turn it into Unknown.
    Preferences::SetInt("offer_popup_attribution", 7);

    Launch();
    // Days are counted whole: 49 hours make 2.
    Clock::Skip(49h);
    const OfferPopupPlayerSnapshot later = BeginSession().CaptureSnapshot();
    EXPECT_EQ(later.sessionCount, 2);
    EXPECT_EQ(later.daysSinceInstall, 2);
    EXPECT_EQ(later.daysSinceLastSession, 2);
    EXPECT_NEAR(later.totalPlaytimeMinutes, 0.1, 0.01);
    EXPECT_EQ(later.matchesPlayed, 0);
    EXPECT_EQ(later.gems, 2450);
    EXPECT_EQ(later.purchaserState, OfferPurchaserState::PurchasedOnce);
    EXPECT_EQ(later.spendTier, OfferSpendTier::Mid);
    EXPECT_EQ(later.attribution, OfferAttribution::Unknown);
}

}  // namespace
}  // namespace pitchmoor
