/*
 * Checks string helpers, strict parsing, dates, number formats and translation. The formats are
 * tried against named locales, then against the language chosen while the engine runs.
 * LocalizationTest writes small term files of its own and restarts the engine to have them read;
 * tests that change a file or the device's locale have to restart again. The language governs
 * words, plurals and separators, while the device keeps its say over the currency.
 */
#include <filesystem>
#include <fstream>
#include <tuple>

#include <gmock/gmock.h>

#include "engine/io/fields.h"
#include "engine/text/dates.h"
#include "engine/text/formats.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "support/engine_test.h"

namespace pitchmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(StringsTest, WorkByCodePoint) {
    // The no-break space is trimmed as well, while the space inside stays.
    EXPECT_EQ(Trim("\u00a0 é b\t\n"), "é b");
    EXPECT_EQ(Trim("  "), "");
    // Five code points but seven bytes, since Ø and å take two each.
    EXPECT_EQ(FirstCodePoints("Ødegård", 5), "Ødegå");
    // The stray byte and the cut-off sequence of two bytes each become a single replacement
    // character.
    EXPECT_EQ(ToUtf8(ToCodePoints("é\xff😀\xe2\x82")), "é\ufffd😀\ufffd");
    EXPECT_EQ(ToUpper("çé"), "ÇÉ");
    EXPECT_TRUE(ContainsIgnoreCase("Atlético", "LÉT"));
    // Text just put in is not searched again; otherwise replacing X with XX would never end.
    EXPECT_EQ(ReplaceAll("aXaX", "X", "XX"), "aXXaXX");
    // Split keeps the empty piece after a final separator, whereas SplitLines adds no line after a
    // final line break.
    EXPECT_THAT(Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(SplitLines("a\r\n\nb\n"), ElementsAre("a", "", "b"));
}

TEST(StringsTest, NumbersAreParsedStrictly) {
    EXPECT_EQ(ParseInt("+12"), 12);
    EXPECT_EQ(ParseInt64("-3000000000"), -3'000'000'000);
    EXPECT_EQ(ParseDouble("2.5e1"), 25);
    // The whole text has to be a number: spaces and fractions are refused, and so is 3000000000,
    // which is too large for an int.
    for (const char* text : {"", " 1", "1 ", "1.0", "+-1", "3000000000"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1e999", "1,5"}) EXPECT_FALSE(ParseDouble(text)) << text;
}

TEST(DatesTest, OnlyRealMomentsAreRead) {
    for (const char* text : {"2028-02-29 23:59:07", "0001-01-01 00:00:00"}) {
        EXPECT_EQ(FormatDateTime(ParseDateTime(text).value()), text);
    }
    // 2026 is no leap year and hours stop at 23. "+1:00:00" has the right length, so only a check
    // of each digit refuses it.
    for (const char* text : {"", "2026-02-29 00:00:00", "2026-01-05 24:00:00", "2026-01-05 +1:00:00", "2026-01-05"}) {
        EXPECT_FALSE(ParseDateTime(text)) << text;
    }
    EXPECT_EQ(FormatDay(ParseDay("20260105").value()), "20260105");
    // 257 would turn into month 1 if it were narrowed to a byte before the range check.
    EXPECT_FALSE(MakeUtcTime(2026, 257, 1, 0, 0, 0));
}

using FormatsTest = EngineTest;

TEST_F(FormatsTest, FollowTheLocale) {
    // FormatMoney takes whole units and FormatCurrency hundredths, for yen too: 120000 gives
    // 1,200.00. Halves round away from zero (1234.25 to 1,234.3), and a negative number of
    // decimals counts as none. 9007199254740993 is 2^53 + 1, which a double cannot hold, so it
    // comes out right only in integer arithmetic. An empty currency code gives dollars, and an
    // unknown one stands as its own symbol in capitals.
    const std::pair<std::string, const char*> cases[] = {
        {FormatMoney(-1250), "-$1,250"},
        {FormatMoney(1250, "de_DE"), "1.250\u00a0€"},
        {FormatMoney(1250, "en_GB"), "£1,250"},
        {FormatMoney(1250, "en"), "$1,250"},
        {FormatMoney(1250, "en_001"), "$1,250"},
        {FormatCount(1234567), "1,234,567"},
        {FormatCount(12, "ar_EG"), "12"},
        {FormatCount(1100, "es_ES"), "1.100"},
        {FormatMoney(2400, "es_ES"), "2.400\u00a0€"},
        {FormatDecimal(1234.25, 1), "1,234.3"},
        {FormatDecimal(7, 1, "nl_NL"), "7,0"},
        {FormatDecimal(2.5, -1), "3"},
        {FormatPercent(9.94, 1), "9.9%"},
        {FormatPercent(9.94, 1, "es_ES"), "9,9\u00a0%"},
        {FormatPercent(12.5, 0, "nl_NL"), "13%"},
        {FormatCurrency(499, "usd"), "$4.99"},
        {FormatCurrency(499, "EUR"), "€4.99"},
        {FormatCurrency(120000, "JPY"), "￥1,200.00"},
        {FormatCurrency(9007199254740993, ""), "$90,071,992,547,409.93"},
        {GetCurrencySymbol("qqq"), "QQQ"},
        {GetRegionCurrency("sv_SE"), "SEK"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(FormatsTest, NamesSortAsPeopleExpectWithOrWithoutKeys) {
    // In the expected order, so comparing neighbours is enough. Case and accents do not push a
    // name to the end: "de Wit" follows "Adams", and "Øst" comes before "Zito". The stored keys
    // have to agree with the direct comparison.
    const std::vector<std::string> names = {"", "Adams", "de Wit", "Émile", "Evans", "Øst", "Zito"};
    for (std::size_t i = 1; i < names.size(); ++i) {
        EXPECT_TRUE(NameLess(names[i - 1], names[i])) << names[i];
        EXPECT_LT(NameSortKey(names[i - 1]), NameSortKey(names[i])) << names[i];
    }
}

class LocalizationTest : public EngineTest {
protected:
    // Runs after the base constructor, so the data folder is known. The files have to be in place
    // before Restart, which reads them.
    LocalizationTest() {
        options.assetFolder = options.dataFolder + "/assets";
        Author("languages.json",
               R"([{"name": "English", "code": "en"}, {"name": "Dutch", "code": "nl", "locale": "nl_NL"}])");
        Author("en/a.json", R"({"goal": "Goal", "joins": "{NAME} joins {CLUB} {{CLUB}} {YEAR}",
                                "games": "{N, plural, one {# game} other {# games}} for {CLUB}"})");
        // Leaves out "joins", which lets a test see English fill the gap.
        Author("nl/a.json",
               R"({"goal": "Doelpunt", "games": "{N, plural, one {# duel} other {# duels}} voor {CLUB}"})");
        Restart();
    }

    void Author(const std::string& name, std::string_view content) const {
        const std::filesystem::path path = options.assetFolder + "/terms/" + name;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before a restart. An existing file is replaced.
        std::ofstream(path) << content;
    }
};

TEST_F(LocalizationTest, FillsPlaceholdersOnceAndNotesMissingTerms) {
    // One pass only: the {CLUB} that arrives as a name is not filled in. Of {{CLUB}} the inner
    // part is filled and the outer braces stay, and {YEAR}, which has no value, is left as it is.
    EXPECT_EQ(Localization::Translate("joins", {{"NAME", "{CLUB}"}, {"CLUB", "Vale"}}),
              "{CLUB} joins Vale {Vale} {YEAR}");
    // Asking with HasTerm does not put a term on the missing list; translating it does.
    EXPECT_FALSE(Localization::HasTerm("asked"));
    EXPECT_EQ(Localization::Translate("absent"), "absent");
    EXPECT_THAT(Localization::GetMissingTerms(), ElementsAre("absent"));
}

TEST_F(LocalizationTest, PluralsAgreeWithTheCountByTheLanguagesRules) {
    EXPECT_EQ(Localization::Translate("games", {Counted("N", 1), {"CLUB", "Vale"}}), "1 game for Vale");
    // Counted picks the branch by the number but shows it in the locale's format, with the
    // separator.
    EXPECT_EQ(Localization::Translate("games", {Counted("N", 1250), {"CLUB", "Vale"}}), "1,250 games for Vale");
    EXPECT_EQ(Localization::Translate("games", {{"N", "1"}}), "1 game for {CLUB}") << "plain digits count too";
    EXPECT_TRUE(Localization::SetLanguage("nl"));
    EXPECT_EQ(Localization::Translate("games", {Counted("N", 1), {"CLUB", "Vale"}}), "1 duel voor Vale");

    // The branch for one holds a placeholder of its own, so its end can only be found by counting
    // braces.
    const std::string goals = "{N, plural, =0 {no goals} one {# goal for {CLUB}} few {# goals (few)} other {# goals}}";
    // An exact =0 goes before the plural class. English has no "few", so 3 falls to "other";
    // Russian has it for 3, puts 21 with "one", and 5 falls to "other" because its own class is
    // not given.
    const std::tuple<std::int64_t, const char*, const char*> cases[] = {
        {0, "en_US", "no goals"}, {1, "en_US", "1 goal for Vale"}, {3, "en_US", "3 goals"}, {3, "ru", "3 goals (few)"},
        {5, "ru", "5 goals"},     {21, "ru", "21 goal for Vale"},
    };
    for (const auto& [count, locale, shown] : cases) {
        EXPECT_EQ(FillPlaceholders(goals, {Counted("N", count), {"CLUB", "Vale"}}, locale), shown) << locale << count;
    }
    const std::string jogos = "{N, plural, one {# jogo} other {# jogos}}";
    // Brazilian Portuguese counts 0 as singular and European Portuguese does not, so the region
    // matters and not just the language.
    EXPECT_EQ(FillPlaceholders(jogos, {Counted("N", 0)}, "pt_BR"), "0 jogo");
    EXPECT_EQ(FillPlaceholders(jogos, {Counted("N", 0)}, "pt_PT"), "0 jogos");

    // In turn: no "other" branch, a missing closing brace, a missing comma, a count that was not
    // passed, and a word without a branch. Each comes back unchanged.
    for (const char* broken : {"{N, plural, one {# goal}}", "{N, plural, other {# goals}", "{N, plural other {x}}",
                               "{M, plural, other {x}}", "{N, plural, one two {x} other {y}}"}) {
        EXPECT_EQ(FillPlaceholders(broken, {Counted("N", 2)}, "en_US"), broken) << "an authoring slip shows";
    }
}

TEST_F(LocalizationTest, NumbersAreWrittenAsTheChosenLanguageWritesThem) {
    // A function rather than a list, so that every value is formatted anew after the language
    // changes.
    const auto shown = [] {
        return std::vector{FormatMoney(450165), FormatCount(12070), FormatDecimal(6.5, 1), FormatPercent(10, 1),
                           Localization::Translate("games", {Counted("N", 1250), {"CLUB", "Vale"}})};
    };
    EXPECT_THAT(shown(), ElementsAre("$450,165", "12,070", "6.5", "10.0%", "1,250 games for Vale"));
    EXPECT_TRUE(Localization::SetLanguage("nl"));
    EXPECT_THAT(shown(), ElementsAre("$\u00a0450.165", "12.070", "6,5", "10,0%", "1.250 duels voor Vale"))
        << "money keeps the device's currency";
    EXPECT_TRUE(NameLess("Adams", "de Wit")) << "names keep the device's order";
}

TEST_F(LocalizationTest, TheDeviceDecidesUntilThePlayerChooses) {
    // Only nl_NL is listed, so a Belgian device is matched by its language alone.
    options.locale = "nl_BE";
    Restart();
    EXPECT_EQ(Localization::Translate("goal"), "Doelpunt");
    EXPECT_TRUE(Localization::HasTerm("joins")) << "English fills the gap";

    std::vector<std::string> heard;
    const auto listening =
        Localization::OnLanguageChanged.Subscribe([&] { heard.push_back(Localization::Translate("goal")); });
    // An unknown language is refused and raises no signal, so "Goal" is the only word heard. It
    // also shows that the new terms are in place by the time listeners run. SetLanguage takes a
    // name as well as a code.
    EXPECT_FALSE(Localization::SetLanguage("Latin"));
    EXPECT_TRUE(Localization::SetLanguage("English"));
    EXPECT_THAT(heard, ElementsAre("Goal"));
    // The choice outlasts the restart, although the device still asks for Dutch.
    Restart();
    EXPECT_EQ(Localization::GetCurrentLanguage().code, "en");
}

TEST_F(LocalizationTest, BadTermsEndStartUpWithTheFilesName) {
    // In turn: a term that en/a.json already has, a name used twice in one file, a value that is
    // not text, a list instead of an object, and JSON that breaks off.
    for (const char* content : {R"({"goal": "Again"})", R"({"x": "1", "x": "2"})", R"({"x": {}})", "[]", "{"}) {
        // Overwrites the same file each time, so just one fault is present at a restart.
        Author("en/b.json", content);
        EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<DataError>(HasSubstr("terms/en/b.json"))) << content;
    }
}

}  // namespace
}  // namespace pitchmoor
