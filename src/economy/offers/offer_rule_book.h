#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/offers/offer_popup_definition.h"
#include "engine/core/routine.h"

namespace pitchmoor {

/// The rules of the offer pop-ups: the built-in offers, with the remote rule document merged over them.
class OfferRuleBook {
public:
    /// With the game's own offers, none of them loaded into the document yet. A damaged asset is logged and gives none.
    static OfferRuleBook FromAssets();

    /// Enabled and empty until the rules are loaded.
    const OfferPopupRuleDocument& Document() const { return _document; }

    /// Fetches the rules and loads them. It never fails: whatever goes wrong, the built-in offers remain.
    Routine LoadAsync();

    /// Gives the remote text, or else the fallback.
    Routine GetRemoteRulesAsync(std::string& json) const;
    void LoadRules(std::string_view json);
    OfferPopupRuleDocument CreateAuthoredRuleDocument() const;
    /// The rule has an id, and either names an item or has one chosen for it.
    static bool IsValidRule(const OfferPopupRule& rule);

    template <class Archive>
    void Fields(Archive& field) {
        field("_offers", _offers);
        field("_fallbackRules", _fallbackRules);
        field("_remoteConfigKey", _remoteConfigKey);
    }

private:
    std::vector<OfferPopupDefinition> _offers;
    /// The text of the rule document that serves when there is no remote one.
    std::string _fallbackRules = R"({"version":1,"enabled":true,"rules":[]})";
    std::string _remoteConfigKey = "offer_popup_rules_v1";
    OfferPopupRuleDocument _document;
};

}  // namespace pitchmoor
