// The store's remote layout, merged and shown.

#include "economy/store/store_catalog.h"
#include "economy/store/store_layout_parser.h"
#include "engine/io/resources.h"
#include "fuzz/fuzzed_game.h"

using namespace pitchmoor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::optional<FuzzedGame> game(std::in_place);
    static const StoreCatalog catalog("catalog", Resources::Read("store/catalog.json"));
    if (!StoreLayoutParser::TryParse(AsText(data, size), catalog)) return 0;

    // Only what can be read is worth the time of a fresh game.
    game.emplace();
    game->PublishRemoteValue("store_layout_v1", AsText(data, size));
    game->Boot();
    game->BrowseStore();
    return 0;
}
