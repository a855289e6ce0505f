// The save file as it lies on disk: its header, its compression and its checksum.

#include "career/save/save_file.h"
#include "engine/io/files.h"
#include "fuzz/fuzzed_game.h"

using namespace pitchmoor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzedGame game;
    Files::Replace(FuzzedGame::kSaveFile, AsText(data, size));
    try {
        DeserializeFromFile(FuzzedGame::kSaveFile);
    } catch (const DataError&) {
        // Refused, as it should be.
    }
    return 0;
}
