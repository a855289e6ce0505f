/*
 * Holds a built-in offer in its authored form, which `Fields` exchanges with an archive and
 * `CreateRuntimeRule` turns into a rule. Some settings stand beside the groups they belong to and
 * take precedence over them. The defaults apply to whatever the authored data leaves out.
 */
#pragma once

#include <optional>
#include <string>

#include "economy/offers/offer_popup_rule.h"

namespace pitchmoor {

/// One built-in offer, as it is authored.
class OfferPopupDefinition {
public:
    OfferPopupTrigger Trigger() const { return _trigger; }
    // Returns an independent copy, so changing the rule does not touch the definition.
    OfferPopupRule CreateRuntimeRule() const;

    /// None for the triggers that have no event.
    static std::optional<std::string> GetEventName(OfferPopupTrigger trigger, const std::string& customEventName);

    // The archive decides what happens to each field, so this one list serves any kind of archive.
    // The texts are the names used in the data: a changed one no longer matches what was authored,
    // and a member not listed here is not carried over.
    template <class Archive>
    void Fields(Archive& field) {
        field("_name", _name);
        field("_ruleId", _ruleId);
        field("_version", _version);
        field("_enabled", _enabled);
        field("_killSwitch", _killSwitch);
        field("_priority", _priority);
        field("_starterPackPrecedence", _starterPackPrecedence);
        field("_experimentGroup", _experimentGroup);
        field("_fallbackRuleId", _fallbackRuleId);
        field("_trigger", _trigger);
        field("_customEventName", _customEventName);
        field("_item", _item);
        field("_autoSelectGemPackage", _autoSelectGemPackage);
        field("_content", _content);
        field("_playerConditions", _playerConditions);
        field("_timing", _timing);
        field("_caps", _caps);
    }

private:
    // Serves as the rule's id when `_ruleId` is blank; renaming such an offer also detaches it
    // from its stored show counts.
    std::string _name;
    /// Blank means the name.
    std::string _ruleId;
    // Raised to at least 1 in the rule.
    int _version = 1;
    bool _enabled = true;
    bool _killSwitch = false;
    int _priority = 0;
    bool _starterPackPrecedence = false;
    std::optional<std::string> _experimentGroup;
    std::string _fallbackRuleId;
    // Replaces the trigger inside `_timing`.
    OfferPopupTrigger _trigger = OfferPopupTrigger::AppOpen;
    // Has an effect only with the `CustomEvent` trigger.
    std::string _customEventName;
    /// The id of a catalog item, which overrides the content's.
    std::optional<std::string> _item;
    // Replaces the flag inside `_content` even when it is false.
    bool _autoSelectGemPackage = false;
    OfferPopupContent _content;
    OfferPopupPlayerConditions _playerConditions;
    OfferPopupTiming _timing;
    OfferPopupCaps _caps;
};

}  // namespace pitchmoor
