#include <cerrno>
#include <filesystem>
#include <functional>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/game_test.h"
#include "career/game_manager.h"
#include "career/retirement.h"
#include "career/save/save_manager.h"
#include "driver/bot.h"
#include "engine/core/scene.h"
#include "engine/io/files.h"
#include "progression/challenges/live_challenge_system.h"
#include "progression/events/event_card_manager.h"
#include "progression/objectives/objective_manager.h"
#include "services/purchases/order_ledger.h"

namespace pitchmoor {
namespace {

namespace fs = std::filesystem;

constexpr int kRetirementReward = 125;

Balance& Wallet() {
    return GameManager::Instance->GetBalance();
}
int Gems() {
    return Wallet().GetBalance(BalanceType::Gem);
}
PlayerStats& Stats() {
    return GameManager::Instance->GetMyPlayer()->GetPlayerStats();
}

/// What the storage does wrong while the player acts. Reads fail from the start, writes from when he acts; either way
/// the game then quits, and starts again with the storage mended.
struct Storage {
    const char* name;
    Files::FaultInjector faults;
    bool fromStart;
};

Files::FaultInjector Failing(Files::Operation failed, std::string_view prefix, int error) {
    return [=](Files::Operation operation, std::string_view name) {
        errno = error;
        return operation == failed && name.starts_with(prefix);
    };
}

const Storage kStorage[] = {
    {"TheFileUnreadable", Failing(Files::Operation::Read, "preferences.json", EACCES), true},
    {"BothUnreadable", Failing(Files::Operation::Read, "preferences", EACCES), true},
    {"ThePreferencesWriteFailing", Failing(Files::Operation::SyncFile, "preferences", EIO), false},
    {"TheCareerOutOfSpace", Failing(Files::Operation::Write, "career", ENOSPC), false},
    {"TheFolderSyncFailing", Failing(Files::Operation::SyncFolder, "", EIO), false},
};

/// The player's part: a change of gems and what it goes with.
struct GemAction {
    const char* name;
    std::function<void(Driver&)> act;
    /// Whether what goes with the gems was kept; none where the gems are all that is kept.
    std::function<bool()> kept;
};

/// What the career holds before each try.
struct Before {
    int money = 0;
    int speed = 0;
    int curve = 0;
    int objective = -1;
    int challenge = -1;
};
Before before;

/// Stops at a control that cannot be tapped, as one that storage failing has disabled.
void Taps(Driver& game, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        if (!game.WaitUntil([&] { return game.CanTap(name); }, 3)) return;
        game.Tap(name);
    }
}

RandomEvent CardThatPays(Effect gems, PlayerStatType stat) {
    RandomEvent card = EventDeck::FromAssets()._rateGameEvent;
    card.LeftEffects._effects = {gems, {EffectCategory::Stat, 1, stat}};
    card.RightEffects._effects = {{EffectCategory::Stat, -1, stat}};
    return card;
}

void Choose(Driver& game, const RandomEvent& card) {
    Scene::Find<EventCardManager>()->DisplayEvent(card);
    ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("event_card"); }, 5));
    SwipeCard(game, /*left=*/true);
    game.Wait(1);
}

void WatchAdvertIfItPlays(Driver& game) {
    if (game.WaitUntil([&] { return game.Shows("Reward earned"); }, 10)) game.TapWhenReady("advert_close");
}

const GemAction kActions[] = {
    {"TheShop",
     [](Driver& game) {
         Taps(game, {"menu_store", "tab_shop", "shop_0", "shop_confirm"});
     },
     [] { return GameManager::Instance->GetBalance().GetBalance(BalanceType::Money) > before.money; }},
    {"TrainingWithGems",
     [](Driver& game) {
         Taps(game, {"menu_player", "training", "train_speed", "pay_gems", "training_confirm"});
     },
     [] { return Stats().GetStatValue(PlayerStatType::Speed) > before.speed; }},
    {"TheCaptaincy",
     [](Driver& game) {
         Taps(game, {"menu_player", "profile", "captaincy"});
     },
     [] { return GameManager::Instance->GetCaptaincyStatus(); }},
    {"ACardsGems",
     [](Driver& game) {
         Choose(game, CardThatPays({EffectCategory::Gems, 30}, PlayerStatType::Speed));
     },
     [] { return Stats().GetStatValue(PlayerStatType::Speed) > before.speed; }},
    {"ACardsAdvert",
     [](Driver& game) {
         Choose(game, CardThatPays({EffectCategory::WatchAd, 30}, PlayerStatType::Curve));
         WatchAdvertIfItPlays(game);
     },
     [] { return Stats().GetStatValue(PlayerStatType::Curve) > before.curve; }},
    {"AnObjective",
     [](Driver&) {
         static_cast<void>(ObjectiveManager::Claim(
             *Scene::Find<ObjectiveManager>()->GetObjectives().at(before.objective), /*isSponsor=*/false));
     },
     [] { return Scene::Find<ObjectiveManager>()->GetObjectives().at(before.objective)->IsClaimed(); }},
    {"AChallenge", [](Driver&) { LiveChallengeSystem::Instance->Claim(before.challenge); },
     [] { return LiveChallengeSystem::Instance->GetCurrentChallenges().at(before.challenge).GetClaimedStatus(); }},
    {"TheDailyGift",
     [](Driver& game) {
         Taps(game, {"menu_store", "offer_daily_gift"});
         game.Wait(0.5);
     },
     nullptr},
    {"TheAdvertGift",
     [](Driver& game) {
         Taps(game, {"menu_store", "offer_advert_gift"});
         WatchAdvertIfItPlays(game);
     },
     nullptr},
    {"APack",
     [](Driver& game) {
         Taps(game, {"menu_store", "buy_gems_250", "purchase_buy"});
         game.Wait(0.5);
     },
     nullptr},
    {"Retirement", [](Driver&) { static_cast<void>(RetireCareer(kRetirementReward)); },
     [] { return !SaveManager::Instance->HasSaveGame(0); }},
};

/// A career with gems to spend, an objective and a challenge to claim, kept as a folder to start from again and again.
class StorageFailingTest : public GameTest {
protected:
    void SetUp() override {
        StartCareer();
        GameManager::Instance->SetInjury(0);
        ASSERT_TRUE(Wallet().AddToInstallationGems(2'000));
        // A game played, so that an objective and a challenge can be claimed.
        LiveChallengeSystem& challenges = *LiveChallengeSystem::Instance;
        Bot(*game, /*playsMatches=*/false).PlayUntil([&] {
            return challenges.HasUnclaimedCompletedChallenge() &&
                   std::ranges::any_of(Scene::Find<ObjectiveManager>()->GetObjectives(),
                                       ObjectiveManager::IsClaimable) &&
                   game->CanTap("advance");
        });
        SaveManager::Instance->SaveData(/*showNotification=*/false);
        Quit();
        fs::copy(options.dataFolder, _pristine.options.dataFolder, fs::copy_options::recursive);
    }

    /// Starts on the folder as it was before the action, and notes what the career holds.
    void StartAsBefore(const Files::FaultInjector& faults) {
        Quit();
        fs::remove_all(options.dataFolder);
        fs::copy(_pristine.options.dataFolder, options.dataFolder, fs::copy_options::recursive);
        options.fileFaults = faults;
        Start();
        options.fileFaults = {};
        // Preferences that could not be read would bring the tutorials back.
        Preferences::SetInt("QUIT_TUTORIAL", 1);
        ContinueCareer(*game);
        Settle();
        const auto& objectives = Scene::Find<ObjectiveManager>()->GetObjectives();
        const auto& challenges = LiveChallengeSystem::Instance->GetCurrentChallenges();
        before = {
            .money = Wallet().GetBalance(BalanceType::Money),
            .speed = Stats().GetStatValue(PlayerStatType::Speed),
            .curve = Stats().GetStatValue(PlayerStatType::Curve),
            .objective =
                static_cast<int>(std::ranges::find_if(objectives, ObjectiveManager::IsClaimable) - objectives.begin()),
            .challenge =
                static_cast<int>(std::ranges::find_if(challenges,
                                                      [](const LiveChallenge& each) {
                                                          return LiveChallengeSystem::Instance->CheckIfComplete(each) &&
                                                                 !each.GetClaimedStatus();
                                                      }) -
                                 challenges.begin())};
    }

    /// Starts again on the folder as the last run left it, with the storage sound. False when no career is saved.
    bool Restart() {
        Start();
        if (!SaveManager::Instance->HasSaveGame(0)) return false;
        ContinueCareer(*game);
        Settle();
        return true;
    }

    /// Sets aside the offers of a second session and the cards of the week.
    void Settle() {
        for (int tries = 0; tries < 20 && !game->CanTap("menu_store"); ++tries) {
            game->Wait(0.25);
            if (game->CanTap("offer_later")) game->Tap("offer_later");
            if (game->CanTap("event_card")) SwipeCard(*game, /*left=*/true);
        }
    }

    int GemsAfterRestart() {
        const bool running = Restart();
        return running ? Gems() : Wallet().GetBalance(BalanceType::Gem);
    }

    /// What a run with the storage failing logged says what failed, and nothing else.
    void ExpectOnlyStorageErrors() {
        const testing::Matcher<std::string> storage = testing::ContainsRegex(
            "Permission denied|Input/output error|No space left|not written in this run|could not be written");
        EXPECT_THAT(errors, testing::Each(storage));
        errors.clear();
    }

    Sandbox _pristine;
};

/// Each action, against each storage state and with a restart after it: the gems and the career agree, nothing is paid
/// twice and nothing is lost.
class GemsAndCareerTest : public StorageFailingTest, public testing::WithParamInterface<GemAction> {
protected:
    bool Kept() { return GetParam().kept ? GetParam().kept() : false; }
};

TEST_P(GemsAndCareerTest, AfterARestartTheGemsAndTheCareerAgree) {
    // With the storage sound, what the action pays or costs.
    StartAsBefore({});
    const int start = Gems();
    GetParam().act(*game);
    game->Wait(0.5);
    Quit();
    const int change = GemsAfterRestart() - start;
    ASSERT_NE(change, 0);
    if (GetParam().kept) {
        ASSERT_TRUE(Kept());
    }

    for (const Storage& storage : kStorage) {
        SCOPED_TRACE(storage.name);
        StartAsBefore(storage.fromStart ? storage.faults : Files::FaultInjector{});
        if (!storage.fromStart) Files::InjectFaults(storage.faults);
        GetParam().act(*game);
        game->Wait(0.5);
        Quit();
        ExpectOnlyStorageErrors();

        const int gems = GemsAfterRestart();
        // A pack or gift is all in its gems; else they go with what they paid for, or not at all.
        const bool kept = GetParam().kept ? Kept() : gems != start;
        EXPECT_EQ(gems, start + (kept ? change : 0)) << (kept ? "kept" : "not kept");
        EXPECT_TRUE(OrderLedger::Load().Orders().pending.empty());
        if (!kept) {
            // What was refused or lost can be had once the storage holds.
            GetParam().act(*game);
            game->Wait(0.5);
        }
        // Once, and not again after a further restart.
        EXPECT_EQ(GemsAfterRestart(), start + change);
        EXPECT_TRUE(errors.empty()) << errors.front();
        errors.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Gems, GemsAndCareerTest, testing::ValuesIn(kActions),
                         [](const auto& row) { return row.param.name; });

TEST_F(StorageFailingTest, ASpendThatThePreferencesMissedOutlastsARunThatCouldNotReadThem) {
    StartAsBefore({});
    const int gems = Gems();
    // From the moment he buys, so that the shop takes the tap and the career's save holds the spend.
    Taps({"menu_store", "tab_shop", "shop_0"});
    Files::InjectFaults(Failing(Files::Operation::SyncFile, "preferences", EIO));
    Taps({"shop_confirm"});
    game->Wait(0.5);
    const int spent = gems - Gems();
    ASSERT_GT(spent, 0);
    Quit();
    ExpectOnlyStorageErrors();

    // The career kept the spend, the preferences did not; then a run that reads neither file saves the career again.
    options.fileFaults = Failing(Files::Operation::Read, "preferences", EACCES);
    Start();
    options.fileFaults = {};
    Preferences::SetInt("QUIT_TUTORIAL", 1);
    ContinueCareer(*game);
    SaveManager::Instance->SaveData(/*showNotification=*/false);
    Quit();
    ExpectOnlyStorageErrors();

    ASSERT_TRUE(Restart());
    EXPECT_GT(Wallet().GetBalance(BalanceType::Money), before.money);
    EXPECT_EQ(Gems(), gems - spent);
}

}  // namespace
}  // namespace pitchmoor
