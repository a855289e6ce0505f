#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "career/add_career.h"
#include "career/create_player_settings.h"
#include "career/game_manager.h"
#include "career/save/save_manager.h"
#include "competitions/schedule_generator_v2.h"
#include "support/engine_test.h"

namespace pitchmoor {

/// A game without screens in a small world, for the career and everything built on it. Adjust `world` and `settings`,
/// override `Compose` to add components, and call `StartCareer` (or `Boot`, for a game without a career).
///
/// Albion (nation 0, national team 90) has a top league of clubs 0 to 7 (rated 80 to 66) and a second of clubs 8 to 15
/// (60 to 46). They play on the weekends of weeks 1 to 14, and two clubs change places. The second league's cup is on
/// the midweeks of weeks 3, 5 and 7. Gallia (nation 1, national team 60) has clubs 16 to 19 (70 to 40), which play
/// every fourth weekend from week 1 to 21. The transfer windows are weeks 0 to 1 and 9 to 10.
class CareerTest : public EngineTest {
protected:
    static constexpr int kAlbion = 0;
    static constexpr int kGallia = 1;
    static constexpr int kTopClub = 0;
    static constexpr int kSecondTierClub = 12;
    static constexpr int kGallicClub = 18;

    CareerTest();

    /// Adds to the scene, after the services and the career and before anything is created.
    virtual void Compose(Node& /*game*/) {}
    /// Builds the scene, and runs it until the services are ready.
    void Boot();
    /// Quits and boots again on the same data folder. No career is loaded.
    void Reboot();

    /// "Joe Bloggs" of Albion, an all-rounder.
    static CreatePlayerSettings Newcomer(int clubId = kSecondTierClub, int rating = 50);
    /// Boots if need be, creates the player and runs on until the clock first stops: at his first match.
    void StartCareer(const CreatePlayerSettings& newcomer = Newcomer());

    /// Runs until the clock has stopped.
    void Settle();
    /// One step on: simulates the user's match with him in it if there is one now, else presses the advance button.
    void PlayOn();
    /// Plays on until the week has begun or the season has ended.
    void PlayUntilWeek(int week);
    void PlaySeason();

    static GameManager& Career() { return *GameManager::Instance; }
    static Player& User() { return *Career().GetMyPlayer(); }
    static Balance& Wallet() { return Career().GetBalance(); }
    static int Money() { return Wallet().GetBalance(BalanceType::Money); }
    static int Gems() { return Wallet().GetBalance(BalanceType::Gem); }
    static TimeController& Calendar() { return *TimeController::Instance; }
    static ScheduleGeneratorV2& Schedule() { return *ScheduleGeneratorV2::Instance; }
    static SaveManager& Saves() { return *SaveManager::Instance; }

    std::shared_ptr<const TournamentDatabaseSO> world;
    /// As shipped, but with the small world's windows and no pause between time points.
    CareerSettings settings;
};

/// The same inside the real shell, with a blank screen for every key.
class CareerShellTest : public CareerTest {
protected:
    void Compose(Node& game) override;

    static std::string CurrentScreen();
    /// Waits some seconds for a toast or newspaper that shows the text, as it reads without its markup.
    bool Announces(std::string_view text);
};

}  // namespace pitchmoor
