/*
 * Tests a player snapshot against what an offer rule asks for. The player conditions are split
 * into activity, spending and device, each a chain of small matchers in which one failure refuses
 * the rule. The blocked moments are a separate test that looks only at what the player is doing
 * now. Nothing here changes or keeps state, so the two tests can be called in either order.
 */
#include "economy/offers/offer_snapshot.h"

#include <algorithm>

#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

// A negative bound means no bound, and both ends are inclusive. With minimum 3 and maximum -1, the
// value 3 passes and 2 fails. Zero is a real bound, so a maximum of 0 refuses 1.
bool InRange(double value, double minimum, double maximum) {
    return (minimum < 0 || value >= minimum) && (maximum < 0 || value <= maximum);
}

template <class Enum>
bool IsAnyOr(Enum required, Enum actual) {
    return required == Enum::Any || required == actual;
}

// `NotBought` takes any state but `Bought`, so an `Unseen` pack satisfies it. Other required
// states need an exact match.
bool MatchesStarterPackState(OfferStarterPackState required, OfferStarterPackState actual) {
    return IsAnyOr(required, actual) ||
           (required == OfferStarterPackState::NotBought && actual != OfferStarterPackState::Bought);
}

// An empty list restricts nothing. Otherwise one entry must equal the whole value, whatever its
// case.
bool MatchesList(const std::vector<std::string>& expected, const std::string& actual) {
    return expected.empty() ||
           std::ranges::any_of(expected, [&](const std::string& entry) { return EqualsIgnoreCase(entry, actual); });
}

bool PassesActivity(const OfferPopupPlayerConditions& wanted, const OfferPopupPlayerSnapshot& player) {
    return InRange(player.daysSinceInstall, wanted.minDaysSinceInstall, wanted.maxDaysSinceInstall) &&
           InRange(player.sessionCount, wanted.minSessions, wanted.maxSessions) &&
           InRange(player.matchesPlayed, wanted.minMatchesPlayed, wanted.maxMatchesPlayed) &&
           InRange(player.totalPlaytimeMinutes, wanted.minTotalPlaytimeMinutes, wanted.maxTotalPlaytimeMinutes) &&
           InRange(player.daysSinceLastSession, wanted.minDaysSinceLastSession, wanted.maxDaysSinceLastSession);
}

// A player who never bought carries the largest day count, so he passes a minimum of 30 days since
// the last purchase and fails a maximum of 30.
bool PassesSpending(const OfferPopupPlayerConditions& wanted, const OfferPopupPlayerSnapshot& player) {
    return IsAnyOr(wanted.purchaserState, player.purchaserState) &&
           InRange(player.daysSinceLastPurchase, wanted.minDaysSinceLastPurchase, wanted.maxDaysSinceLastPurchase) &&
           InRange(player.lifetimeSpend, wanted.minLifetimeSpend, wanted.maxLifetimeSpend) &&
           IsAnyOr(wanted.requiredSpendTier, player.spendTier) &&
           MatchesStarterPackState(wanted.starterPackState, player.starterPackState) &&
           InRange(player.gems, wanted.minGems, wanted.maxGems) && (!wanted.requireLowOnGems || player.lowOnGems);
}

bool PassesDevice(const OfferPopupPlayerConditions& wanted, const OfferPopupPlayerSnapshot& player) {
    return MatchesList(wanted.platforms, player.platform) && MatchesList(wanted.countries, player.country) &&
           MatchesList(wanted.locales, player.locale) && MatchesList(wanted.appVersions, player.appVersion) &&
           IsAnyOr(wanted.attribution, player.attribution);
}

}  // namespace

bool PassesPlayerConditions(const OfferPopupPlayerConditions& wanted, const OfferPopupPlayerSnapshot& player) {
    return PassesActivity(wanted, player) && PassesSpending(wanted, player) && PassesDevice(wanted, player) &&
           !(wanted.excludeTutorial && player.tutorialActive) &&
           !(wanted.excludeRefundOrChargeback && player.refundOrChargeback);
}

bool PassesBlockedMoments(const OfferPopupTiming& timing, const OfferPopupPlayerSnapshot& player) {
    return !(timing.blockMidMatch && player.midMatch) && !(timing.blockDuringTutorial && player.tutorialActive) &&
           !(timing.blockFirstSession && player.firstSession);
}

}  // namespace pitchmoor
