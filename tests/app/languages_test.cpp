/*
 * Checks the texts of each supported language against the English ones and against that language's
 * own habits, and then which language a running game shows. The first tests read the assets under
 * "terms/" and compare or search the raw texts, so they also reach texts that no walk through the
 * screens would meet. For the comparison, OtherForms flattens the plurals and ReadMarks keeps just
 * the placeholders and tags, which must agree whatever the wording. The last tests set the
 * device's locale or tap a language button, and read the result from the screen or from
 * Localization. Each test starts the game before it does anything with terms.
 */
#include <map>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "app/game_test.h"
#include "career/game_manager.h"
#include "engine/io/json_fields.h"
#include "engine/io/resources.h"
#include "engine/text/formats.h"

namespace pitchmoor {
namespace {

using Marks = std::multiset<std::string>;

/// The text with each plural in its "other" form, and "#" and each placeholder standing as "{NAME}".
std::string OtherForms(const std::string& text, const Language& language) {
    // A name ends at "}" or at a comma, so this finds "{CLUB}" as well as the start of "{GOALS,
    // plural, ...}".
    const std::regex name(R"(\{([A-Z0-9_]+)[,}])");
    std::vector<Placeholder> placeholders;
    for (std::sregex_iterator found(text.begin(), text.end(), name), end; found != end; ++found) {
        // Each name is filled with itself in braces, so "{CLUB}" comes out unchanged. A plural
        // gets a text instead of a number and falls to its "other" form: "{GOALS, plural, one {#
        // goal} other {# goals}}" becomes "{GOALS} goals". Languages with different plural forms
        // can then be compared.
        placeholders.push_back({(*found)[1], "{" + (*found)[1].str() + "}"});
    }
    return FillPlaceholders(text, placeholders, language.locale);
}

/// The placeholders and markup tags of each term that a language has of its own. A plural that lacks its "other"
/// form stays as it is written, and so differs.
std::map<std::string, Marks> ReadMarks(const Language& language) {
    // Runs on the flattened text, where no braces are nested any more. "<b>{CLUB}</b>" gives three
    // marks: "<b>", "{CLUB}" and "</b>".
    const std::regex mark(R"(\{[^}]*\}|<[^>]*>)");
    std::map<std::string, Marks> terms;
    for (const std::string& path : Resources::List("terms/" + language.code)) {
        for (auto [term, text] : ParseAsset(path).get<std::map<std::string, std::string>>()) {
            EXPECT_FALSE(text.empty()) << path << ": " << term;
            text = OtherForms(text, language);
            // A multiset, because a translation may put the marks in another order but must have
            // each one as often as English does.
            const Marks marks(std::sregex_token_iterator(text.begin(), text.end(), mark), {});
            // The emplace fails when an earlier file of the same language already has the term. A
            // repeat within one file goes unnoticed here, since the map read from that file holds
            // each term once.
            EXPECT_TRUE(terms.emplace(term, marks).second) << path << " repeats " << term;
        }
    }
    return terms;
}

using LanguagesTest = GameTest;

TEST_F(LanguagesTest, EachHasEveryTermWithTheSamePlaceholdersAndMarkup) {
    Start();
    const auto english = ReadMarks(*Localization::FindLanguage("en"));
    // With no terms found at all, the loops below would compare nothing and pass.
    ASSERT_FALSE(english.empty());
    for (const Language& language : Localization::GetSupportedLanguages()) {
        auto terms = ReadMarks(language);
        for (const auto& [term, marks] : english) {
            // Extracting takes the term out of the map, so that what is left after this loop are
            // the terms that English does not have.
            if (const auto found = terms.extract(term)) {
                EXPECT_EQ(found.mapped(), marks) << language.name << ": " << term;
            } else {
                ADD_FAILURE() << language.name << " lacks " << term;
            }
        }
        for (const auto& [term, marks] : terms) ADD_FAILURE() << language.name << " has the unknown term " << term;
    }
}

TEST_F(LanguagesTest, NoArticleIsFixedBeforeANameWhoseGenderItCannotKnow) {
    Start();
    // "el {CLUB}" reads wrong for a club with a feminine name, and "la {COMPETITION}" for a masculine one.
    const std::map<std::string, std::string> articles = {
        {"es", "el|la|los|las|del|al"},
        {"pt", "o|a|os|as|do|da|dos|das|no|na|nos|nas|ao|à|aos|às|pelo|pela|pelos|pelas|num|numa"},
    };
    for (const auto& [code, words] : articles) {
        // The first group wants the start of the text or something other than a letter before the
        // article: "del {CLUB}" is found, but the "el" in "hotel {CLUB}" is not. The raw string
        // opens with the bracket that closes the group of articles. Case is ignored for an article
        // that begins a sentence.
        const std::regex fixed(
            "(^|[^[:alpha:]])(" + words + R"() \{(CLUB|CURRENTCLUB|COMPETITION|NATIONALTEAM|NATION|PRIZE)\})",
            std::regex::icase);
        for (const std::string& path : Resources::List("terms/" + code)) {
            for (const auto& [term, text] : ParseAsset(path).get<std::map<std::string, std::string>>()) {
                EXPECT_FALSE(std::regex_search(text, fixed)) << code << ": " << term << ": " << text;
            }
        }
    }
}

TEST_F(LanguagesTest, DutchHasOneWordForAGoalAndOneForAnAssist) {
    Start();
    // "Doelpunt" and "assist", and not "goal", "opgelegd" or "beslissende pass" beside them.
    const std::regex other("goal|opgelegd|beslissende pass", std::regex::icase);
    const std::regex placeholder(R"(\{[A-Z0-9_]+)");
    for (const std::string& path : Resources::List("terms/nl")) {
        for (const auto& [term, text] : ParseAsset(path).get<std::map<std::string, std::string>>()) {
            // The names of placeholders are cut out first, because "{GOALS}" would match "goal"
            // when case is ignored. Only the name goes: the words inside a plural's forms stay and
            // are searched.
            EXPECT_FALSE(std::regex_search(std::regex_replace(text, placeholder, "{"), other)) << term << ": " << text;
        }
    }
}

TEST_F(LanguagesTest, BrazilWritesNoneInThePlural) {
    Start();
    // Its rules count 0 with 1, yet "0 jogos" is what a Brazilian reads, as in Portugal.
    const std::regex counted(R"(\{([A-Z0-9_]+), plural,)");
    for (const std::string& path : Resources::List("terms/pt")) {
        for (const auto& [term, text] : ParseAsset(path).get<std::map<std::string, std::string>>()) {
            std::vector<Placeholder> none;
            for (std::sregex_iterator found(text.begin(), text.end(), counted), end; found != end; ++found) {
                // Each plural in the text is filled with 0, the one count on which the two
                // countries' rules differ here.
                none.push_back(Counted((*found)[1], 0));
            }
            // A text without a plural has nothing to count.
            if (none.empty()) continue;
            // The same Portuguese text is filled under both locales. With "one {# jogo} other {#
            // jogos}", both have to give "0 jogos".
            EXPECT_EQ(FillPlaceholders(text, none, "pt_BR"), FillPlaceholders(text, none, "pt_PT")) << term;
        }
    }
}

TEST_F(LanguagesTest, AFigureWrittenInATextIsWrittenAsTheLanguageWritesNumbers) {
    Start();
    // As "{GEMS}" would show it, so that a pack's title matches its card: "1.100 gemas", not "1100 gemas".
    const std::regex figure(R"(\d{1,3}(?:[.,]\d{3})+|\d+)");
    for (const Language& language : Localization::GetSupportedLanguages()) {
        for (const std::string& path : Resources::List("terms/" + language.code)) {
            for (const auto& [term, text] : ParseAsset(path).get<std::map<std::string, std::string>>()) {
                for (std::sregex_iterator found(text.begin(), text.end(), figure), end; found != end; ++found) {
                    const std::string written = found->str();
                    // The pattern tries the grouped form first, so "1,100" is one figure and not
                    // "1" and "100". Stripped to "1100" and formatted anew, it must come out as it
                    // was written: "1,100" passes in English and fails in Dutch, which wants
                    // "1.100".
                    const std::string digits = std::regex_replace(written, std::regex(R"(\D)"), "");
                    // Below 1000 there is nothing to group, and the halves of a decimal such as
                    // "2.5" drop out here too.
                    if (digits.size() < 4) continue;
                    EXPECT_EQ(written, FormatCount(std::stoll(digits), language.locale)) << path << ": " << term;
                }
            }
        }
    }
}

TEST_F(LanguagesTest, CountriesAreNamedInThePlayersLanguage) {
    options.locale = "nl_NL";
    StartCareer();
    Taps({"profile"});
    // No language is picked in this test, so the Dutch name can only follow from the device's
    // locale.
    EXPECT_THAT(game->See(), testing::Contains(testing::Field(&SeenWidget::text, "Nederland")));
}

TEST_F(LanguagesTest, TheDeviceDecidesUntilOneIsPickedOnTheTitleScreen) {
    options.locale = "pt_PT";
    StartCareer();
    game->Wait(1);
    EXPECT_EQ(Localization::Translate("hub_advance"), "Avançar");

    // With a career to continue, this start leads to the title screen, where the language buttons
    // are.
    Start();
    Taps({"language_es"});
    // The device is still Portuguese at this start, so Spanish shows that the pick was kept and
    // goes before the locale.
    Start();
    EXPECT_EQ(Localization::Translate("hub_advance"), "Avanzar");
}

TEST_F(LanguagesTest, ALanguagePickedOnTheTitleScreenRewritesTheGemsAsItWritesNumbers) {
    StartCareer();
    // The count must pass 999 for a separator to show. The 1,250 expected below is these 1200 and
    // the 50 that a new career has.
    EXPECT_TRUE(GameManager::Instance->GetBalance().AddToInstallationGems(1200));
    Start();
    game->WaitUntil([&] { return game->CanTap("language_nl"); }, 5);
    EXPECT_EQ(game->TextOf("gems"), "1,250");
    Taps({"language_nl"});
    // Read without another start, so the title screen has to rewrite a number that it already
    // shows.
    EXPECT_EQ(game->TextOf("gems"), "1.250");
}

}  // namespace
}  // namespace pitchmoor
