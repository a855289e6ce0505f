/*
 * Plays the store from end to end: packs, gifts, adverts, restores, offers, prices by region, and
 * failures of storage or of the purchase service. Most tests open the store on a new career, tap
 * through a purchase with Do and compare the balance, so their sums start from the 50 gems that a
 * new career holds. Time is moved with Pass, a later session begins with ComeBack, and faults are
 * injected into the file layer or put in the data folder. Such faults must be lifted, and the
 * errors they logged cleared, before a test goes on to what should work.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <gmock/gmock.h>

#include "app/game_test.h"
#include "career/game_manager.h"
#include "career/save/save_manager.h"
#include "driver/bot.h"
#include "economy/offers/offer_popup_system.h"
#include "economy/store/iap_manager.h"
#include "economy/store/store_catalog.h"
#include "economy/views/energy_store_display.h"
#include "economy/views/offer_popups.h"
#include "engine/core/clock.h"
#include "engine/core/scene.h"
#include "engine/io/files.h"
#include "engine/io/json_fields.h"
#include "engine/text/formats.h"
#include "engine/text/strings.h"
#include "progression/events/event_card_manager.h"
#include "services/local_remote_config.h"
#include "services/purchases/order_ledger.h"
#include "services/purchases/purchase_sandbox.h"
#include "shell/frame.h"
#include "support/recorded_events.h"

namespace pitchmoor {
namespace {

using namespace std::chrono_literals;

/// The starter pack's pop-up, at the first opening of the store.
constexpr std::string_view kStarterPackOffer =
    R"({"offer_popup_rules_v1": {"rules": [{"id": "starter_pack_after_match",
    "enabled": true, "timing": {"trigger": 1, "blockFirstSession": false},
    "content": {"itemId": "starter_pack", "template": 1, "maybeLaterTermKey": "store/maybe_later"}}]}})";

// Holds the steps that the store tests share. The helpers act on the running game, except
// CutOffTheStore, which changes the data folder and is called between a quit and the next start.
class StoreTest : public GameTest {
protected:
    void OpenStore() {
        StartCareer();
        Taps({"menu_store"});
    }
    /// Taps, and lets the services answer.
    void Do(std::initializer_list<std::string_view> names) {
        Taps(names);
        game->Wait(0.5);
    }
    // Skips the clock first, then runs the game for just over a second so that what is on screen
    // catches up. Some seconds have therefore gone on top of the time asked for, which is why
    // tests match a countdown only by its first characters.
    void Pass(std::chrono::seconds time) {
        Clock::Skip(time);
        game->Wait(1.1);
    }
    void WatchAdvert() {
        // An ASSERT in a helper leaves the helper alone: the advert is then not closed, and the
        // calling test runs on.
        ASSERT_TRUE(game->WaitUntil([&] { return game->Shows("Reward earned"); }, 10));
        Do({"advert_close"});
    }
    /// Offers are made from the second session on.
    void ComeBack() {
        game->Wait(1);
        Start();
        ContinueCareer(*game);
        game->Wait(0.5);
    }
    /// Taps Restore purchases once no notice shows, and gives the one that follows the notice that it is looking.
    std::string Restore() {
        constexpr std::string_view kLooking = "Looking for your earlier purchases";
        // An older notice still on screen would otherwise be read as the answer to this tap.
        game->WaitUntil([&] { return Notice().empty(); }, 10);
        Taps({"restore_purchases"});
        EXPECT_EQ(Notice(), kLooking);
        // On a timeout the looking notice itself is returned, so the caller's comparison fails and
        // shows it.
        game->WaitUntil([&] { return Notice() != kLooking; }, 10);
        return Notice();
    }
    /// As without a connection: the sandbox cannot open its ledger, for a folder stands in its place.
    void CutOffTheStore() {
        const std::string ledger = options.dataFolder + "/" + std::string(OrderLedger::kFileName);
        // The file has to go first, as a folder cannot be created where a file stands. Both calls
        // also work when the data folder itself is missing: removing nothing is no error, and the
        // folders above are created along with the last one.
        std::filesystem::remove(ledger);
        std::filesystem::create_directories(ledger);
    }
    /// From a first start, up to the step of the player's rating, where he picks one that costs more gems than he has.
    void ChooseARatingBeyondTheGems() {
        Start();
        Taps({"first_name"});
        game->Type("Ada");
        game->Key("Tab");
        game->Type("Stone");
        Taps({"continue", "continue", "club_1", "continue", "playerstyle_speedster"});
        // Seven steps up cost 70 gems, 20 more than the 50 he has.
        for (int point = 0; point < 7; ++point) game->Tap("rating_up");
    }
    /// The struck price that a card's price column shows above its buy button.
    std::string StruckOver(std::string_view button) {
        const std::vector<SeenWidget> seen = game->See();
        // Relies on the order in which the widgets are seen: the struck price is taken to be the
        // one just before the button. A button that is missing or comes first gives an empty text,
        // so a comparison with a price fails instead of reading outside the list.
        const auto found = std::ranges::find(seen, button, &SeenWidget::name);
        return found == seen.begin() || found == seen.end() ? "" : std::prev(found)->text;
    }
    /// Every text shown, in order.
    std::vector<std::string> SortedTexts() {
        std::vector<std::string> texts;
        for (const SeenWidget& seen : game->See()) texts.push_back(seen.text);
        // Sorted because PopupTexts passes the result to set_difference, which needs both of its
        // ranges in order.
        std::ranges::sort(texts);
        return texts;
    }
    /// The texts that a pop-up of the offer adds to the screen, with the item as the store has it now, whether or not
    /// it would be offered.
    template <class Popup>
    std::vector<std::string> PopupTexts(const std::string& itemId) {
        // Taken before the pop-up shows. A text that the screen already had is matched off once
        // per copy, so only what the pop-up brings is left. A line that reads the same on a card
        // and in the pop-up would not be counted as added.
        const std::vector<std::string> before = SortedTexts();
        Popup& popup = *Scene::Find<Popup>(Inactive::Include);
        // An item that the store does not know makes value() throw, which ends the test here
        // instead of showing an empty pop-up.
        const StoreItemView item = IAPManager::Service->GetItem(itemId).value();
        const OfferPopupRule rule;
        popup.Show(
            {item, *IAPManager::Instance->GetCatalog()->TryGetItem(itemId), rule, *IAPManager::Service}, [] {},
            [](double) {});
        game->Wait(0.5);
        std::vector<std::string> added;
        std::ranges::set_difference(SortedTexts(), before, std::back_inserter(added));
        // Hidden again so that the next call compares against the bare store.
        popup.Hide();
        return added;
    }
    // Looked up through the manager on each call rather than kept, so it also serves after a
    // restart within the test.
    static Balance& Wallet() { return GameManager::Instance->GetBalance(); }
    static int Gems() { return Wallet().GetBalance(BalanceType::Gem); }
    static int Money() { return Wallet().GetBalance(BalanceType::Money); }
};

TEST_F(StoreTest, APackIsPaidWhenBoughtAndNotWhenCancelled) {
    OpenStore();
    // The sheet can be left in two ways, and neither may pay out.
    for (const std::string_view wayOut : {"purchase_cancel", "purchase_close"}) {
        Do({"buy_gems_250"});
        EXPECT_TRUE(game->Shows("No real money moves"));
        Do({wayOut});
        EXPECT_EQ(Gems(), 50);
    }
    Do({"buy_gems_250", "purchase_buy"});
    EXPECT_EQ(Gems(), 300);
    // A gem pack can be bought again and again, unlike the starter pack below, which leaves the
    // shelf once sold.
    EXPECT_TRUE(game->CanTap("buy_gems_250"));

    // The restore straight after the purchase must not pay a second time: 300 + 500 gives 800,
    // where a double payment would give 1300.
    Do({"offer_starter_pack", "purchase_buy", "restore_purchases"});
    EXPECT_EQ(Gems(), 800);
    EXPECT_FALSE(game->CanTap("offer_starter_pack"));
}

TEST_F(StoreTest, ARestoreSaysWhatCameBack) {
    OpenStore();
    EXPECT_EQ(Restore(), "No earlier purchases to restore");

    // A pack that was paid for while the device could not note what it owed stays due until a restore.
    Files::InjectFaults([](Files::Operation, std::string_view name) { return name.starts_with("preferences"); });
    // Only files whose names start with "preferences" fail, so the ledger can still record the
    // payment while the game cannot note the gems. That gap is what makes the order owed.
    Do({"buy_gems_250", "purchase_buy"});
    // Found, but no more to be noted than when it was bought.
    EXPECT_EQ(Restore(), "Earlier purchases were found but could not be added yet. Try again later.");
    Files::InjectFaults({});
    // Each write that failed was logged.
    errors.clear();
    // The failed restore has paid nothing either, and the order must still be due for the next
    // one.
    EXPECT_EQ(Gems(), 50);
    EXPECT_EQ(Restore(), "1 purchase restored");
    EXPECT_EQ(Gems(), 300);
    // The order is settled by the restore before this one, so it cannot pay twice.
    EXPECT_EQ(Restore(), "No earlier purchases to restore");

    // A ledger that cannot be read keeps the purchase service away.
    Quit();
    // The game has quit by now, so no running service holds the ledger while it is replaced.
    CutOffTheStore();
    Start();
    ContinueCareer(*game);
    Taps({"menu_store"});
    EXPECT_EQ(Restore(), "The store could not be reached. Try again later.");
    // The gems bought earlier do not hang on the ledger: they are still there when it cannot be
    // read.
    EXPECT_EQ(Gems(), 300);
}

TEST_F(StoreTest, APackAskedForAgainOnceTheStorageHoldsPaysTheOneThatIsOwed) {
    OpenStore();
    // Paid for while the device could not note it, so it is owed.
    Files::InjectFaults([](Files::Operation, std::string_view name) { return name.starts_with("preferences"); });
    Do({"buy_gems_250", "purchase_buy"});
    Files::InjectFaults({});
    errors.clear();
    ASSERT_EQ(Gems(), 50);
    // The notice about the failed write has to leave first, as the wait below looks for a
    // different one.
    game->WaitUntil([&] { return Notice().empty(); }, 10);

    // There is no tap on the sheet's buy button: asking for a pack that is owed pays out the old
    // order instead of opening a new sale.
    Do({"buy_gems_250"});
    EXPECT_TRUE(game->WaitUntil([&] { return Notice() == "1 purchase restored"; }, 10)) << Notice();
    // 50 + 250, paid once for the one payment made.
    EXPECT_EQ(Gems(), 300);
    // Then it is for sale again.
    game->WaitUntil([&] { return Notice().empty(); }, 10);
    Do({"buy_gems_250", "purchase_buy"});
    // This time it is a purchase of its own, so another 250 are added.
    EXPECT_EQ(Gems(), 550);
}

TEST_F(StoreTest, AGiftOrAPackThatStorageFailingInTheSessionKeepsFromHimSaysWhy) {
    OpenStore();
    Do({"offer_advert_gift"});
    WatchAdvert();
    // Read after the advert has paid. From here on, nothing may change the balance until the test
    // ends.
    const int gems = Gems();
    SaveManager& saves = *Scene::Find<SaveManager>(Inactive::Include);
    // Waits for the notice about gems, as one about the career may come before it, then checks the
    // reason and waits for it to leave, so that the next call cannot match the same notice again.
    const auto saysWhy = [&](std::string_view why) {
        EXPECT_TRUE(
            game->WaitUntil([&] { return Notice().starts_with("Your gems and settings could not be saved"); }, 10))
            << Notice();
        EXPECT_THAT(Notice(), testing::HasSubstr(why));
        game->WaitUntil([&] { return Notice().empty(); }, 10);
    };
    // Where the gift's claim is the first write that fails, the preferences say why as they begin to fail, and once.
    Files::InjectFaults([](Files::Operation, std::string_view) { return true; });
    Do({"offer_daily_gift"});
    // This fault sets no error code of its own, so the general reason is expected.
    EXPECT_THAT(Notice(), testing::HasSubstr("cannot write"));
    // A second notice following the first would keep a text on screen beyond these four seconds.
    EXPECT_TRUE(game->WaitUntil([&] { return Notice().empty(); }, 4)) << "said twice";
    Files::InjectFaults({});
    errors.clear();
    // The fault is lifted, so this save goes through and the cases below start from storage that
    // works.
    saves.SaveData(/*showNotification=*/false);

    // Each error code leads to its own advice: a full disk speaks of free space, a refused access
    // of not being allowed, and other trouble only says that it cannot write.
    for (const auto& [error, why] : {std::pair<int, std::string_view>{ENOSPC, "free space"},
                                     {EACCES, "is not allowed to write"},
                                     {EIO, "cannot write"}}) {
        SCOPED_TRACE(why);
        Files::InjectFaults([error](Files::Operation, std::string_view) {
            // The fault sets errno as a failed system call would, since the reason in the notice
            // follows from it. Returning true makes the operation fail.
            errno = error;
            return true;
        });
        // As after an advance whose save failed.
        saves.SaveData(/*showNotification=*/false);
        // The failed save speaks of the career. The gift below must still bring its own notice
        // about the gems, although storage was already known to fail.
        EXPECT_TRUE(game->WaitUntil([&] { return Notice().starts_with("Your career could not be saved"); }, 10));
        Do({"offer_daily_gift"});
        saysWhy(why);
        // The advert's gift was taken at the start of the test, and a day makes it available
        // again.
        Pass(24h);
        // Refused before its advert plays, which would end in "Reward earned" for nothing.
        Do({"offer_advert_gift"});
        EXPECT_FALSE(game->CanTap("advert_close"));
        saysWhy(why);
        Do({"buy_gems_250", "purchase_buy"});
        saysWhy(why);
        // Neither gift nor the pack has been paid, whichever reason was given.
        EXPECT_EQ(Gems(), gems);
        Files::InjectFaults({});
        errors.clear();
        saves.SaveData(/*showNotification=*/false);
        game->WaitUntil([&] { return Notice().empty(); }, 10);
    }

    // The pack of an offer, which is made from the second session on.
    ComeBack();
    Files::InjectFaults([](Files::Operation, std::string_view) { return true; });
    // Asks for ten gems more than he has, so there is a shortfall to make an offer for.
    ASSERT_TRUE(OfferPopupSystem::Instance->TryShowNotEnoughGemsOffer(gems + 10));
    Do({"offer_buy", "purchase_buy"});
    saysWhy("cannot write");
    EXPECT_EQ(Gems(), gems);
    Files::InjectFaults({});
    errors.clear();

    // Nothing was charged.
    Do({"offer_later", "menu_store"});
    // Had the payment gone through and only the gems been held back, the order would now come back
    // as a restored purchase.
    EXPECT_EQ(Restore(), "No earlier purchases to restore");
}

TEST_F(StoreTest, OnlyAFailureThatTheStorageMayHaveCausedSaysThatTheGemsCannotBeKept) {
    OpenStore();
    // The failure is raised on the platform itself, so each reason can be tried without steering a
    // real purchase into it.
    PurchaseSandbox& platform = *Scene::Find<PurchaseSandbox>(Inactive::Include);
    // How the platform turned a pack down, and how the notice that follows begins while the data folder cannot be
    // written and while it can: with why the gems cannot be kept, with a restore of the order owed, or none at all.
    constexpr std::string_view kCannotBeKept = "Your gems and settings could not be saved";
    constexpr std::string_view kRestoring = "Looking for your earlier purchases";
    // Taking the last row as an example: an order awaiting confirmation explains the storage while
    // writing fails, but starts a restore once writing works. A payment that failed or was
    // cancelled shows no notice either way, as storage had no part in it.
    const std::tuple<OrderFailure, std::string_view, std::string_view> cases[] = {
        {OrderFailure::PaymentFailed, "", ""},
        {OrderFailure::Cancelled, "", ""},
        {OrderFailure::StorageFailed, kCannotBeKept, ""},
        {OrderFailure::AwaitingConfirmation, kCannotBeKept, kRestoring}};
    for (const auto& [reason, whileFailing, whileSound] : cases) {
        // Each reason is tried with broken storage and with sound storage, as the same reason may
        // call for a different notice.
        for (const bool failing : {true, false}) {
            SCOPED_TRACE(testing::Message() << NameOf(reason) << (failing ? " while failing" : ""));
            if (failing) Files::InjectFaults([](Files::Operation, std::string_view) { return true; });
            platform.OnPurchaseFailed.Raise({{{"pitchmoor.gems_250"}}, reason, ""});
            const std::string_view expected = failing ? whileFailing : whileSound;
            const std::string notice = Notice();
            // An empty expectation is checked apart, because every text starts with the empty text
            // and the row would pass whatever was shown.
            EXPECT_TRUE(expected.empty() ? notice.empty() : notice.starts_with(expected)) << notice;
            Files::InjectFaults({});
            // The next case reads its notice at once, so the one before must be gone by then.
            game->WaitUntil([&] { return Notice().empty(); }, 10);
        }
    }
}

TEST_F(StoreTest, AStoreThatCannotBeReachedSaysSoWhereverItSellsAndShowsNoBlankButton) {
    constexpr std::string_view kUnreachable = "The store cannot be reached. You can buy gems again once it is back.";
    // Checks the message on all three tabs, then the buttons on the gem tab. It expects both gifts
    // to be there to take, so it has to run before one is claimed.
    const auto look = [&](bool reachable) {
        for (const char* tab : {"tab_gems", "tab_challenges", "tab_shop"}) {
            Do({tab});
            EXPECT_EQ(game->Shows(kUnreachable), !reachable) << tab;
        }
        Do({"tab_gems"});
        for (const SeenWidget& seen : game->See()) {
            if (seen.name.starts_with("offer_") || seen.name.starts_with("buy_")) {
                // A button without a price must still say something, even when it cannot be
                // tapped.
                EXPECT_FALSE(IsBlank(seen.text)) << seen.name;
                // With the store away, "offer_daily_gift" and "offer_advert_gift" can still be
                // tapped while "buy_gems_250" cannot. With the store there, all of them can.
                EXPECT_EQ(seen.tappable, reachable || seen.name.ends_with("_gift")) << seen.name;
            }
        }
    };
    OpenStore();
    look(/*reachable=*/true);

    Quit();
    CutOffTheStore();
    Start();
    ContinueCareer(*game);
    Do({"menu_store"});
    look(/*reachable=*/false);
    // A free gift is still given.
    Do({"offer_daily_gift"});
    // 50 + 5: the daily gift needs no purchase service.
    EXPECT_EQ(Gems(), 55);
    // The salesman's card, whose offer he chose to see.
    Do({"menu_player"});
    // A copy of the deck's card with its right side replaced, so that a swipe to the right asks
    // for the gem offer and for nothing else.
    RandomEvent salesman = EventDeck::FromAssets()._rateGameEvent;
    salesman.RightEffects._effects = {{EffectCategory::SpecialOfferGems, 0}};
    Scene::Find<EventCardManager>()->DisplayEvent(salesman);
    // The card has to be ready to take the swipe before it is sent.
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("event_card"); }, 5));
    SwipeCard(*game, /*left=*/false);
    EXPECT_TRUE(game->WaitUntil([&] { return Notice() == kUnreachable; }, 10)) << Notice();

    // The pack that would cover a shortfall on the way to a dearer rating.
    Quit();
    // Clearing the whole folder makes the next start a first one, which leads to the wizard. The
    // ledger is blocked afterwards, as clearing the folder would also remove what blocks it.
    std::filesystem::remove_all(options.dataFolder);
    CutOffTheStore();
    ChooseARatingBeyondTheGems();
    Do({"continue"});
    EXPECT_TRUE(game->Shows(kUnreachable));
    EXPECT_FALSE(game->CanTap("shortfall_buy"));
}

TEST_F(StoreTest, AnOfferWithoutAPriceShowsNoCountdownDiscountOrStruckPrice) {
    // What each offer tells of its price. Priced, it shows each; while the store cannot be reached, none.
    struct Case {
        const char* offer;
        const char* what;
        const char* text;
    };
    // The texts are cut where time would change them. A deal bought a moment ago has 23:59 and
    // some seconds left, so "RENEWS IN 23:5" matches for the next minutes. A saving is the struck
    // price less the real one: $4.99 less $3.00 leaves the $1.99 that the starter pack costs.
    const Case cases[] = {
        {"starter pack", "countdown", "ENDS IN 2D 23H"},
        {"starter pack", "discount", "60% OFF"},
        {"starter pack", "struck price", "$4.99"},
        {"captain's bundle", "discount", "20% OFF"},
        {"captain's bundle", "struck price", "$14.99"},
        {"daily deal", "countdown", "RENEWS IN 23:5"},
        {"daily deal", "struck price", "$1.99"},
        {"starter pack's pop-up", "countdown", "ENDS IN 2D 23H"},
        {"starter pack's pop-up", "discount", "60% off"},
        {"starter pack's pop-up", "struck price", "Worth: $4.99"},
        {"starter pack's pop-up", "saving", "You save $3.00"},
        {"daily deal's pop-up", "countdown", "ENDS IN 23H 5"},
        {"daily deal's pop-up", "struck price", "Worth: $1.99"},
        {"daily deal's pop-up", "saving", "You save $1.00"},
    };
    // The same rows serve both ways: the priced pass proves that each text can be found, which
    // gives meaning to its absence in the other.
    const auto look = [&](bool priced) {
        std::map<std::string, std::vector<std::string>> shown;
        Do({"tab_gems"});
        // The three cards stand on one tab, so each of them gets the texts of that whole tab.
        for (const char* card : {"starter pack", "captain's bundle", "daily deal"}) shown[card] = SortedTexts();
        // The pop-ups are compared by what they add, so a line on the cards behind them cannot
        // stand in for one of theirs.
        shown["starter pack's pop-up"] = PopupTexts<BundleOfferPopup>("starter_pack");
        shown["daily deal's pop-up"] = PopupTexts<GemPackageOfferPopup>("daily_deal");
        for (const Case& row : cases) {
            // A part of a text is enough, as a row may give only the beginning of a countdown.
            const bool found = std::ranges::any_of(
                shown[row.offer], [&](const std::string& text) { return text.find(row.text) != std::string::npos; });
            EXPECT_EQ(found, priced) << row.offer << "'s " << row.what << ", " << row.text;
        }
        // Its gems are named once, although its subtitle counts them too.
        EXPECT_EQ(std::ranges::count(shown["daily deal's pop-up"], "160 gems"), 1);
    };
    OpenStore();
    // Bought today, so that it counts down to its return.
    Do({"offer_daily_deal", "purchase_buy"});
    look(/*priced=*/true);

    Quit();
    CutOffTheStore();
    Start();
    ContinueCareer(*game);
    Do({"menu_store"});
    look(/*priced=*/false);
}

TEST_F(StoreTest, PricesFollowALanguageChosenOnTheTitleScreen) {
    OpenStore();
    EXPECT_THAT(game->TextOf("buy_gems_250"), testing::HasSubstr("$2.99"));
    // Back to the title screen, where the language is chosen before the career is loaded.
    Start();
    Taps({"language_nl"});
    game->Wait(0.5);
    ContinueCareer(*game);
    Do({"menu_store"});
    // The notation turns Dutch while the currency stays the dollar: the language alone does not
    // move the price to euros.
    EXPECT_THAT(game->TextOf("buy_gems_250"), testing::HasSubstr(FormatCurrency(299, "USD", "nl_NL")));
}

TEST_F(StoreTest, PricesAreInTheCurrencyOfTheDevicesMoneyOrElseInDollars) {
    // The language follows the device, or is English where the game does not speak the device's. Each struck price is
    // one that the currency's shops ask, and the starter pack's pop-up says what it saves.
    struct Case {
        const char* device;
        const char* pack;
        const char* starterPackStruck;
        const char* dailyDealStruck;
        const char* bundleStruck;
        const char* youSave;
    };
    // The region picks the currency and the game's language picks the notation. A German device
    // pays in euros written the English way, and a Japanese one falls back to dollars. Each saving
    // is the struck price less the pack's own: in pounds, 4.49 less 1.79 gives 2.70.
    const Case cases[] = {
        {"en_US", "$2.99", "$4.99", "$1.99", "$14.99", "You save $3.00"},
        {"en_GB", "£2.79", "£4.49", "£1.79", "£14.49", "You save £2.70"},
        {"es_ES", "2,99\u00a0€", "4,99\u00a0€", "1,99\u00a0€", "16,29\u00a0€", "Ahorras 3,00\u00a0€"},
        {"de_DE", "€2.99", "€4.99", "€1.99", "€16.29", "You save €3.00"},
        {"pt_BR", "R$\u00a016,90", "R$\u00a027,90", "R$\u00a011,90", "R$\u00a081,90", "Você economiza R$\u00a017,00"},
        {"ja_JP", "$2.99", "$4.99", "$1.99", "$14.99", "You save $3.00"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.device);
        Quit();
        // Every device starts from an empty folder, since a starter pack already offered or a deal
        // already seen would change what the next one shows.
        std::filesystem::remove_all(options.dataFolder);
        std::filesystem::create_directories(options.dataFolder);
        options.locale = row.device;
        Start();
        Files::Replace(LocalRemoteConfig::kFileName, kStarterPackOffer);
        OpenStore();
        // The offer lies over the store, so it must have come up and been turned down before the
        // cards below are tapped.
        ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("offer_later"); }, 5));
        EXPECT_TRUE(game->Shows(row.youSave));
        Do({"offer_later"});

        EXPECT_THAT(game->TextOf("buy_gems_250"), testing::HasSubstr(row.pack));
        EXPECT_EQ(StruckOver("offer_starter_pack"), row.starterPackStruck);
        EXPECT_EQ(StruckOver("offer_daily_deal"), row.dailyDealStruck);
        EXPECT_EQ(StruckOver("offer_captains_bundle"), row.bundleStruck);
        // The items whose prices they are are sold on no card.
        for (const StoreItemDefinition* item : IAPManager::Instance->GetCatalog()->Items()) {
            // Items without a presentation, or without another item to take a struck price from,
            // have nothing to check here.
            const StorePresentationSection* presentation = item->Presentation();
            if (!presentation || !presentation->UsesReferenceItem()) continue;
            for (const SeenWidget& seen : game->See())
                EXPECT_THAT(seen.name, testing::Not(testing::EndsWith(presentation->ReferenceItem)));
        }
        Do({"buy_gems_250"});
        // The sheet must ask the same price as the button that opened it.
        EXPECT_TRUE(game->Shows(row.pack)) << "the purchase sheet";
        Do({"purchase_cancel"});
    }
}

TEST_F(StoreTest, APriceIsStruckOnlyBesideAPriceInTheSameCurrency) {
    // Prices that sell the starter pack in pounds and the item at its full price, which strikes it, in dollars alone.
    const std::filesystem::path shipped = options.assetFolder;
    // A folder of links to the shipped assets, in which only the store's part is a real copy. The
    // price file can then be changed without touching the shipped one.
    const std::filesystem::path assets = options.dataFolder + "/assets";
    std::filesystem::create_directories(assets);
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        if (entry.path().filename() != "store")
            std::filesystem::create_symlink(entry.path(), assets / entry.path().filename());
    }
    std::filesystem::copy(shipped / "store", assets / "store");
    const std::filesystem::path priceFile = assets / "store/sandbox_prices.json";
    Json prices = ParseJson((std::stringstream() << std::ifstream(priceFile).rdbuf()).str(), "prices");
    for (Json& product : prices["products"]) {
        if (product["id"] == "pitchmoor.starter_pack_full_price") {
            // Erasing gives the number of keys removed, so the test stops if there was no price in
            // pounds to take away and the rest would prove nothing.
            ASSERT_EQ(product["cents"].erase("GBP"), 1);
        }
    }
    std::ofstream(priceFile) << ToText(prices);
    // Set before the start, so that the game reads its prices from the changed folder.
    options.assetFolder = assets.string();
    options.locale = "en_GB";

    Start();
    Files::Replace(LocalRemoteConfig::kFileName, kStarterPackOffer);
    OpenStore();
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("offer_later"); }, 5));
    EXPECT_EQ(game->TextOf("offer_buy"), "£1.79");
    // With no struck price in pounds there is nothing to subtract from either, so the saving goes
    // together with the worth.
    EXPECT_FALSE(game->Shows("Worth:"));
    EXPECT_FALSE(game->Shows("You save"));
    Do({"offer_later"});
    EXPECT_EQ(game->TextOf("offer_starter_pack"), "£1.79");
    // Neither the dollars nor the same figure in pounds.
    EXPECT_FALSE(game->Shows("4.99"));
    // Those struck in their own currency are as before.
    EXPECT_EQ(StruckOver("offer_daily_deal"), "£1.79");
    // These two still have their full prices in pounds, which shows that only the missing one is
    // left out.
    EXPECT_EQ(StruckOver("offer_captains_bundle"), "£14.49");
}

TEST_F(StoreTest, TheDailyGiftComesBackAtMidnightAndTheDailyDealADayAfterItWasBought) {
    OpenStore();
    Do({"offer_daily_gift", "offer_daily_deal", "purchase_buy"});
    // The starting gems, a gift of 5 and a deal of 160.
    EXPECT_EQ(Gems(), 50 + 5 + 160);

    Pass(11h);
    // The session starts at noon, so eleven hours later the gift is a little under an hour away.
    // The last digit is left out because some seconds have already passed.
    EXPECT_TRUE(game->Shows("59m 5"));
    EXPECT_FALSE(game->CanTap("offer_daily_gift"));
    EXPECT_FALSE(game->CanTap("offer_daily_deal"));
    Pass(1h);
    // It is now midnight: the gift is back, but the deal, bought twelve hours ago, still has
    // almost twelve to go.
    EXPECT_TRUE(game->Shows("RENEWS IN 11:59:5"));
    Do({"offer_daily_gift"});
    EXPECT_EQ(Gems(), 50 + 2 * 5 + 160);
    EXPECT_FALSE(game->CanTap("offer_daily_deal")) << "bought yesterday, but not a day ago";

    // Completes the 24 hours since the deal was bought, so that it can be sold a second time.
    Pass(12h);
    Do({"offer_daily_deal", "purchase_buy"});
    EXPECT_EQ(Gems(), 50 + 2 * (5 + 160));
}

TEST_F(StoreTest, TheOffersComeBackOnceAClockThatWasAYearAheadIsPutRight) {
    options.virtualClock->start += 365 * 24h;
    OpenStore();
    // The first session has stored times that now lie a year ahead. The clock is put right before
    // the restart, as the start time belongs to a session's beginning.
    options.virtualClock->start -= 365 * 24h;
    ComeBack();
    Do({"menu_store"});
    for (const char* offer :
         {"offer_starter_pack", "offer_daily_gift", "offer_advert_gift", "offer_daily_deal", "offer_captains_bundle"}) {
        EXPECT_TRUE(game->CanTap(offer)) << offer;
    }
    // Three days from the corrected time, not the year and three days that the stored date would
    // give.
    EXPECT_TRUE(game->Shows("ENDS IN 3D 00H"));
}

TEST_F(StoreTest, AnAdvertPaysWhenWatchedAndNotWhenClosedEarly) {
    OpenStore();
    Do({"offer_advert_gift", "advert_close"});
    // Waits on after the advert was closed, so that a reward arriving late would still be caught.
    game->Wait(6);
    EXPECT_EQ(Gems(), 50);

    // An advert closed early does not use up the gift: it can be tapped again, and this time it
    // pays 10.
    Taps({"offer_advert_gift"});
    WatchAdvert();
    EXPECT_EQ(Gems(), 60);
    EXPECT_FALSE(game->CanTap("offer_advert_gift"));
}

TEST_F(StoreTest, AnAdvertDoublesTheMatchPayOnceAndForGood) {
    StartCareer();
    Bot(*game, /*playsMatches=*/true).PlayUntil([&] { return game->CanTap("double_pay"); });
    const int pay = Money();
    // With no pay, twice the pay would be the same amount and the check on doubling would prove
    // nothing.
    ASSERT_GT(pay, 0);
    Taps({"double_pay"});
    WatchAdvert();
    // The career began without money, so the whole balance is the pay of this one match.
    EXPECT_EQ(Money(), 2 * pay);
    EXPECT_FALSE(game->CanTap("double_pay"));
    ComeBack();
    // The doubled amount has been saved, and loading the career neither loses nor repeats it.
    EXPECT_EQ(Money(), 2 * pay);
}

TEST_F(StoreTest, TheStarterPackIsOfferedOverTheThirdMatchsSummaryAndSoldOnce) {
    StartCareer();
    ComeBack();
    // The bot plays on from the career's start and stops as soon as the offer shows, before it
    // could turn it down.
    Bot(*game, /*playsMatches=*/false).PlayUntil([&] { return game->Shows("Maybe later"); });
    const int gems = Gems();
    game->Wait(0.5);
    Do({"offer_buy", "purchase_buy"});
    // The purchase closes the offer and leaves him on the summary beneath it.
    EXPECT_EQ(game->GetScreen(), "Postmatch");

    ComeBack();
    EXPECT_EQ(Gems(), gems + 500);
    // Three matches on record show that the offer came over the third one and not earlier.
    EXPECT_EQ(GameManager::Instance->GetRecord().GetTotalGames(), 3);
    Taps({"menu_store"});
    EXPECT_FALSE(game->Shows("Starter pack"));
}

TEST_F(StoreTest, TrainingWithoutTheGemsGoesOnOnceTheOfferedPackIsBought) {
    StartCareer();
    ComeBack();
    // While the advert's gift is ready, it is offered in place of a pack.
    Do({"menu_store", "offer_advert_gift"});
    WatchAdvert();
    // Spends whatever is left, so the balance is zero and the pack's size can be read straight
    // from it.
    EXPECT_TRUE(Wallet().MakeGemPurchase(Gems()));
    Do({"menu_player", "training", "train_speed", "pay_gems", "training_confirm"});
    Do({"offer_buy", "purchase_buy"});
    EXPECT_EQ(Gems(), 80);
    // Buying the pack does not confirm the training by itself: he is back at the choice and taps
    // again.
    Do({"training_confirm"});
    // Only that something was paid is checked, as the price of a training is not fixed here.
    EXPECT_LT(Gems(), 80);
}

TEST_F(StoreTest, TheOfferedPackCoversAShortfallInTheWizard) {
    ChooseARatingBeyondTheGems();
    // The first tap on continue meets the shortfall instead of starting the career, so it is
    // needed once more after the purchase.
    Do({"continue", "shortfall_buy", "purchase_buy"});
    Do({"continue"});
    EXPECT_TRUE(GameManager::Instance->IsCareerRunning());
    // The 50 he had and the 600 from the pack, less the 70 that the rating costs, make 580.
    EXPECT_EQ(Gems(), 50 + 600 - 70);
}

TEST_F(StoreTest, GemsBoughtOnOneTabBuyMoneyOnTheNextWhichSurvivesARestart) {
    OpenStore();
    Taps({"tab_shop"});
    // This item costs 100 gems, so 50 are not enough.
    EXPECT_FALSE(game->CanTap("shop_1"));
    Do({"tab_gems", "buy_gems_80", "purchase_buy"});
    // Opening the confirmation and cancelling it must leave the 50 + 80 gems alone.
    Do({"tab_shop", "shop_1", "shop_cancel"});
    EXPECT_EQ(Gems(), 130);
    Do({"shop_1", "shop_confirm"});
    // The 30 gems left still cover the cheaper item.
    EXPECT_TRUE(game->CanTap("shop_0"));

    ComeBack();
    EXPECT_EQ(Gems(), 30);
    // The money comes from the one item bought, as the career had none before.
    EXPECT_EQ(Money(), 150000);
}

TEST_F(StoreTest, TheShopCountsEnergyAsUnlimited) {
    OpenStore();
    Do({"tab_shop"});
    EXPECT_TRUE(game->Shows("∞"));
    EXPECT_FALSE(game->CanTap("get_energy"));
}

TEST_F(StoreTest, EnergyIsChargedOnlyWhileTheGemsCoverIt) {
    OpenStore();
    EnergyStoreDisplay* shop = nullptr;
    // Puts an energy shop with a single refill for 30 gems over the store. Ref fills in the
    // pointer that the test uses afterwards.
    Modal(Layer::FullScreen,
          Embed<EnergyStoreDisplay>(std::vector<EnergyIAP>{{.RefillAmount = 5, .GemPrice = 30}}).Ref(shop))
        .Into(Frame::Instance->GetOverlays())
        .SetActive(true);
    shop->SetEnergyIAPs();
    // Two purchases are tried. The first takes 30 of the 50 gems, and the 20 left do not cover the
    // second.
    Do({"energy_0", "shop_confirm", "energy_0", "shop_confirm"});
    EXPECT_EQ(Gems(), 20);
    // The refused attempt must not be reported as a refill either.
    EXPECT_EQ(std::ranges::count(RecordedEventNames(), "refill_energy_5"), 1);
    // Sets the refills again at the present balance, after which a price of 30 against 20 gems can
    // no longer be tapped.
    shop->SetEnergyIAPs();
    EXPECT_FALSE(game->CanTap("energy_0"));
}

TEST_F(StoreTest, TheEnergyShopWritesItsHoursAndGemPricesAsTheLanguageDoes) {
    OpenStore();
    EnergyStoreDisplay* shop = nullptr;
    const EnergyIAP unlimited{.Type = EnergyIAPType::Unlimited, .UnlimitedTimeInHours = 48, .GemPrice = 1200};
    Modal(Layer::FullScreen, Embed<EnergyStoreDisplay>(std::vector{unlimited}).Ref(shop))
        .Into(Frame::Instance->GetOverlays())
        .SetActive(true);
    const std::tuple<const char*, const char*, const char*> languages[] = {
        {"en", "48h", "1,200"}, {"nl", "48 u", "1.200"}, {"pt", "48 h", "1.200"}};
    const auto shown = [&] {
        std::vector<std::string> texts;
        for (const SeenWidget& seen : game->See()) texts.push_back(seen.text);
        return texts;
    };
    for (const auto& [language, hours, price] : languages) {
        ASSERT_TRUE(Localization::SetLanguage(language));
        // The items are set again after each change of language, so that their texts are written
        // anew.
        shop->SetEnergyIAPs();
        game->Wait(0.1);
        // The screen behind the shop shows texts as well, so the two are looked for among them.
        EXPECT_THAT(shown(), testing::IsSupersetOf({hours, price})) << language;
    }
}

TEST_F(StoreTest, AShortfallIsOfferedTheGiftOrTheSmallestPackThatCoversIt) {
    StartCareer();
    // In the first session even a true shortfall gets no offer.
    EXPECT_FALSE(OfferPopupSystem::Instance->TryShowNotEnoughGemsOffer(200));
    ComeBack();
    // He has exactly 50 gems, so nothing is short.
    EXPECT_FALSE(OfferPopupSystem::Instance->TryShowNotEnoughGemsOffer(50));

    // Turned down at once, it does not count, and the next shortfall gets its offer.
    EXPECT_FALSE(Wallet().CheckGemBalance(200));
    // He lacks 150 gems. The pack of 80 would not do, so the one of 250 is offered.
    EXPECT_TRUE(game->Shows("250 gems"));
    Taps({"offer_later"});
    // Here only 10 are missing, which the advert's gift covers, so buying means watching an
    // advert.
    ASSERT_TRUE(OfferPopupSystem::Instance->TryShowNotEnoughGemsOffer(60));
    Taps({"offer_buy"});
    WatchAdvert();
    EXPECT_EQ(Gems(), 60);
    EXPECT_FALSE(game->CanTap("offer_later"));
    // The accepted offer does count, unlike the one turned down, so a further shortfall in this
    // session gets none.
    EXPECT_FALSE(OfferPopupSystem::Instance->TryShowNotEnoughGemsOffer(200));
}

TEST_F(StoreTest, ARemoteFileChangesTheShelfAndAddsAnOfferWhoseFunnelIsReported) {
    Start();
    // Puts one pack on a disabled tab, adds another to the default tab, and sets a rule that
    // offers the bundle in the first session, which would otherwise be spared.
    Files::Replace("remote_config.json", R"({
        "store_layout_v1": {"version": 1, "tabs": [{"id": "default"}, {"id": "hidden", "disabled": true}],
                            "items": [{"id": "gems_6500", "tabId": "hidden"}, {"id": "sponsor_offer", "tabId": "default"}]},
        "offer_popup_rules_v1": {"rules": [{"id": "welcome", "enabled": true,
                                            "timing": {"trigger": 1, "blockFirstSession": false},
                                            "content": {"itemId": "captains_bundle", "template": 1}}]}})");
    OpenStore();
    game->Wait(2);
    EXPECT_TRUE(game->Shows("You save $3.00"));
    // Cancelling the sheet leads back to the offer, so the same pop-up can be bought from on the
    // second try.
    Do({"offer_buy", "purchase_cancel", "offer_buy", "purchase_buy"});
    // The 50 gems he had and 1500 from the bundle, paid once for two attempts.
    EXPECT_EQ(Gems(), 1550);
    EXPECT_TRUE(game->CanTap("buy_sponsor_offer"));
    EXPECT_FALSE(game->Shows("6,500 gems"));

    std::vector<std::string> stages;
    for (const std::string& name : RecordedEventNames()) {
        // Keeps only the offer's own events, in the order they were recorded, with their common
        // prefix cut off.
        if (name.starts_with("offer_popup_")) stages.push_back(ReplaceAll(name, "offer_popup_", ""));
    }
    // The offer is shown once but its button is tapped twice, so the steps from the click onwards
    // appear twice: first ending in failure for the cancelled sheet, then in success.
    EXPECT_EQ(Join(stages, " "),
              "eligible shown qualified_view buy_clicked purchase_started purchase_failed "
              "buy_clicked purchase_started purchase_succeeded");
}

TEST_F(StoreTest, TheBotTurnsAnOfferDown) {
    StartCareer();
    ComeBack();
    ASSERT_TRUE(OfferPopupSystem::Instance->TryShowNotEnoughGemsOffer(200));
    // The menu can only be tapped once the offer is out of the way, so reaching it shows that the
    // bot got past.
    Bot(*game, /*playsMatches=*/false).PlayUntil([&] { return game->CanTap("menu_store"); });
    // An unchanged balance shows that it did so without buying.
    EXPECT_EQ(Gems(), 50);
}

}  // namespace
}  // namespace pitchmoor
