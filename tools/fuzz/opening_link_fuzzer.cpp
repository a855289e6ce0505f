// The link that opens the game.

#include "engine/platform/application.h"
#include "fuzz/fuzzed_game.h"

using namespace pitchmoor;

// One game serves all inputs, so a link meets whatever state earlier links left behind.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzedGame game;
    if (!GameManager::Instance) game.Boot();
    Application::OnLinkOpened.Raise(std::string(AsText(data, size)));
    return 0;
}
