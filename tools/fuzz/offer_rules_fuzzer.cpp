// The remote offer rules, merged and tried on every occasion.

#include "economy/offers/offer_rule_book.h"
#include "fuzz/fuzzed_game.h"

using namespace pitchmoor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::optional<FuzzedGame> game(std::in_place);
    OfferRuleBook book;
    book.LoadRules(AsText(data, size));
    if (book.Document().rules.empty()) return 0;

    // Only what can be read is worth the time of a fresh game.
    game.emplace();
    game->PublishRemoteValue("offer_popup_rules_v1", AsText(data, size));
    game->Boot();
    game->BrowseStore();
    return 0;
}
