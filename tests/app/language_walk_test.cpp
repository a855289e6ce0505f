#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/game_test.h"
#include "career/game_manager.h"
#include "career/misc_settings.h"
#include "competitions/runtime_clubs.h"
#include "driver/bot.h"
#include "economy/views/energy_store_display.h"
#include "engine/core/scene.h"
#include "engine/io/resources.h"
#include "engine/text/formats.h"
#include "engine/text/strings.h"
#include "services/purchases/order_ledger.h"
#include "shell/frame.h"
#include "shell/kit.h"
#include "ui/player/goat_rankings.h"
#include "ui/start/main_menu_view.h"
#include "world/local_names.h"
#include "world/people/person_database.h"
#include "world/reference/club_definition.h"
#include "world/reference/nation_definition.h"
#include "world/reference/tournament_database.h"

namespace pitchmoor {
namespace {

/// Words that the language writes as English does, in capitals: loanwords, and the abbreviations of its own words
/// that happen to match ("G", "A" for goals and assists; "P" for a Spanish loss, "D" for a Portuguese one, "L" for a
/// Spanish home game, "W" for Dutch matches). "X" is a times sign, as in "2 x $300".
const std::map<std::string, std::set<std::string>> kSameInEnglish = {
    {"nl",
     {"X", "W", "G", "A", "ASSIST", "ASSISTS", "BONUS", "CLUB", "CLUBS", "CONTRACT", "ELITE", "FANS", "OPEN", "SAUNA",
      "SPONSORS", "TRAINING", "WEEK", "WEEKEND"}},
    {"es", {"X", "G", "A", "L", "P", "PTS", "VS", "CLUB", "CONTROL", "NO", "POPULAR", "SAUNA", "TOTAL"}},
    {"pt", {"X", "G", "A", "D", "PTS", "BRONZE", "ELITE", "MAESTRO", "POPULAR", "SAUNA", "TOTAL"}},
};

constexpr int kRichMoney = 50'500'000;
constexpr int kRichGems = 12'000;

/// Lives the same short career in each language, by taps, and notes every text that it shows on the way.
class LanguageWalkTest : public GameTest {
protected:
    struct Shown {
        std::string screen;
        std::string text;
    };
    /// By the text with each number as "#", so that a figure that differs between runs still matches.
    using Texts = std::map<std::string, Shown>;

    struct Run {
        Texts texts;
        /// Every text as it showed, by the screen where it first did: a number's shape hides how it was written.
        std::map<std::string, std::string> everyText;
        /// Names of clubs, competitions, nations and people, as this run showed them, in capitals and the longest
        /// first, so that "New York Skyliners" goes before "New".
        std::set<std::string, decltype([](const std::string& a, const std::string& b) {
                     return std::pair(b.size(), a) < std::pair(a.size(), b);
                 })>
            names;
        std::set<std::string> cuts;
        std::set<std::string> screens;
    };

    /// In the language of `code`, on a device of `deviceLocale`, whose currency the money and the prices are in.
    Run Walk(const std::string& code, const std::string& deviceLocale) {
        Quit();
        options.locale = deviceLocale;
        options.developer = true;
        std::filesystem::remove_all(options.dataFolder);
        std::filesystem::create_directories(options.dataFolder);
        _run = {};
        // The language that the title screen remembers, as at the next start after one was picked there.
        Start();
        game->WaitUntil([&] { return game->CanTap("first_name"); }, 5);
        const auto& languages = Localization::GetSupportedLanguages();
        const auto index = std::ranges::find(languages, code, &Language::code) - languages.begin();
        Preferences::SetInt(MainMenuView::LAST_SELECTED_LANGUAGE_KEY, static_cast<int>(index));
        Start();
        CreateByTaps();
        // The title screen shows once there is a career to continue.
        Start();
        Go("language_" + code);
        ContinueCareer(*game);
        // A rich player's bar leaves the titles beside it the least room.
        Balance& wallet = GameManager::Instance->GetBalance();
        const int gems = wallet.GetBalance(BalanceType::Gem);
        wallet.AddToSalaryBalance(kRichMoney);
        EXPECT_TRUE(wallet.AddToInstallationGems(kRichGems));
        TourTheMenus();
        wallet.AddToSalaryBalance(-kRichMoney);
        EXPECT_TRUE(wallet.AddToInstallationGems(gems - wallet.GetBalance(BalanceType::Gem)));
        SeeTheStoreUnreachable();
        LiveOneSeason();
        CollectNames();
        return std::move(_run);
    }

    /// Shown in this run and in English, unless only names, figures and words that the language spells alike are left.
    static std::vector<std::string> FindEnglish(const std::string& code, const Run& run, const Run& english) {
        std::vector<std::string> found;
        for (const auto& [shape, shown] : run.texts) {
            if (!english.texts.contains(shape)) continue;
            std::string rest = ToUpper(shape);
            for (const std::string& name : run.names) rest = RemoveWord(rest, name);
            const std::vector<std::string> words = WordsOf(rest);
            if (std::ranges::all_of(words,
                                    [&](const std::string& word) { return kSameInEnglish.at(code).contains(word); }))
                continue;
            found.push_back(fmt::format("'{}' on {}", shown.text, shown.screen));
        }
        return found;
    }

    /// Numbers that the language does not write so: "1,050" or "5.7" in Dutch, or "1200" where it writes "1.200".
    static std::vector<std::string> FindForeignNumbers(const std::string& code, const Run& run) {
        const std::string locale = Localization::FindLanguage(code)->locale;
        const std::string sample = FormatDecimal(1234567.5, 1, locale);
        const auto between = [&](std::string_view before, std::string_view after) {
            const std::size_t from = sample.find(before) + before.size();
            return Escaped(sample.substr(from, sample.find(after, from) - from));
        };
        const std::string group = between("1", "234");
        const std::string decimal = between("567", "5");
        const std::string ungrouped = FormatCount(1000, locale).size() > 4 ? R"(\d{4,})" : R"(\d{5,})";
        const std::regex foreign(fmt::format(R"(\d{}\d{{3}}(?!\d)|\d{}\d{{1,2}}(?!\d)|{})", decimal, group, ungrouped));
        std::vector<std::string> found;
        for (const auto& [text, screen] : run.everyText) {
            if (std::regex_search(text, foreign)) found.push_back(fmt::format("'{}' on {}", text, screen));
        }
        return found;
    }

    /// Money and prices in another currency than the device's, which the store and the career both take.
    static std::vector<std::string> FindForeignCurrencies(const std::string& code, const std::string& deviceLocale,
                                                          const Run& run) {
        const std::string locale = Localization::FindLanguage(code)->locale;
        const std::string own = GetCurrencySymbol(GetRegionCurrency(deviceLocale), locale);
        std::vector<std::string> symbols;
        for (const char* currency : {"USD", "EUR", "GBP", "BRL"})
            symbols.push_back(GetCurrencySymbol(currency, locale));
        // The longest first, so that "R$" is not read as "$".
        std::ranges::sort(symbols, std::greater{}, &std::string::size);
        std::string alternatives;
        for (const std::string& symbol : symbols) {
            alternatives += (alternatives.empty() ? "" : "|") + Escaped(symbol);
        }
        const std::regex symbol(alternatives);
        std::vector<std::string> found;
        for (const auto& [text, screen] : run.everyText) {
            for (std::sregex_iterator at(text.begin(), text.end(), symbol), end; at != end; ++at) {
                if (at->str() == own) continue;
                found.push_back(fmt::format("'{}' on {}", text, screen));
                break;
            }
        }
        return found;
    }

private:
    /// For a regular expression that matches the text as it stands.
    static std::string Escaped(const std::string& text) {
        return std::regex_replace(text, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
    }

    static bool IsLetter(char32_t c) {
        return (c < 0x80 && std::isalpha(static_cast<int>(c))) || (c >= 0xC0 && c <= 0x24F && c != U'×' && c != U'÷');
    }

    static std::vector<std::string> WordsOf(const std::string& text) {
        std::vector<std::string> words(1);
        for (const char32_t c : ToCodePoints(text)) {
            if (IsLetter(c)) {
                words.back() += ToUtf8(c);
            } else if (!words.back().empty()) {
                words.emplace_back();
            }
        }
        if (words.back().empty()) words.pop_back();
        return words;
    }

    static std::string Shape(std::string_view text) {
        std::string shape;
        for (const char c : text) {
            if (!std::isdigit(static_cast<unsigned char>(c))) {
                shape += c;
            } else if (shape.empty() || shape.back() != '#') {
                shape += '#';
            }
        }
        return shape;
    }

    /// Both in capitals.
    static std::string RemoveWord(std::string text, const std::string& word) {
        const auto joins = [&](std::size_t at) {
            return at < text.size() && std::isalnum(static_cast<unsigned char>(text[at]));
        };
        for (std::size_t at = text.find(word); at != text.npos; at = text.find(word, at)) {
            if ((at > 0 && joins(at - 1)) || joins(at + word.size())) {
                ++at;
            } else {
                text.erase(at, word.size());
            }
        }
        return text;
    }

    void Record() {
        const std::string screen = game->GetScreen();
        _run.screens.insert(screen);
        for (const SeenWidget& seen : game->See()) {
            if (seen.cut) _run.cuts.insert(fmt::format("'{}' ({}) on {}", seen.text, seen.name, screen));
            if (IsBlank(seen.text)) continue;
            _run.texts.try_emplace(Shape(seen.text), Shown{screen, seen.text});
            _run.everyText.try_emplace(seen.text, screen);
        }
    }

    /// Taps it once it can be tapped, past any tutorial or offer, noting what shows before and after.
    void Go(const std::string& name) {
        const auto interruption = [&] {
            for (const char* wayOn : {"tutorial_continue", "offer_later"}) {
                if (game->CanTap(wayOn)) return wayOn;
            }
            return static_cast<const char*>(nullptr);
        };
        game->WaitUntil([&] { return game->CanTap(name) || interruption(); }, 5);
        while (!game->CanTap(name) && interruption()) {
            Record();
            game->Tap(interruption());
            game->WaitUntil([&] { return game->CanTap(name) || interruption(); }, 5);
        }
        Record();
        game->TapWhenReady(name);
        game->Wait(0.3);
        Record();
    }

    void CreateByTaps() {
        Go("first_name");
        game->Type("Ada");
        game->Key("Tab");
        game->Type("Stone");
        for (const char* name : {"continue", "continue", "club_1", "continue", "playerstyle_speedster", "continue"}) {
            Go(name);
        }
        game->Wait(2);
    }

    /// Goes there by taps, and by Back to the hub.
    void Visit(std::initializer_list<std::string> taps) {
        for (const std::string& name : taps) Go(name);
        while (game->CanTap("back")) Go("back");
    }

    void TourTheMenus() {
        Visit({"menu_player", "profile"});
        Visit({"menu_player", "stats"});
        Visit({"menu_player", "relations"});
        Visit({"menu_player", "trophies"});
        Visit({"menu_player", "training"});
        Visit({"menu_player", "objectives"});
        Visit({"menu_player", "sponsors"});
        Visit({"menu_club", "club_overview"});
        Visit({"menu_club", "league_table"});
        Visit({"menu_club", "contract"});
        Visit({"menu_world", "interested_clubs"});
        Visit({"menu_world", "all_time"});
        Visit({"menu_world", "club_rankings"});
        // The best club is another than his, and asked for an offer it tells him where to find it.
        for (const char* name : {"menu_world", "club_rankings", "rank_1"}) Go(name);
        const std::string best = game->TextOf("team_name");
        Go("force_transfer");
        EXPECT_EQ(Notice(), Localization::Translate("club_force_transfer_offer", {{"CLUB", best}}));
        Visit({});
        Visit({"menu_world", "national_team"});
        // A national team's overview, whose name every language writes its own way.
        Visit({"menu_world", "competitions", "international", "europe_nations_qualifying",
               fmt::format("club_{}", NationalTeamOf("Croatia"))});
        Visit({"menu_store", "tab_challenges", "tab_shop"});
        Visit({"menu_store", "buy_gems_1100", "purchase_cancel"});
        Visit({"cheats", "cheats_close"});
        SeeTheEnergyShop();
        RestorePurchases();
        Go("menu_player");
    }

    static int NationalTeamOf(std::string_view englishName) {
        const TournamentDatabaseSO& world = *RuntimeClubs::GetTournamentDatabase();
        const auto nation = std::ranges::find_if(world.GetNations(), [&](const NationDefinitionSO* nation) {
            return nation->GetNationName() == englishName;
        });
        return world.GetNationalTeamForNation(*nation)->GetClubId();
    }

    /// The shop sells energy only where it is not unlimited, as it is in the shipped game: here it sells each kind.
    void SeeTheEnergyShop() {
        using enum EnergyIAPType;
        const std::vector<EnergyIAP> products = {{.Type = Refill, .RefillAmount = 10, .GemPrice = 1200},
                                                 {.Type = Unlimited, .UnlimitedTimeInHours = 24, .GemPrice = 2500},
                                                 {.Type = Unlimited, .UnlimitedEnergyForever = true, .GemPrice = 12000},
                                                 {.Type = AdForEnergy, .RefillAmount = 5}};
        EnergyStoreDisplay* shop = nullptr;
        Node& sheet = Modal(Layer::FullScreen, Embed<EnergyStoreDisplay>(products).Ref(shop))
                          .Into(Frame::Instance->GetOverlays());
        sheet.SetActive(true);
        shop->SetEnergyIAPs();
        game->Wait(0.3);
        Record();
        sheet.Destroy();
        game->Wait(0.3);
    }

    /// Notes the store's answer, which follows the notice that it is looking.
    void RestorePurchases() {
        Visit({"menu_store", "restore_purchases"});
        const std::string looking = Localization::Translate("store/restoring");
        EXPECT_EQ(Notice(), looking);
        EXPECT_TRUE(game->WaitUntil([&] { return Notice() != looking; }, 10));
        EXPECT_EQ(Notice(), Localization::Translate("store/restored_none")) << "he has bought nothing";
        Record();
    }

    /// Its pages, in a session in which the sandbox cannot open its ledger, as when there is no connection.
    void SeeTheStoreUnreachable() {
        const std::string ledger = options.dataFolder + "/" + std::string(OrderLedger::kFileName);
        const std::string aside = ledger + ".aside";
        const auto restart = [&] {
            Start();
            ContinueCareer(*game);
        };
        Quit();
        if (std::filesystem::exists(ledger)) std::filesystem::rename(ledger, aside);
        std::filesystem::create_directory(ledger);
        restart();
        Visit({"menu_store", "tab_challenges", "tab_shop"});
        Quit();
        std::filesystem::remove_all(ledger);
        if (std::filesystem::exists(aside)) std::filesystem::rename(aside, ledger);
        restart();
    }

    /// Plays two matches, simulates the rest of the season, and retires at its end.
    void LiveOneSeason() {
        MiscSettings::Instance->RetirementAge = 17;
        int summaries = 0;
        Bot(*game, /*playsMatches=*/true).PlayUntil([&] {
            Record();
            summaries += game->GetScreen() == "Postmatch" && game->CanTap("continue");
            return summaries >= 2;
        });
        Bot(*game, /*playsMatches=*/false).PlayUntil([&] {
            Record();
            return game->GetScreen() == "Retirement" && game->CanTap("retire");
        });
        Go("retire");
        game->Wait(2);
        Record();
    }

    void CollectNames() {
        const auto add = [&](const std::string& name) {
            if (!IsBlank(name)) _run.names.insert(ToUpper(Trim(name)));
        };
        // People are named from these lists, also those whom no registry keeps, such as a ceremony's nominees.
        for (const std::string& path : Resources::List("world/names")) {
            for (const std::string& name : SplitLines(Resources::Read(path))) add(name);
        }
        for (const SavedPerson& saved : PersonDatabase::Instance->GetPersons()) {
            if (const Person* person = saved.Get()) {
                add(person->GetFirstName());
                add(person->GetLastName());
            }
        }
        for (const GOATRankingPlayer& legend : Scene::Find<GOATRankings>(Inactive::Include)->GetPlayers()) {
            add(legend._firstName);
            add(legend._lastName);
        }
        add("Ada");
        add("Stone");
        const TournamentDatabaseSO& world = *RuntimeClubs::GetTournamentDatabase();
        for (const ClubDefinitionSO* club : world.GetClubs()) {
            add(LocalName(*club));
            add(club->GetAbbreviation());
        }
        for (const TournamentDefinitionSO* tournament : world.GetTournaments()) add(LocalName(*tournament));
        for (const NationDefinitionSO* nation : world.GetNations()) add(LocalName(*nation));
        // The game's own name, and the buttons of the languages, which every language spells alike.
        add("Pitchmoor");
        for (const Language& language : Localization::GetSupportedLanguages())
            add(Localization::Translate("language_" + language.code));
    }

    Run _run;
};

TEST_F(LanguageWalkTest, TheOtherLanguagesShowNoEnglishAndNoTextIsCutShortOrANumberWrittenAsAnotherLanguageWritesIt) {
    const Run english = Walk("en", "en_US");
    ASSERT_GT(english.texts.size(), 500u);
    EXPECT_THAT(english.screens, testing::IsSupersetOf({"MAIN_MENU", "CreatePlayer", "PlayerMenu", "PlayerDetails",
                                                        "Prematch", "Match", "Postmatch", "ClubLeagueTable",
                                                        "StoreMenu", "Ceremony", "EndSeasonReview", "Retirement"}));
    for (const std::string& cut : english.cuts) ADD_FAILURE() << "English: cut short: " << cut;
    for (const std::string& number : FindForeignNumbers("en", english)) ADD_FAILURE() << "English: number: " << number;
    for (const std::string& money : FindForeignCurrencies("en", "en_US", english))
        ADD_FAILURE() << "English: currency: " << money;
    // Each on a device that pays in another currency: the Dutch speaker's is British.
    for (const auto& [code, device] : {std::pair{"nl", "en_GB"}, {"es", "es_ES"}, {"pt", "pt_BR"}}) {
        const Run run = Walk(code, device);
        for (const std::string& text : FindEnglish(code, run, english)) ADD_FAILURE() << code << ": English: " << text;
        for (const std::string& cut : run.cuts) ADD_FAILURE() << code << ": cut short: " << cut;
        for (const std::string& number : FindForeignNumbers(code, run)) ADD_FAILURE() << code << ": number: " << number;
        for (const std::string& money : FindForeignCurrencies(code, device, run))
            ADD_FAILURE() << code << " on " << device << ": currency: " << money;
    }
}

}  // namespace
}  // namespace pitchmoor
