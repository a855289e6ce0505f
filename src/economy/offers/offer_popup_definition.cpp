/*
 * Builds the rule that the offer system works with from an offer as it was authored. The grouped
 * settings are copied whole, and then the fields that are authored separately replace their
 * counterparts inside the groups.
 */
#include "economy/offers/offer_popup_definition.h"

#include <algorithm>

#include "engine/text/strings.h"

namespace pitchmoor {

OfferPopupRule OfferPopupDefinition::CreateRuntimeRule() const {
    // A blank id gives way to the name, and a version below 1 is raised to 1, so an authored 0
    // becomes 1.
    OfferPopupRule rule{.id = IsBlank(_ruleId) ? _name : _ruleId,
                        .version = std::max(_version, 1),
                        .enabled = _enabled,
                        .killSwitch = _killSwitch,
                        .priority = _priority,
                        .starterPackPrecedence = _starterPackPrecedence,
                        .experimentGroup = _experimentGroup,
                        .fallbackRuleId = _fallbackRuleId,
                        .player = _playerConditions,
                        .timing = _timing,
                        .caps = _caps,
                        .content = _content};
    // These assignments have to follow the copying above. Whatever trigger, event name or gem
    // package choice the groups contain is lost here.
    rule.timing.trigger = _trigger;
    rule.timing.eventName = GetEventName(_trigger, _customEventName);
    // The content's item id survives only if no separate item is set.
    rule.content.itemId = _item.value_or(_content.itemId);
    rule.content.autoSelectGemPackage = _autoSelectGemPackage;
    return rule;
}

std::optional<std::string> OfferPopupDefinition::GetEventName(OfferPopupTrigger trigger,
                                                              const std::string& customEventName) {
    // There is no default case, so that compilers can warn when a new trigger is not handled.
    switch (trigger) {
        case OfferPopupTrigger::BeforeMatch: return "before_match";
        case OfferPopupTrigger::AfterMatch: return "after_match";
        case OfferPopupTrigger::NotEnoughGems: return "gems_short";
        case OfferPopupTrigger::EndOfSeason: return "end_of_season";
        case OfferPopupTrigger::LevelUp: return "level_up";
        // The authored name is passed on as it is, unlike the fixed names of the other triggers.
        case OfferPopupTrigger::CustomEvent: return customEventName;
        case OfferPopupTrigger::AfterAd: return "after_ad";
        case OfferPopupTrigger::AppOpen:
        case OfferPopupTrigger::StoreOpen:
        case OfferPopupTrigger::CalendarWindow: break;
    }
    // A number outside the enum also ends up here.
    return std::nullopt;
}

}  // namespace pitchmoor
