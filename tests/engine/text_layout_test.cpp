/*
 * Checks how markup becomes styled spans and how text is then broken, aligned, shrunk and cut to a
 * width. The RichText tests look at strings and spans, while the layout tests run with the engine
 * and look at the runs and the size. Widths are measured with WidthOf instead of being written as
 * numbers, so the expectations don't hang on the exact metrics of the font.
 */
#include "engine/graphics/text_layout.h"

#include <gmock/gmock.h>

#include "engine/graphics/rich_text.h"
#include "engine/io/json_fields.h"
#include "support/engine_test.h"

namespace pitchmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr float kUnbounded = std::numeric_limits<float>::infinity();

std::vector<std::string> TextsOf(const TextLayout& layout) {
    std::vector<std::string> texts;
    for (const TextRun& run : layout.GetRuns()) texts.push_back(run.text);
    return texts;
}

// Nothing wraps at an infinite width, so this is the natural width in the default format. Use it
// only against text laid out at that size.
float WidthOf(std::string_view text) {
    return TextLayout(text, {}, kUnbounded).GetSize().x;
}

TEST(RichText, TagsDisappearAndAnythingMalformedStays) {
    // Tags need no partner: an unclosed <s> and a stray </b> both vanish. Tag names ignore case, a
    // sprite leaves no text, and a lone "<" before a space stays. Each of the two bad bytes turns
    // into one replacement character.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>Goal</b> <s>$5", "Goal $5"},
        {"<COLOR=\"Red\">a<size=+4>b</size></color></b>", "ab"},
        {"5<sprite name=\"gem\" color=#1F1F1F>!<sprite name=gem/>", "5!"},
        {"a < b <b>c", "a < b c"},
        {"bad \xff\xc3", "bad \ufffd\ufffd"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(StripMarkup(text), shown);
    for (const char* text :
         {"<", "<>", "<b", "<bold>", "<size=big>", "<size=nan>", "<color=#12>", "<color=\"red>", "<sprite>"}) {
        EXPECT_EQ(StripMarkup(text), text);
    }
}

TEST(RichText, StylesNest) {
    // With a base of 40, 50% gives 20, and +10 gives 50 because it adds to the base, not to the
    // enclosing 20. Closing it returns to 20, but the bold opened inside stays on for "c".
    const auto spans = ParseMarkup("<size=50%><color=#f00>a<size=+10><b>b</size>c</color><size=20>d", 40);
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_THAT((std::vector{spans[0].size, spans[1].size, spans[2].size}), ElementsAre(20, 50, 20));
    EXPECT_TRUE(!spans[0].bold && spans[2].bold);
    EXPECT_EQ(spans[2].color, Color::Rgb(0xff0000));
    EXPECT_EQ(spans[3].color, std::nullopt);
}

TEST(RichText, AnEscapedNameShowsAsItWasTyped) {
    for (const char* name : {"<b>Zé", "{CLUB}", "&#60;", "A & B"}) {
        // With neither character left, a name can open no tag and no placeholder. Stripping has to
        // undo the escape exactly, even for a name that itself looks like one, such as "&#60;".
        EXPECT_EQ(EscapeMarkup(name).find_first_of("<{"), std::string::npos);
        EXPECT_EQ(StripMarkup("<b>" + EscapeMarkup(name) + "</b>"), name);
    }
}

using TextLayoutTest = EngineTest;

TEST_F(TextLayoutTest, BreaksAtSpacesHyphensAndNewLinesBeforeInsideWords) {
    // The extra 1 leaves room for rounding. A word wider than the line, such as the last, is
    // broken inside.
    const TextLayout layout("one two three\n\nsemi-final mmmmmm", {.size = 42}, WidthOf("one two") + 1);
    EXPECT_THAT(TextsOf(layout), ElementsAre("one two", "three", "semi-", "final", "mmmm", "mm"));
    // Seven lines for six runs: the empty line between the two line breaks has height but no run.
    EXPECT_FLOAT_EQ(layout.GetSize().y, 7 * 42 * 1.25f);
    EXPECT_FALSE(layout.IsTruncated());
}

TEST_F(TextLayoutTest, AlignsLinesInsideItsOwnWidth) {
    const TextLayout layout("a long line\nshort", {.align = TextAlign::Right}, 1000);
    // The layout is as wide as its longest line, not the 1000 it was offered, and right alignment
    // works against that narrower width.
    EXPECT_FLOAT_EQ(layout.GetSize().x, WidthOf("a long line"));
    EXPECT_NEAR(layout.GetRuns()[1].origin.x + WidthOf("short"), layout.GetSize().x, 0.01);
}

TEST_F(TextLayoutTest, ShrinksBeforeEndingInAnEllipsis) {
    const std::string name = "Atlético Ribamar";
    const TextFormat format{.maxLines = 1, .minScale = 0.7f};
    // Needs a scale of 0.75, which is above the minimum of 0.7, so the name stays whole. The line
    // keeps its unscaled height.
    const TextLayout shrunk(name, format, WidthOf(name) * 0.75f);
    EXPECT_THAT(TextsOf(shrunk), ElementsAre(name));
    EXPECT_FLOAT_EQ(shrunk.GetSize().y, format.size * 1.25f);

    // Leaves room for just the shortened name at the smallest scale, so shrinking alone cannot fit
    // the whole one.
    const TextLayout cut(name, format, WidthOf("Atlético Ri…") * 0.7f + 1);
    EXPECT_THAT(TextsOf(cut), ElementsAre("Atlético Ri…"));
    EXPECT_TRUE(cut.IsTruncated());
}

TEST_F(TextLayoutTest, StaysInsideItsWidthAndIsTheSameAtItsOwn) {
    const char* text = "Win <b>500</b> <sprite name=gem> in the <size=130%>Intercontinental</size> semi-final  \nnow ";
    for (const TextFormat format : {TextFormat{}, {.maxLines = 1}, {.maxLines = 3, .minScale = 0.6f}}) {
        // The uneven step tries many widths that match no word boundary.
        for (float width = 70; width < 1200; width += 7.3f) {
            const TextLayout first(text, format, width);
            // Laying the text out again at the width it reported must not move a break, which a
            // small rounding error could do to a line that fits exactly.
            const TextLayout again(text, format, first.GetSize().x);
            ASSERT_LE(first.GetSize().x, width + 0.05f);
            ASSERT_EQ(again.GetSize(), first.GetSize()) << width;
            ASSERT_EQ(TextsOf(again), TextsOf(first)) << width;
        }
    }
}

TEST_F(TextLayoutTest, ASpriteKeepsItsColourOnlyInLightText) {
    const Color dark = Color::Rgb(0x0c1322);
    const TextLayout layout("<sprite name=gem><sprite name=gem color=#ff0000>", {}, kUnbounded);
    // A sprite without a colour of its own keeps its native one in white text and takes the text's
    // in dark text. A colour given in the tag stays in both, but with the text's alpha.
    EXPECT_EQ(layout.GetRuns()[0].ColorIn(Color::White()), Color::Rgb(0x4fd1ff));
    EXPECT_EQ(layout.GetRuns()[0].ColorIn(dark), dark);
    EXPECT_EQ(layout.GetRuns()[1].ColorIn(dark.WithAlpha(0.5f)), Color::Rgb(0xff0000).WithAlpha(0.5f));
}

TEST_F(TextLayoutTest, UnknownIconsAndSpritesAreLoggedOnce) {
    const TextFormat icon{.font = Font::Icons, .size = 60};
    const Json sprites = ParseAsset("tuning/inline_sprites.json");
    for (const auto& sprite : sprites) {
        // An icon is a square of the font size and is not cut by a width of 10, so each icon named
        // in the asset must exist to pass.
        EXPECT_EQ(TextLayout(sprite["icon"].get<std::string>(), icon, 10).GetSize(), Vec2(60));
    }
    // The second round must log nothing more: two errors in all, one for each unknown name.
    for (int repeat = 0; repeat < 2; ++repeat) {
        EXPECT_TRUE(TextLayout("no_such_icon", icon, kUnbounded).GetRuns().empty());
        EXPECT_TRUE(TextLayout("<sprite name=nothing>", {}, kUnbounded).GetRuns().empty());
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no_such_icon"), HasSubstr("nothing")));
}

}  // namespace
}  // namespace pitchmoor
