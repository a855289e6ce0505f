// The preferences file, and everyone who reads a value from it.

#include "engine/io/files.h"
#include "engine/io/json_fields.h"
#include "engine/io/preferences.h"
#include "fuzz/fuzzed_game.h"

using namespace pitchmoor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::optional<FuzzedGame> game(std::in_place);
    try {
        ParseJson(AsText(data, size), Preferences::kFileName);
    } catch (const DataError&) {
        return 0;
    }

    // Only what can be read is worth the time of a fresh game.
    // The copy that an earlier input left would stand in for this one wherever the game finds it damaged.
    game.emplace();
    Files::Remove(Preferences::kCopyName);
    Files::Replace(Preferences::kFileName, AsText(data, size));
    game->Reboot();
    game->BrowseStore();
    return 0;
}
