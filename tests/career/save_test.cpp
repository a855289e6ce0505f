/*
 * Takes careers through the save file and back, and through the ways this can go wrong: failing
 * file operations, damaged bytes, intact files with impossible contents, and older or newer
 * formats. The usual path is to start a career, save, reboot and load, so that what is checked
 * comes from disk. Some tests work on the file directly, through SaveData and the serializer, to
 * store states that a running career would not produce. Fault hooks stay installed until they are
 * replaced, so they are reset before a step that needs working files.
 */
#include <gmock/gmock.h>

#include "career/career_observer.h"
#include "career/save/career_snapshot.h"
#include "career/save/save_file.h"
#include "career/save/save_participant.h"
#include "career/save/tournament_renames.h"
#include "engine/io/files.h"
#include "engine/io/packed_fields.h"
#include "engine/io/preferences.h"
#include "support/career_test.h"
#include "world/club.h"
#include "world/people/person_database.h"

namespace pitchmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kSave = "career0.pm";
constexpr const char* kPreview = "preview0.pm";

class SaveTest : public CareerShellTest {
protected:
    // Reads the file past the save manager and the running career. The result is taken without a
    // check, so the file must be there and readable.
    static SaveData Saved() { return *DeserializeFromFile(kSave); }
    // Writes a well-formed file whatever the contents, which is how the tests get an impossible
    // career onto the disk.
    static void Store(const SaveData& save) {
        std::string scratch;
        SerializeToFile(save, kSave, scratch);
    }
    // After the reboot no career is running until LoadGame is called.
    void SaveAndQuit() {
        Saves().SaveData(false);
        Reboot();
    }
};

TEST_F(SaveTest, TheSameCareerComesBackAndGoesOn) {
    StartCareer();
    PlaySeason();
    PlayUntilWeek(4);
    Career().SignContract(*Career().GetCompatibilityClub(kTopClub), {4, 900, 1, 1, 1, 2}, 500);
    Career().AddClubToInterestedClubs(3, false);
    Career().MakeCaptain();
    Career().SetInjury(2);
    Career().AddToSkillsTrainedAmount();
    Career().ToggleNationalTeamStatus();
    Career().GetStanding().ChangeReputation(7);
    Career().GetCompatibilityClub(5)->SetRating(33);
    Career().AddTrophy(CompetitionType::League, InternationalCompetition::None, PersonalPrize::GoldenBoot);
    SaveAndQuit();
    ASSERT_TRUE(Saves().LoadGame(0));
    // Right after a load there is nothing new to save.
    EXPECT_FALSE(Saves().GetCanSave());
    EXPECT_EQ(Career().GetClubRatingById(5), 33);

    // The player is built anew, with new traits, and the history takes note of everyone again.
    SaveData before = Saved();
    SaveData after = CaptureCareer();
    EXPECT_EQ(Pack(User().GetPlayerStats()), Pack(before.Player->GetPlayerStats()));
    EXPECT_EQ(User().GetShirtNumber(), before.Player->GetShirtNumber());
    // Both parts are rebuilt by the load and would differ, so they are taken from the loaded
    // career before the rest is compared byte for byte. The player's attributes and shirt number
    // are compared separately above, or this would hide their loss.
    before.Player = after.Player;
    before.FootballWorld = after.FootballWorld;
    EXPECT_TRUE(Pack(after) == Pack(before));

    const auto interest = Career().GetInterestedClubIDs().front();
    const int weeks = interest->GetWeeksRemaining();
    PlayUntilWeek(11);
    // The club's interest must go on running out, which shows that the restored entry follows the
    // calendar again and is not just a copy of its numbers.
    EXPECT_LT(interest->GetWeeksRemaining(), weeks);
    EXPECT_EQ(User().GetCurrentClubID(), kTopClub);
    PlaySeason();
    EXPECT_EQ(User().GetAge(), 19);
}

TEST_F(SaveTest, NothingIsWrittenOverACareerThatIsNotRunning) {
    StartCareer();
    SaveAndQuit();
    const auto file = Files::Read(kSave);
    EXPECT_TRUE(Wallet().MakeGemPurchase(5));
    Saves().SaveData(true);
    // Leaves time for a delayed save, so an unchanged file means that none was even pending.
    RunFor(1);
    EXPECT_EQ(Files::Read(kSave), file);
}

TEST_F(SaveTest, WhatGemsBoughtIsSavedWithTheirLossAndGemsStayWithTheDevice) {
    StartCareer();
    EXPECT_TRUE(Wallet().MakeGemPurchase(20));
    Career().MakeCaptain();
    // The purchase and the captaincy fall in the same step, and one save has to hold both. The
    // career goes to its own file and the gems to the preferences: 50 - 20 = 30.
    Step();
    EXPECT_TRUE(Saved().IsCaptain);
    EXPECT_THAT(*Files::Read(Preferences::kFileName), testing::ContainsRegex("CACHED_GEMS\": ?30"));

    EXPECT_TRUE(Wallet().AddToInstallationGems(100));
    Reboot();
    // No save of the career follows the extra 100, and loading the older file must not bring back
    // an older count: 30 + 100 = 130.
    Saves().LoadGame(0);
    EXPECT_EQ(Gems(), 130);
}

TEST_F(SaveTest, TheRolloverIsSavedAgainWithTheNewIntake) {
    StartCareer();
    Calendar().EndSeason();
    const auto atRollover = Pack(Saved().People);
    // The save at the end of the season still holds the old people. The new intake arrives a step
    // later, and without a second save a reload would lose it.
    Step();
    EXPECT_NE(Pack(Saved().People), atRollover);
    EXPECT_EQ(Pack(Saved().People), Pack(PersonDatabase::Instance->GetPersons()));
}

TEST_F(SaveTest, AFailureAtAnyFileOperationLeavesAWholeCareerAndTheNewOneOnlyOnceItIsInPlace) {
    StartCareer();
    // What a save asks of the files of the career and its preview, in its order.
    std::vector<std::pair<Files::Operation, std::string>> asked;
    // A hook that returns false lets the operation pass, so this one records the sequence without
    // disturbing it. Operations on the preferences are left out, and the hook in the loop has to
    // count by the same rule.
    Files::InjectFaults([&](Files::Operation operation, std::string_view name) {
        if (name.find(".pm") != name.npos) asked.emplace_back(operation, name);
        return false;
    });
    Saves().SaveData(false);
    const auto renamed = std::ranges::find_if(asked, [](const auto& step) {
        return step.first == Files::Operation::Rename && step.second.starts_with(kSave);
    });
    ASSERT_NE(renamed, asked.end());
    // This rename is the moment at which the new career replaces the old one on disk.
    const auto inPlace = static_cast<std::size_t>(renamed - asked.begin());
    for (std::size_t failing = 0; failing < asked.size(); ++failing) {
        const auto& [operation, name] = asked[failing];
        SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(operation), name));
        const int money = Money();
        // A new balance and week tell the career about to be saved from the one on disk.
        Wallet().AddToSalaryBalance(1);
        Calendar().LoadData(1, Calendar().GetWeek() + 1);
        std::size_t step = 0;
        // Fails one operation and lets those after it succeed. The counter moves only for names
        // with .pm, thanks to the order of the two conditions, so its numbers match the positions
        // in the recorded list.
        Files::InjectFaults(
            [&](auto, std::string_view file) { return file.find(".pm") != file.npos && step++ == failing; });
        Saves().SaveData(true);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name)));
        EXPECT_TRUE(Announces("could not be saved"));
        // The career still counts as unsaved, so that the player can try again.
        EXPECT_TRUE(Saves().GetCanSave());
        Files::InjectFaults({});

        // As after a crash straight away: a whole career, the new one once its file was renamed into place.
        Reboot();
        ASSERT_TRUE(Saves().LoadGame(0));
        // If the rename itself or anything before it fails, the old file stands and the balance is
        // unchanged. Only a failure after it leaves the new career, with one more. Were the rename
        // at position 3, a fault at 3 would give the old balance and one at 4 the new. Either way
        // the next round starts from what was loaded.
        EXPECT_EQ(Money(), failing > inPlace ? money + 1 : money);
    }
}

TEST_F(SaveTest, AFailedSaveSaysWhyAsTheDataFoldersCheckWould) {
    StartCareer();
    struct Case {
        const char* file;
        int error;
        const char* told;
    };
    const Case cases[] = {
        {kSave, ENOSPC, "Your career could not be saved. Check that the device has free space."},
        {kSave, EACCES, "Your career could not be saved because Pitchmoor is not allowed to write"},
        {kSave, EIO, "Your career could not be saved because Pitchmoor cannot write"},
        {Preferences::kFileName.data(), EROFS, "Your gems and settings could not be saved because Pitchmoor is not"},
        {Preferences::kFileName.data(), EIO, "Your gems and settings could not be saved because Pitchmoor cannot"},
        // A career that fails alike says it for both.
        {"", ENOSPC, "Your career could not be saved. Check"}};
    int change = 0;
    for (const auto& [file, error, told] : cases) {
        SCOPED_TRACE(told);
        // A new value each time gives the preferences something to write; otherwise their fault
        // might never be met.
        Preferences::SetInt("change", ++change);
        Files::InjectFaults([file, error](Files::Operation, std::string_view name) {
            errno = error;
            // Matching by prefix also catches temporary files named after the target. The empty
            // name in the last case matches every file, so the career and the preferences fail
            // together.
            return name.starts_with(file);
        });
        Saves().SaveData(false);
        TakeErrors();
        EXPECT_TRUE(Announces(told));
        Files::InjectFaults({});
        // A save without faults clears the pending changes before the next case.
        Saves().SaveData(false);
    }
    // When both fail for want of space, the message about the career stands for the two.
    EXPECT_FALSE(Announces("Your gems and settings could not be saved. Check"));
}

TEST_F(SaveTest, ATruncatedOrFlippedSaveIsRefusedAndLeftAlone) {
    StartCareer();
    SaveAndQuit();
    const std::string good = *Files::Read(kSave);
    // The first 12 bytes are tried one by one, then about forty places spread over the rest. At
    // each place the file is once cut off there, down to an empty file at 0, and once has a single
    // bit flipped.
    for (std::size_t at = 0; at < good.size(); at += at < 12 ? 1 : good.size() / 40) {
        std::string flipped = good;
        flipped[at] ^= 1;
        for (const std::string& damaged : {good.substr(0, at), flipped}) {
            Files::Replace(kSave, damaged);
            ASSERT_FALSE(Saves().LoadGame(0)) << at;
            EXPECT_EQ(Files::Read(kSave), damaged);
        }
    }
    // None of the refused files may have left a part of itself behind: there is no player, and the
    // calendar is still at week 0.
    EXPECT_FALSE(Career().GetMyPlayer());
    EXPECT_EQ(Calendar().GetWeek(), 0);
    EXPECT_TRUE(Announces("is damaged"));
    EXPECT_TRUE(Announces("newer version")) << "from a flip in the version number";
}

TEST_F(SaveTest, ASaveThatCannotBeReadSaysWhyAndLoadsOnceItCan) {
    StartCareer();
    SaveAndQuit();
    const std::string good = *Files::Read(kSave);
    const std::pair<int, const char*> cases[] = {{EACCES, "Pitchmoor is not allowed to read your saved career."},
                                                 {EIO, "Pitchmoor cannot read your saved career."}};
    for (const auto& [error, told] : cases) {
        Files::InjectFaults([error](Files::Operation operation, std::string_view name) {
            errno = error;
            return operation == Files::Operation::Read && name == kSave;
        });
        EXPECT_FALSE(Saves().LoadGame(0));
        EXPECT_TRUE(Announces(told));
        Files::InjectFaults({});
        // Compared after the hook is removed, since this read would fail as well. A file that
        // cannot be read says nothing about its contents, so it must be neither changed nor
        // reported as damaged.
        EXPECT_EQ(Files::Read(kSave), good);
    }
    EXPECT_FALSE(Announces("is damaged"));
    EXPECT_TRUE(Saves().LoadGame(0));
}

TEST_F(SaveTest, AnIntactFileWithoutACareerRestoresNothing) {
    StartCareer();
    SaveAndQuit();
    const std::string good = *Files::Read(kSave);
    // Each flaw spoils one thing in a career that is otherwise good: a missing player or season, a
    // negative week, empty entries in a list, or numbers at the limits of int. The file itself is
    // well-formed, so the refusal has to come from checking the contents.
    const std::function<void(SaveData&)> flaws[] = {
        [](SaveData& save) { save.Player.reset(); },
        [](SaveData& save) { save.PlayerSeasons.clear(); },
        [](SaveData& save) { save.Week = -1; },
        [](SaveData& save) { save.InterestedClubs.emplace_back(); },
        [](SaveData& save) { save.People.emplace_back(); },
        [](SaveData& save) { save.PlayerSeasons.emplace_back(1, /*goals=*/std::numeric_limits<int>::max(), 0, 0); },
        [](SaveData& save) { save.ClubData->back().Rating = std::numeric_limits<int>::min(); },
    };
    for (const auto& spoil : flaws) {
        // The previous round left its spoiled file on disk, so the good one goes back first and
        // each flaw is tested alone.
        Files::Replace(kSave, good);
        SaveData save = Saved();
        spoil(save);
        Store(save);
        EXPECT_FALSE(Saves().LoadGame(0));
        EXPECT_EQ(Calendar().GetWeek(), 0);
    }
}

TEST_F(SaveTest, ASparseOldSaveIsCompleted) {
    StartCareer();
    SaveData sparse;
    sparse.Season = 3;
    sparse.PlayerSeasons = Career().GetSeasons();
    sparse.Player = CaptureCareer().Player;
    // These changes come after the capture and still count, because the captured player shares his
    // attributes with the running one. Taking 99 off the curve means that the 61 expected after
    // the load cannot be the stored value; loading has to fill it in.
    User().GetPlayerStats().UpgradeStat(PlayerStatType::Curve, -99);
    User().GetPlayerStats().UpgradeStat(PlayerStatType::ShotAccuracy, 11);
    Store(sparse);
    Reboot();
    ASSERT_TRUE(Saves().LoadGame(0));
    EXPECT_EQ(User().GetPlayerStats().GetStatValue(PlayerStatType::Curve), 61);
    // The stored data was given no people and no fixtures, so this manager and the matches below
    // have to be made during or after the load.
    EXPECT_TRUE(PersonDatabase::Instance->GetManagerFromClub(kSecondTierClub));
    PlayOn();
    EXPECT_TRUE(Schedule().HasAnyUnplayedFixtures());
}

TEST_F(SaveTest, ThePreviewFallsBackToTheSave) {
    Boot();
    EXPECT_FALSE(Saves().LoadPreview(0));
    StartCareer();
    SaveAndQuit();
    const int listeners = TimeController::OnAdvance.ListenerCount();
    const auto preview = Saves().LoadPreview(0);
    EXPECT_EQ(preview->GetLastName(), "Bloggs");
    // Showing a preview must not tie anything to the calendar, even while the previewed player is
    // still held.
    EXPECT_EQ(TimeController::OnAdvance.ListenerCount(), listeners);
    // An unreadable preview and a missing one are treated alike: the player is taken from the
    // career file instead.
    Files::Replace(kPreview, "rubbish");
    EXPECT_TRUE(Saves().LoadPreview(0));
    Files::Remove(kPreview);
    EXPECT_TRUE(Saves().LoadPreview(0));
}

TEST_F(SaveTest, AnOlderFormatIsReadAndANewerRefused) {
    StartCareer();
    SaveData save = CaptureCareer();
    save.RuntimeQualifiedClubIdsByTournamentId["asia_clubs"] = {kTopClub};
    Store(save);
    const std::string good = *Files::Read(kSave);
    constexpr std::size_t kVersionAt = 4;
    // It names the continental cups by ids that a reader of the first format would not know, and so it must refuse it.
    ASSERT_GT(static_cast<unsigned char>(good[kVersionAt]), 1);

    // Only the first format named the cups by their old ids, and only its files take the current ones.
    const std::pair<std::uint32_t, const char*> versions[] = {
        {1u, "asia_champions"}, {kSaveFormatVersion, "asia_clubs"}, {kSaveFormatVersion + 1, nullptr}};
    for (const auto& [version, qualifiedFor] : versions) {
        SCOPED_TRACE(version);
        std::string marked = good;
        marked[kVersionAt] = static_cast<char>(version);
        // Changing the one byte is enough to pass the file off as another format, as long as the
        // version number fits in it. The contents remain those of the current format.
        Files::Replace(kSave, marked);
        EXPECT_EQ(Saves().LoadGame(0), qualifiedFor != nullptr);
        EXPECT_EQ(Files::Read(kSave), marked);
        if (!qualifiedFor) continue;
        // Read past the save manager from a file that was just shown to be unchanged, so the
        // renaming takes place while the file is being read and is not written back.
        EXPECT_THAT(Saved().RuntimeQualifiedClubIdsByTournamentId,
                    testing::Contains(testing::Pair(qualifiedFor, ElementsAre(kTopClub))));
    }
    EXPECT_TRUE(Announces("newer version"));
}

TEST(TournamentRenames, AnOlderSavesCupsTakeTheirCurrentIdsAndKeepEveryQualifier) {
    SaveData save;
    save.RuntimeQualifiedClubIdsByTournamentId = {
        {"asia_clubs", {4, 5}}, {"asia_champions", {5, 6}}, {"africa_clubs", {7}}, {"europe_champions", {1}}};
    save.TrophyCabinet.emplace_back(1, 7, 0, CompetitionType::International, InternationalCompetition::None,
                                    PersonalPrize::None, "africa_clubs", "Baobab Cup");
    save.TrophyCabinet.emplace_back(1, 5, 0, CompetitionType::International, InternationalCompetition::ChampionsLeague,
                                    PersonalPrize::None, "asia_champions", "Lantern Cup");

    // The second pass must change nothing, because a save may meet the renaming after its ids are
    // already current.
    for (int pass = 1; pass <= 2; ++pass) {
        RenameRetiredTournamentIds(save);
        SCOPED_TRACE(pass);
        // Where both ids are present the lists are merged: 5 and 6 keep their places, 4 is added
        // at the end, and the 5 found in both appears once. An old id on its own simply changes
        // its name, and other cups are left as they are.
        EXPECT_EQ(save.RuntimeQualifiedClubIdsByTournamentId,
                  (ClubIdsByTournamentId{
                      {"africa_champions", {7}}, {"asia_champions", {5, 6, 4}}, {"europe_champions", {1}}}));
        EXPECT_EQ(save.TrophyCabinet[0].GetTournamentId(), "africa_champions");
        EXPECT_EQ(save.TrophyCabinet[1].GetTournamentId(), "asia_champions");
    }
}

struct Participant : Component, ISaveParticipant, ICareerObserver {
    Participant(Node& node, LoadStep step, std::vector<std::string>& calls)
        : Component(node), step(step), calls(calls) {}

    LoadStep GetLoadStep() const override { return step; }
    void WriteTo(SaveData&) override { Note("write"); }
    void RestoreFrom(SaveData&) override {
        Note("restore");
        SaveManager::Instance->SaveData(false);  // Half a career must not be written.
    }
    void ResetForNewCareer() override { Note("reset"); }
    void OnCareerLoaded() override { Note("loaded"); }
    void Note(std::string_view call) { calls.push_back(fmt::format("{} {}", call, static_cast<int>(step))); }

    LoadStep step;
    // Shared by the participants, so the list shows the order of calls across them and not just
    // within one.
    std::vector<std::string>& calls;
};

TEST_F(SaveTest, HiddenParticipantsTakePartInLoadOrder) {
    Boot();
    std::vector<std::string> calls;
    // The node is inactive, yet its components must still be found when a career is reset, saved
    // and loaded.
    Node& hidden = Scene::Root().AddChild("Hidden", /*active=*/false);
    hidden.Add<Participant>(LoadStep::AwardLists, calls);
    hidden.Add<Participant>(LoadStep::Objectives, calls);
    StartCareer();
    Saves().SaveData(false);
    Saves().LoadGame(0);
    // Reset, write and restore each go through the steps upwards, 0 before 1, while the notice
    // that the career is loaded reaches 1 before 0. No write follows a restore, which shows that
    // the saves attempted in the middle of loading were ignored.
    EXPECT_THAT(calls, ElementsAre("reset 0", "reset 1", "write 0", "write 1", "restore 0", "restore 1", "loaded 1",
                                   "loaded 0"));
}

}  // namespace
}  // namespace pitchmoor
