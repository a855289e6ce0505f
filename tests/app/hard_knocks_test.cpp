/*
 * Puts a career's files through failing writes, cut or unreadable preferences, leftovers of a
 * crash, absurd saves and old ids, then checks what the player is told and what a restart brings
 * back. Most tests create a career, harm the files or inject faults, start again and continue the
 * career. Faults given in options.fileFaults hold from the next start, those given to
 * Files::InjectFaults from that moment in the running game. The fixture's destructor turns
 * whatever is left in errors into failures, so a test that expects an error must take it out with
 * std::exchange.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "app/game_test.h"
#include "career/announcements.h"
#include "career/game_manager.h"
#include "career/save/career_snapshot.h"
#include "career/save/save_file.h"
#include "career/save/save_manager.h"
#include "career/time_controller.h"
#include "competitions/schedule_generator_v2.h"
#include "driver/bot.h"
#include "engine/io/files.h"
#include "services/purchases/order_ledger.h"
#include "ui/club/league_ranking.h"
#include "world/people/person_database.h"

namespace pitchmoor {
namespace {

// A name within the data folder, as the Files functions take it; ReadWholeFile needs the full path
// instead.
constexpr const char* kSave = "career0.pm";

class HardKnocksTest : public GameTest {
protected:
    // Serves as the measure of progress: a higher count means play went on, and the old count
    // after a restart means the older save was loaded.
    static int Games() { return GameManager::Instance->GetRecord().GetTotalGames(); }
    void PlayUntil(const std::function<bool()>& done) { Bot(*game, /*playsMatches=*/false).PlayUntil(done); }
};

// The three rounds share one career. Each saves while the storage is sound, plays on with one
// operation failing, and must come back to the saved state.
TEST_F(HardKnocksTest, WhenNothingCanBeWrittenThePlayerIsToldAndTheOldCareerSurvives) {
    StartCareer();
    // A read-only folder fails at opening, a full disk at writing or flushing.
    for (const auto failing : {Files::Operation::Open, Files::Operation::Write, Files::Operation::Flush}) {
        // Brings the file level with the game, so that the count and the bytes noted next describe
        // the same moment.
        SaveManager::Instance->SaveData(/*showNotification=*/false);
        const int games = Games();
        const auto saved = Files::Read(kSave);

        // The file's name is ignored, so the preferences fail along with the career; that is why
        // two errors are expected in each round.
        Files::InjectFaults([failing](Files::Operation operation, auto) { return operation == failing; });
        PlayUntil([&] { return Games() > games; });
        EXPECT_TRUE(game->WaitUntil([&] { return game->Shows("could not be saved"); }, 30));

        // Quits the old run while its fault still holds, so a write made at quitting fails too.
        // The new run takes its faults from options, where none are set.
        Start();
        // Once for each file, at the first failure of a run.
        using testing::AllOf, testing::HasSubstr;
        // Unordered, because either file may be the first to fail. The exchange also leaves the
        // list empty for the next round.
        EXPECT_THAT(
            std::exchange(errors, {}),
            testing::UnorderedElementsAre(AllOf(HasSubstr("SaveManager: Cannot save"), HasSubstr("career0.pm")),
                                          AllOf(HasSubstr("Preferences: Not saved"), HasSubstr("preferences.json"))));
        EXPECT_EQ(Files::Read(kSave), saved);
        ContinueCareer(*game);
        // What was played after the last good save is gone, and nothing before it.
        EXPECT_EQ(Games(), games);
    }
}

TEST_F(HardKnocksTest, ADamagedPreferencesFileKeepsTheGemsAndOneBeyondRepairIsAnnounced) {
    constexpr const char* kLost = "Your gems and settings could not be loaded";
    StartCareer();
    Balance& wallet = GameManager::Instance->GetBalance();
    // The call adds to the balance, so the difference is passed: a wallet holding 50 gets 23 and
    // ends at 73.
    ASSERT_TRUE(wallet.AddToInstallationGems(73 - wallet.GetBalance(BalanceType::Gem)));
    Quit();
    // Keeps the first half of the file, so 100 bytes become 50 and the JSON loses its end. The
    // file must exist, or value() throws.
    const auto cutShort = [this](std::string_view name) {
        const std::string path = fmt::format("{}/{}", options.dataFolder, name);
        const std::string content = ReadWholeFile(path).value();
        std::filesystem::resize_file(path, content.size() / 2);
    };

    // Only the main file is cut here, so the 73 gems expected below have to come from the copy.
    cutShort(Preferences::kFileName);
    Start();
    // False is the wanted result: the message must stay away for the whole wait.
    EXPECT_FALSE(game->WaitUntil([&] { return game->Shows(kLost); }, 5));
    ContinueCareer(*game);
    EXPECT_EQ(GameManager::Instance->GetBalance().GetBalance(BalanceType::Gem), 73);
    Quit();

    // With both files cut there is nothing to recover from. The career still loads, but its gems
    // begin at 0.
    cutShort(Preferences::kFileName);
    cutShort(Preferences::kCopyName);
    Start();
    EXPECT_TRUE(game->WaitUntil([&] { return game->Shows(kLost); }, 10));
    EXPECT_THAT(std::exchange(errors, {}), testing::ElementsAre(testing::HasSubstr("Preferences: Starting afresh")));
    ContinueCareer(*game);
    EXPECT_EQ(GameManager::Instance->GetBalance().GetBalance(BalanceType::Gem), 0);
}

TEST_F(HardKnocksTest, PreferencesThatMayNotBeReadAreKeptAndAPackBoughtMeanwhileIsPaidOnceWhenTheyCanBe) {
    // Asks the instance anew on each call, since the balance of a run that has quit must not be
    // used after a restart.
    const auto gems = [] { return GameManager::Instance->GetBalance().GetBalance(BalanceType::Gem); };
    // Empty when the file does not exist, which the check for a damaged file below relies on.
    const auto read = [this](std::string_view name) {
        return ReadWholeFile(fmt::format("{}/{}", options.dataFolder, name));
    };
    StartCareer();
    Balance& wallet = GameManager::Instance->GetBalance();
    ASSERT_TRUE(wallet.AddToInstallationGems(73 - wallet.GetBalance(BalanceType::Gem)));
    Quit();
    const auto file = read(Preferences::kFileName);
    const auto copy = read(Preferences::kCopyName);

    // As when the game last ran as another user.
    options.fileFaults = [](Files::Operation operation, std::string_view name) {
        // The reason comes from errno: this value is what makes the message say "not allowed"
        // rather than something more general.
        errno = EACCES;
        return operation == Files::Operation::Read && name.starts_with("preferences");
    };
    Start();
    // The run just started has its faults already; this keeps them from the starts further down.
    options.fileFaults = {};
    EXPECT_TRUE(game->WaitUntil([&] { return game->Shows("not allowed to read your gems and settings"); }, 10));
    EXPECT_THAT(std::exchange(errors, {}), testing::ElementsAre(testing::HasSubstr("nothing is written in this run")));
    // The flag set by StartCareer is among the preferences that could not be read, so it has to be
    // set again for this run.
    Preferences::SetInt("QUIT_TUTORIAL", 1);
    ContinueCareer(*game);
    // Waits for the message to be there or to be gone. Waiting for it to go first proves that the
    // next one is new and not the old one still showing.
    const auto toldWhy = [&](bool told) {
        return game->WaitUntil([&] { return game->Shows("not allowed to read your gems and settings") == told; }, 20);
    };
    ASSERT_TRUE(toldWhy(false));
    Taps({"menu_store", "buy_gems_250", "purchase_buy"});
    // The pack is owed, and he is told why once more, and again when he asks for it while it is owed.
    EXPECT_TRUE(toldWhy(true));
    ASSERT_TRUE(toldWhy(false));
    // No purchase_buy follows: while the pack is owed, the tap on it must already bring the
    // message.
    Taps({"buy_gems_250"});
    EXPECT_TRUE(toldWhy(true));
    // Neither the 73 gems that could not be read nor the 250 that are owed may show yet.
    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(OrderLedger::Load().Orders().pending.size(), 1u);
    // The store's state, which is not written in this run either.
    EXPECT_THAT(std::exchange(errors, {}), testing::ElementsAre(testing::HasSubstr("Store state")));
    Quit();
    // Byte for byte the same, so the run neither rewrote the files nor set them aside as damaged.
    EXPECT_EQ(read(Preferences::kFileName), file);
    EXPECT_EQ(read(Preferences::kCopyName), copy);
    EXPECT_FALSE(read("preferences.json.damaged"));

    // Read again, with the pack that the order ledger still owes.
    for (int start = 0; start < 2; ++start) {
        // The first start pays the owed pack, 73 + 250 = 323. The second proves that it is not
        // paid again, which would give 573.
        Start();
        ContinueCareer(*game);
        game->Wait(1);
        EXPECT_EQ(gems(), 73 + 250);
        EXPECT_THAT(OrderLedger::Load().Orders().pending, testing::IsEmpty());
    }
}

TEST_F(HardKnocksTest, APackIsPaidThoughItsCopyCannotBeWrittenAndHeIsToldWhenTheFileCannot) {
    StartCareer();
    const auto gems = [] { return GameManager::Instance->GetBalance().GetBalance(BalanceType::Gem); };
    const std::string copy = fmt::format("{}/{}", options.dataFolder, Preferences::kCopyName);
    std::filesystem::remove(copy);
    // A folder under the copy's name makes writing the copy fail while the main file can still be
    // written.
    std::filesystem::create_directory(copy);
    Taps({"menu_store"});
    for (const int paid : {130, 210}) {
        // The totals are 50 + 80 and 130 + 80, so they rest on a new career holding 50 gems.
        Taps({"buy_gems_80", "purchase_buy"});
        EXPECT_TRUE(game->WaitUntil([&] { return gems() == paid; }, 5));
    }
    // Two purchases, yet one warning about the copy, and no error, since the gems themselves were
    // kept.
    EXPECT_EQ(std::ranges::count_if(warnings, [](const std::string& line) { return line.find("copy") != line.npos; }),
              1);
    // Read while the game still runs, so the balance must have been written at the purchase and
    // not only at quitting.
    EXPECT_THAT(*Files::Read(Preferences::kFileName), testing::HasSubstr("210"));

    // Fails every operation on the main file and on names that begin with its name, such as
    // preferences.json.tmp.
    Files::InjectFaults([](Files::Operation, std::string_view name) {
        errno = ENOSPC;
        return name.starts_with(Preferences::kFileName);
    });
    Taps({"buy_gems_80", "purchase_buy"});
    EXPECT_TRUE(game->WaitUntil([&] { return game->Shows("gems and settings could not be saved"); }, 5));
    // Gems that could not be written are not shown as paid: the balance stays at 210 and does not
    // become 290.
    EXPECT_EQ(gems(), 210);
    // The destructor quits the game before it looks at errors, so a write that failed then could
    // still fail the test.
    Files::InjectFaults({});
    EXPECT_THAT(std::exchange(errors, {}),
                testing::ElementsAre(
                    testing::AllOf(testing::HasSubstr("Preferences: Not saved"), testing::HasSubstr("No space left"))));
}

TEST_F(HardKnocksTest, EveryReasonWhyGemsOrACareerWereNotKeptFitsItsToastInEveryLanguage) {
    Start();
    for (const Language& language : Localization::GetSupportedLanguages()) {
        ASSERT_TRUE(Localization::SetLanguage(language.code));
        for (const std::string what : {"save_error", "preferences_save_error"}) {
            for (const char* why : {"", "_not_permitted", "_failing"}) {
                SCOPED_TRACE(fmt::format("{}: {}{}", language.code, what, why));
                // The parts join into a term such as save_error_failing. A term missing in a
                // language is reported too, when the game quits.
                AnnounceInToast(what + why);
                // Gives the toast time to slide in before the screen is read.
                game->Wait(0.6);
                const auto seen = game->See();
                const auto toast = std::ranges::find(seen, "toast", &SeenWidget::name);
                ASSERT_NE(toast, seen.end());
                EXPECT_FALSE(toast->cut) << toast->text;
                // Lets this toast leave, or the next search could find it instead of the new one.
                game->Wait(3);
            }
        }
    }
}

TEST_F(HardKnocksTest, WhatACrashLeftBesideTheFilesGoesAtTheNextStartAndNothingElse) {
    StartCareer();
    Quit();
    const auto put = [this](std::string_view name) {
        std::ofstream(fmt::format("{}/{}", options.dataFolder, name)) << "half";
    };
    const std::string leftovers[] = {"career0.pm.tmp",           "preview0.pm.tmp",
                                     "preferences.json.tmp",     "preferences.last-good.json.tmp",
                                     "purchase_ledger.json.tmp", "notifications.json.tmp"};
    // Near misses: an unlisted name, a further ending, a file whose .tmp is to stay, and the bare
    // word. The ending alone must not decide what is deleted.
    const std::string others[] = {"notes.tmp", "career0.pm.tmp.old", "analytics.jsonl.tmp", "tmp"};
    for (const std::string& name : leftovers) put(name);
    for (const std::string& name : others) put(name);
    Start();
    game->Wait(1);
    for (const std::string& name : leftovers) EXPECT_FALSE(Files::Exists(name)) << name;
    for (const std::string& name : others) EXPECT_TRUE(Files::Exists(name)) << name;
    // The half-written career0.pm.tmp must not have harmed the career beside it.
    ContinueCareer(*game);
}

TEST_F(HardKnocksTest, QuittingStraightAfterCreationKeepsTheNewCareer) {
    StartCareer();
    // A copy, since the player goes with the game at Quit. No test code saves in between, so the
    // game has to keep the career by itself.
    const std::string name = GameManager::Instance->GetMyPlayer()->GetFullName();
    Quit();

    Start();
    ContinueCareer(*game);
    EXPECT_EQ(GameManager::Instance->GetMyPlayer()->GetFullName(), name);
}

using LongHardKnocksTest = HardKnocksTest;

// The alias gives these tests a suite name of their own to filter by, with the same fixture.
TEST_F(LongHardKnocksTest, AnAbsurdSaveThatIsNotRefusedSurvivesPlay) {
    static constexpr int kMost = std::numeric_limits<int>::max();
    static constexpr int kNobody = 777'777;
    const std::pair<const char*, std::function<void(SaveData&)>> absurdities[] = {
        {"huge and negative numbers",
         [](SaveData& save) {
             save.Contract = Contract(-5, kMost, kMost, -kMost, kMost, kMost);
             save.IsCaptain = true;
             save.WeeksInjured = save.SkillsTrainedAmount = save.FanApproval = -9'999;
             // Odd ids get 9,999 and even ones -9,999, so both extremes meet in one world: club 7
             // is rated 9,999 and club 8 -9,999.
             for (ClubSaveWrapper& club : *save.ClubData) club.Rating = club.ClubID % 2 ? 9'999 : -9'999;
         }},
        {"unknown ids",
         [](SaveData& save) {
             save.FutureTransfer = FutureTransfer(kNobody, save.Contract, 0);
             // The first club loses its own id, which the leagues may still list, and the made-up
             // id is then added to every league.
             save.ClubData->front().ClubID = kNobody;
             for (auto& [league, clubs] : save.RuntimeLeagueClubIdsByLeagueId) clubs.push_back(kNobody);
         }},
        {"empty lists",
         [](SaveData& save) {
             // Keeps what a preview holds, plus the season and the player's seasons. It is built
             // apart because save is overwritten at the end.
             SaveData bare = SavePreview(save);
             bare.Season = save.Season;
             bare.PlayerSeasons = save.PlayerSeasons;
             save = bare;
         }},
    };
    StartCareer();
    SaveManager::Instance->SaveData(/*showNotification=*/false);
    const std::string sound = *Files::Read(kSave);
    for (const auto& [name, spoil] : absurdities) {
        SCOPED_TRACE(name);
        // Comes before the file is replaced, so that nothing the previous run writes at quitting
        // can land on the spoiled save.
        Start();
        Files::Replace(kSave, sound);
        // Read afresh from the sound bytes each time, so one absurdity does not carry over into
        // the next.
        SaveData save = *DeserializeFromFile(kSave);
        spoil(save);
        std::string scratch;
        SerializeToFile(save, kSave, scratch);

        ContinueCareer(*game);
        // Nothing is compared: it is enough that play gets past week 3 with no logged error or
        // missing term.
        PlayUntil([] { return TimeController::Instance->GetWeek() > 3; });
    }
}

TEST_F(HardKnocksTest, ACareerSavedInTheFirstFormatWhenTheContinentalCupsHadOtherIdsLoadsAndPlaysOn) {
    constexpr std::string_view kOld = "south_america_clubs";
    constexpr std::string_view kNew = "south_america_champions";
    StartCareer();
    SaveManager::Instance->SaveData(/*showNotification=*/false);
    SaveData save = *DeserializeFromFile(kSave);

    // As the game wrote it before: the same cups under their old ids, wherever a save names a tournament.
    auto schedule = std::make_shared<SeasonScheduleState>();
    for (const auto& tournament : save.CurrentSeasonSchedule->GetTournaments()) {
        if (tournament->GetTournamentId() != kNew) {
            schedule->AddTournament(*tournament);
            continue;
        }
        // Builds the cup again under the old id and copies its rounds; the other tournaments are
        // taken over as they are.
        TournamentScheduleState renamed(std::string(kOld), tournament->GetDisplayName(), tournament->GetFormat(),
                                        tournament->GetScope(), tournament->GetParticipantType());
        for (const auto& round : tournament->GetRounds()) renamed.AddRound(round);
        schedule->AddTournament(std::move(renamed));
    }
    save.CurrentSeasonSchedule = schedule;
    // A club from the cup's own first fixture. As the sole qualified club, it makes the list after
    // loading easy to recognise.
    const auto entrant = schedule->GetTournamentById(kOld)->GetRounds().front().GetFixtures().front().GetHomeClubId();
    save.RuntimeQualifiedClubIdsByTournamentId.erase(std::string(kNew));
    save.RuntimeQualifiedClubIdsByTournamentId[std::string(kOld)] = {entrant};
    // A second renamed cup, named only by a trophy. Added last, so that back() finds it after
    // loading.
    save.TrophyCabinet.emplace_back(0, entrant, 0, CompetitionType::International, InternationalCompetition::None,
                                    PersonalPrize::None, "africa_clubs", "Baobab Cup");
    // The 3 goals mark this record, so that it can be found again under the new id.
    save.FootballWorld->GetOrCreateCompetitionRecord(1, std::string(kOld), 1, entrant)._goals = 3;
    std::string scratch;
    SerializeToFile(save, kSave, scratch);
    std::string firstFormat = *Files::Read(kSave);
    // Only this byte differs from what SerializeToFile wrote; it makes the file count as one of
    // the first format.
    firstFormat[4] = 1;
    Files::Replace(kSave, firstFormat);

    Start();
    ContinueCareer(*game);
    // Must hold for the test to go on, since the result is dereferenced near the end.
    ASSERT_TRUE(FindScheduledTournament(kNew));
    EXPECT_FALSE(FindScheduledTournament(kOld));
    EXPECT_EQ(GetClubIds(ScheduleGeneratorV2::Instance->GetRuntimeQualifiedClubs(kNew)), std::vector{entrant});
    const Trophy& title = GameManager::Instance->GetTrophyCabinet().back();
    EXPECT_EQ(title.GetTournamentId(), "africa_champions");
    EXPECT_EQ(title.GetTrophyImage(), "Trophies/africa_champions");
    const auto& records = PersonDatabase::Instance->GetFootballWorldState().GetCompetitionRecords();
    // No record may keep the old id, and the next check shows that the marked one was renamed and
    // not dropped.
    EXPECT_EQ(std::ranges::count(records, kOld, &FootballerCompetitionRecord::_tournamentId), 0);
    EXPECT_TRUE(std::ranges::any_of(
        records, [&](const auto& record) { return record._tournamentId == kNew && record._goals == 3; }));

    // Far enough for the cup to have a result, which shows that the renamed tournament is played
    // and not merely listed.
    PlayUntil([] { return TimeController::Instance->GetWeek() > 8; });
    const auto& rounds = FindScheduledTournament(kNew)->GetRounds();
    EXPECT_TRUE(std::ranges::any_of(rounds, [](const auto& round) {
        return std::ranges::any_of(round.GetFixtures(), &ScheduledFixtureState::HasResult);
    }));
}

}  // namespace
}  // namespace pitchmoor
