/*
 * Builds the rule document in layers: the built-in offers come first, then a fetched document, or
 * the fallback text in its place, is merged over them. LoadAsync obtains the text and LoadRules
 * parses and merges it. Failures at either step are logged or absorbed, so the built-in offers
 * remain usable.
 */
#include "economy/offers/offer_rule_book.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/io/json_fields.h"
#include "engine/text/strings.h"
#include "services/remote_document.h"

namespace pitchmoor {
namespace {

using Rules = std::vector<std::shared_ptr<OfferPopupRule>>;

constexpr std::string_view kOffersPath = "store/offers.json";
constexpr std::string_view kDocumentName = "offer rules";

// The match is exact. The pointer stays valid when the vector grows, because the shared pointers
// move and the rules do not.
OfferPopupRule* FindRule(const Rules& rules, const std::string& id) {
    const auto found = std::ranges::find(rules, id, &OfferPopupRule::id);
    return found == rules.end() ? nullptr : found->get();
}

/// A valid rule replaces the one with its id whole. Any other can only switch an existing rule on or off.
void MergeRule(Rules& rules, const OfferPopupRule& remote) {
    OfferPopupRule* held = FindRule(rules, remote.id);
    const bool valid = OfferRuleBook::IsValidRule(remote);
    // Replacing in place keeps the rule's position. If the remote document repeats an id, the
    // later valid entry wins.
    if (valid && held) {
        *held = remote;
    } else if (valid) {
        rules.push_back(std::make_shared<OfferPopupRule>(remote));
    } else if (held) {
        // A remote entry with just an id and enabled set to false lands here and switches the
        // offer off without restating it. An invalid entry with an unknown id is dropped.
        held->enabled = remote.enabled;
        held->killSwitch = remote.killSwitch;
        // Keeps the higher number: held 3 and remote 2 stay 3.
        held->version = std::max(held->version, remote.version);
    }
}

}  // namespace

OfferRuleBook OfferRuleBook::FromAssets() {
    try {
        return LoadAsset<OfferRuleBook>(kOffersPath);
    } catch (const DataError& error) {
        Log::Error("Offers: {}", error.what());
        // An empty book still has the default remote key and fallback text, so remote offers can
        // load.
        return {};
    }
}

Routine OfferRuleBook::LoadAsync() {
    std::string json;
    co_await GetRemoteRulesAsync(json);
    LoadRules(json);
}

Routine OfferRuleBook::GetRemoteRulesAsync(std::string& json) const {
    std::string remote;
    try {
        if (!IsBlank(_remoteConfigKey)) co_await FetchRemoteDocument(_remoteConfigKey, _fallbackRules, remote);
    } catch (const RemoteConfigUnavailable&) {
        // Normal on some devices, and not worth a warning.
    } catch (const std::exception& error) {
        Log::Warning("Offer popup rules could not be fetched; using fallback. {}", error.what());
    }
    // A blank key, a failed fetch and a blank answer all end with the fallback text.
    json = IsBlank(remote) ? _fallbackRules : remote;
}

void OfferRuleBook::LoadRules(std::string_view json) {
    // Done before parsing, so the early return below leaves the built-in offers in place.
    _document = CreateAuthoredRuleDocument();
    std::optional<OfferPopupRuleDocument> remote;
    try {
        if (!IsBlank(json)) ReadJson(ParseJson(json, kDocumentName), remote, kDocumentName);
        if (!remote) throw DataError("Rule document is empty.");
    } catch (const DataError& error) {
        return Log::Warning("Offer popup rules failed to parse; using inspector-authored offers. {}", error.what());
    }

    for (const auto& rule : remote->rules) {
        if (rule) MergeRule(_document.rules, *rule);
    }
    // Just the rules are merged; the switches, fallback id and experiment group come from the
    // remote document. Built-in A and B with remote B and C give A, the remote B, and C.
    remote->rules = std::move(_document.rules);
    _document = std::move(*remote);
}

OfferPopupRuleDocument OfferRuleBook::CreateAuthoredRuleDocument() const {
    OfferPopupRuleDocument document;
    for (const OfferPopupDefinition& offer : _offers) {
        auto rule = std::make_shared<OfferPopupRule>(offer.CreateRuntimeRule());
        // Among built-in offers the first with an id wins, unlike in the remote merge.
        if (IsValidRule(*rule) && !FindRule(document.rules, rule->id)) document.rules.push_back(std::move(rule));
    }
    return document;
}

bool OfferRuleBook::IsValidRule(const OfferPopupRule& rule) {
    return !IsBlank(rule.id) && (!IsBlank(rule.content.itemId) || rule.content.autoSelectGemPackage);
}

}  // namespace pitchmoor
