#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/offers/offer_enums.h"

namespace pitchmoor {

/// Who may see an offer. Bounds are inclusive and a negative one is no bound; an empty list allows any value.
struct OfferPopupPlayerConditions {
    static constexpr int kNoBound = -1;

    int minDaysSinceInstall = kNoBound;
    int maxDaysSinceInstall = kNoBound;
    int minSessions = kNoBound;
    int maxSessions = kNoBound;
    int minMatchesPlayed = kNoBound;
    int maxMatchesPlayed = kNoBound;
    double minTotalPlaytimeMinutes = kNoBound;
    double maxTotalPlaytimeMinutes = kNoBound;
    int minDaysSinceLastSession = kNoBound;
    int maxDaysSinceLastSession = kNoBound;
    OfferPurchaserState purchaserState = OfferPurchaserState::Any;
    int minDaysSinceLastPurchase = kNoBound;
    int maxDaysSinceLastPurchase = kNoBound;
    double minLifetimeSpend = kNoBound;
    double maxLifetimeSpend = kNoBound;
    OfferSpendTier requiredSpendTier = OfferSpendTier::Any;
    OfferStarterPackState starterPackState = OfferStarterPackState::Any;
    int minGems = kNoBound;
    int maxGems = kNoBound;
    bool requireLowOnGems = false;
    std::vector<std::string> platforms;
    std::vector<std::string> countries;
    std::vector<std::string> locales;
    std::vector<std::string> appVersions;
    OfferAttribution attribution = OfferAttribution::Any;
    bool excludeTutorial = true;
    bool excludeRefundOrChargeback = true;
    /// 0 or less for no exclusion.
    int excludeSameItemPurchaseHours = 24;

    template <class Archive>
    void Fields(Archive& field) {
        field("minDaysSinceInstall", minDaysSinceInstall);
        field("maxDaysSinceInstall", maxDaysSinceInstall);
        field("minSessions", minSessions);
        field("maxSessions", maxSessions);
        field("minMatchesPlayed", minMatchesPlayed);
        field("maxMatchesPlayed", maxMatchesPlayed);
        field("minTotalPlaytimeMinutes", minTotalPlaytimeMinutes);
        field("maxTotalPlaytimeMinutes", maxTotalPlaytimeMinutes);
        field("minDaysSinceLastSession", minDaysSinceLastSession);
        field("maxDaysSinceLastSession", maxDaysSinceLastSession);
        field("purchaserState", purchaserState);
        field("minDaysSinceLastPurchase", minDaysSinceLastPurchase);
        field("maxDaysSinceLastPurchase", maxDaysSinceLastPurchase);
        field("minLifetimeSpend", minLifetimeSpend);
        field("maxLifetimeSpend", maxLifetimeSpend);
        field("requiredSpendTier", requiredSpendTier);
        field("starterPackState", starterPackState);
        field("minGems", minGems);
        field("maxGems", maxGems);
        field("requireLowOnGems", requireLowOnGems);
        field("platforms", platforms);
        field("countries", countries);
        field("locales", locales);
        field("appVersions", appVersions);
        field("attribution", attribution);
        field("excludeTutorial", excludeTutorial);
        field("excludeRefundOrChargeback", excludeRefundOrChargeback);
        field("excludeSameItemPurchaseHours", excludeSameItemPurchaseHours);
    }
};

/// On which occasion an offer is shown, and between which Unix times; 0 leaves an end open.
struct OfferPopupTiming {
    OfferPopupTrigger trigger = OfferPopupTrigger::AppOpen;
    std::optional<std::string> eventName;
    std::int64_t startUtc = 0;
    std::int64_t endUtc = 0;
    OfferTimezoneBehavior timezoneBehavior = OfferTimezoneBehavior::AbsoluteUtc;
    bool blockMidMatch = true;
    bool blockDuringTutorial = true;
    bool blockFirstSession = true;

    template <class Archive>
    void Fields(Archive& field) {
        field("trigger", trigger);
        field("eventName", eventName);
        field("startUtc", startUtc);
        field("endUtc", endUtc);
        field("timezoneBehavior", timezoneBehavior);
        field("blockMidMatch", blockMidMatch);
        field("blockDuringTutorial", blockDuringTutorial);
        field("blockFirstSession", blockFirstSession);
    }
};

/// How often an offer is shown. A negative maximum is no limit.
struct OfferPopupCaps {
    int maxShowsEver = 1;
    int maxShowsPerDay = 1;
    int cooldownMinutes = 0;
    int maybeLaterCooldownMinutes = 1440;
    /// 0 or less for never.
    int dismissalsToRetire = 3;
    /// How long the pop-up must stay open before a show or a dismissal counts.
    double dwellThresholdSeconds = 1.5;

    template <class Archive>
    void Fields(Archive& field) {
        field("maxShowsEver", maxShowsEver);
        field("maxShowsPerDay", maxShowsPerDay);
        field("cooldownMinutes", cooldownMinutes);
        field("maybeLaterCooldownMinutes", maybeLaterCooldownMinutes);
        field("dismissalsToRetire", dismissalsToRetire);
        field("dwellThresholdSeconds", dwellThresholdSeconds);
    }
};

/// What is offered, and in which words. A literal text serves when its term gives nothing.
struct OfferPopupContent {
    std::string itemId;
    /// The item is chosen when the offer is made, to cover a gem shortfall.
    bool autoSelectGemPackage = false;
    OfferPopupTemplate viewTemplate = OfferPopupTemplate::Auto;
    std::string placement = "offer_popup";
    std::string titleTermKey;
    std::string discountTermKey;
    std::string normalWorthTermKey;
    std::string youSaveTermKey;
    std::string buyTermKey;
    std::string maybeLaterTermKey;
    std::string discountText;
    std::string normalWorthText;
    std::string youSaveText;
    double discountPercent = 0;

    template <class Archive>
    void Fields(Archive& field) {
        field("itemId", itemId);
        field("autoSelectGemPackage", autoSelectGemPackage);
        field("template", viewTemplate);
        field("placement", placement);
        field("titleTermKey", titleTermKey);
        field("discountTermKey", discountTermKey);
        field("normalWorthTermKey", normalWorthTermKey);
        field("youSaveTermKey", youSaveTermKey);
        field("buyTermKey", buyTermKey);
        field("maybeLaterTermKey", maybeLaterTermKey);
        field("discountText", discountText);
        field("normalWorthText", normalWorthText);
        field("youSaveText", youSaveText);
        field("discountPercent", discountPercent);
    }
};

/// One offer pop-up: what, for whom, when and how often.
struct OfferPopupRule {
    std::string id;
    int version = 1;
    bool enabled = false;
    bool killSwitch = false;
    int priority = 0;
    /// Ranks the rule before all those without it, whatever their priority.
    bool starterPackPrecedence = false;
    std::optional<std::string> experimentGroup;
    /// Only the document's fallback takes effect.
    std::string fallbackRuleId;
    OfferPopupPlayerConditions player;
    OfferPopupTiming timing;
    OfferPopupCaps caps;
    OfferPopupContent content;

    template <class Archive>
    void Fields(Archive& field) {
        field("id", id);
        field("version", version);
        field("enabled", enabled);
        field("killSwitch", killSwitch);
        field("priority", priority);
        field("starterPackPrecedence", starterPackPrecedence);
        field("experimentGroup", experimentGroup);
        field("fallbackRuleId", fallbackRuleId);
        field("player", player);
        field("timing", timing);
        field("caps", caps);
        field("content", content);
    }
};

/// All offer rules. They are shared, because an open pop-up or a purchase may hold on to one.
struct OfferPopupRuleDocument {
    int version = 1;
    bool enabled = true;
    bool killSwitch = false;
    /// The group of every rule that names none.
    std::optional<std::string> experimentGroup;
    /// The rule that is offered when none qualifies for a trigger.
    std::string fallbackRuleId;
    std::vector<std::shared_ptr<OfferPopupRule>> rules;

    template <class Archive>
    void Fields(Archive& field) {
        field("version", version);
        field("enabled", enabled);
        field("killSwitch", killSwitch);
        field("experimentGroup", experimentGroup);
        field("fallbackRuleId", fallbackRuleId);
        field("rules", rules);
    }
};

}  // namespace pitchmoor
