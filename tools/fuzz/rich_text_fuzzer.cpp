// Text with markup, parsed and broken into lines.

#include "engine/graphics/rich_text.h"
#include "engine/graphics/text_layout.h"
#include "fuzz/fuzzed_game.h"

using namespace pitchmoor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzedGame game;
    const std::string_view text = AsText(data, size);
    StripMarkup(text);
    ParseMarkup(EscapeMarkup(text), /*baseSize=*/42);
    TextLayout(text, {}, /*maxWidth=*/600);
    TextLayout(text, {.align = TextAlign::Center, .maxLines = 2, .minScale = 0.5f}, /*maxWidth=*/200);
    return 0;
}
