/*
 * Damages, hides and blocks the files behind the preferences, then restarts the engine and checks
 * which values came back and what is left on disk. Files::InjectFaults acts on the run that is
 * going on, while options.fileFaults is set before Restart so that the start itself meets the
 * faults. Where the reason for a failure matters, the fault function sets errno, from which the
 * reported cause is derived. Errors and warnings gather until they are taken or cleared, so loops
 * empty them between cases. The remaining tests cover replacing and appending to files, the check
 * for a writable folder, and opening links.
 */
#include <cerrno>
#include <filesystem>
#include <functional>

#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/platform/application.h"
#include "support/engine_test.h"

namespace pitchmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using PreferencesTest = EngineTest;

/// Cuts the preferences file to half, as a write that was broken off would, and gives what it held.
std::string CutThePreferencesShort() {
    const std::string good = *Files::Read(Preferences::kFileName);
    // Half of a JSON object lacks its closing brace, so it cannot be parsed. Only the file is cut;
    // its copy stays whole.
    Files::Replace(Preferences::kFileName, good.substr(0, good.size() / 2));
    return good;
}

TEST_F(PreferencesTest, AnyBytesSurviveARestart) {
    // In percent-encoding "%41" stands for "A", so a percent sign stored without an escape could
    // come back changed. The bytes after it include zero, quotes and sequences that are not valid
    // UTF-8, and the text serves as both key and value.
    std::string bytes = "%41";
    for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
    Preferences::SetString(bytes, bytes);
    Preferences::SetInt("gems", -5);
    Preferences::SetInt("gone", 1);
    Restart();
    // The first restart has already brought the key back from disk, so the deletion itself must be
    // written to last through the second.
    Preferences::DeleteKey("gone");
    Restart();

    EXPECT_EQ(Preferences::GetString(bytes), bytes);
    EXPECT_EQ(Preferences::GetInt("gems"), -5);
    // A number is not turned into text: asking for the wrong type gives the fallback, as if the
    // key were missing.
    EXPECT_EQ(Preferences::GetString("gems", "other type"), "other type");
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, OnlyChangesAreWrittenAndAFailedWriteIsMadeUpAtPause) {
    Preferences::SetInt("gems", 1);
    ASSERT_TRUE(Preferences::Save());
    Files::InjectFaults([](Files::Operation, std::string_view) { return true; });
    // The same value again is no change. Save succeeds although every file operation would fail,
    // which shows that it attempts none.
    Preferences::SetInt("gems", 1);
    EXPECT_TRUE(Preferences::Save());
    Preferences::SetInt("gems", 77);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(TakeErrors().size(), 1u);

    Files::InjectFaults({});
    // Nothing is set after the failed write, so pausing can write 77 only if the change was still
    // held as unsaved.
    Application::SetPaused(true);
    EXPECT_THAT(*Files::Read(Preferences::kFileName), HasSubstr("77"));
}

TEST_F(PreferencesTest, ADamagedFileIsRestoredFromItsCopyAndSetAside) {
    Preferences::SetInt("gems", 50);
    ASSERT_TRUE(Preferences::Save());
    const std::string good = CutThePreferencesShort();
    Restart();

    EXPECT_EQ(Preferences::GetInt("gems"), 50);
    EXPECT_FALSE(Preferences::WereLost());
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // The start writes the good content back at once, without waiting for a save, and keeps the
    // damaged half under its own name.
    EXPECT_EQ(Files::Read(Preferences::kFileName), good);
    EXPECT_EQ(Files::Read("preferences.json.damaged"), good.substr(0, good.size() / 2));
}

TEST_F(PreferencesTest, AMissingFileOrACopyLeftBehindByACrashLosesNothing) {
    // What a crash left: the damaged file set aside and the new one not yet written, or the file written and its copy
    // not yet.
    const std::function<void(const std::string& older)> crashes[] = {
        [](const std::string&) { Files::Remove(Preferences::kFileName); },
        [](const std::string& older) { Files::Replace(Preferences::kCopyName, older); }};
    for (const auto& crash : crashes) {
        Preferences::DeleteAll();
        Preferences::SetInt("gems", 50);
        ASSERT_TRUE(Preferences::Save());
        // The content with 50 is kept so that the second crash can put it back as an outdated copy
        // beside a file with 60.
        const std::string older = *Files::Read(Preferences::kFileName);
        Preferences::SetInt("gems", 60);
        ASSERT_TRUE(Preferences::Save());
        crash(older);
        Restart();
        EXPECT_EQ(Preferences::GetInt("gems"), 60);
        Restart();

        // Now only the copy can supply the value. Had the starts before not brought it up to date,
        // the second crash would give 50 here, and the first would leave nothing.
        CutThePreferencesShort();
        Restart();
        EXPECT_EQ(Preferences::GetInt("gems"), 60);
        EXPECT_FALSE(Preferences::WereLost());
        EXPECT_THAT(TakeErrors(), IsEmpty());
    }
}

TEST_F(PreferencesTest, WithoutAGoodCopyTheValuesAreLostAndEveryDamagedFileIsSetAside) {
    // What the file and then its copy hold; none for a file that is not there.
    const std::pair<std::optional<std::string>, std::optional<std::string>> cases[] = {
        {R"({"gems": 5, "ener)", std::nullopt}, {R"({"gems": 5, "x": []})", R"({"gems": 5)"}};
    for (const auto& [file, copy] : cases) {
        warnings.clear();
        Files::Replace(Preferences::kFileName, *file);
        copy ? Files::Replace(Preferences::kCopyName, *copy) : Files::Remove(Preferences::kCopyName);
        Restart();

        EXPECT_FALSE(Preferences::HasKey("gems"));
        EXPECT_TRUE(Preferences::WereLost());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences.json")));
        EXPECT_THAT(warnings, Contains(HasSubstr("kept as 'preferences.json.damaged")));
        if (copy) {
            EXPECT_EQ(Files::Read("preferences.last-good.json.damaged"), copy);
        }
        // The loss is reported only by the start that met it; the next one begins from a sound
        // state.
        Restart();
        EXPECT_FALSE(Preferences::WereLost());
    }
}

TEST_F(PreferencesTest, AFileThatCannotBeReadIsSetAsideBesideOneThatCanAndElseBothAreLeftForTheNextStart) {
    using enum Files::Unwritable;
    Preferences::SetInt("gems", 50);
    ASSERT_TRUE(Preferences::Save());
    const std::string good = *Files::Read(Preferences::kFileName);
    constexpr const char* kSetAside[] = {"preferences.json.damaged", "preferences.last-good.json.damaged"};
    struct Case {
        /// What the file and then its copy hold, none for a file that is not there, and what reading each fails with.
        std::optional<std::string> file;
        int fileError;
        std::optional<std::string> copy;
        int copyError;
        /// `No` where the one that can be read stands in for the other.
        Files::Unwritable unread;
        /// Until the next start; none when they began from nothing.
        std::optional<int> gems;
    };
    // One good, readable file is enough to go on with 50. With none, an unreadable file may still
    // hold the values, so the cause is reported and nothing is replaced. In the sixth case, for
    // example, the damaged copy cannot stand in for the file that may not be read.
    const Case cases[] = {{good, EACCES, good, 0, No, 50},
                          {good, EIO, good, 0, No, 50},
                          {good, 0, "{", EACCES, No, 50},
                          {good, EACCES, good, EACCES, NotPermitted, std::nullopt},
                          {good, EIO, good, EIO, Failing, std::nullopt},
                          {good, EPERM, "{", 0, NotPermitted, std::nullopt},
                          {good, EIO, std::nullopt, 0, Failing, std::nullopt},
                          {"{", 0, good, EACCES, NotPermitted, std::nullopt},
                          {std::nullopt, 0, good, EIO, Failing, std::nullopt}};
    for (const auto& [file, fileError, copy, copyError, unread, gems] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", fileError, copyError));
        for (const char* aside : kSetAside) Files::Remove(aside);
        for (const auto& [name, content] : {std::pair(Preferences::kFileName, file), {Preferences::kCopyName, copy}}) {
            content ? Files::Replace(name, *content) : Files::Remove(name);
        }
        options.fileFaults = [&](Files::Operation operation, std::string_view name) {
            // An error of 0 means that this file reads normally, so the same variable carries both
            // the choice and the cause.
            errno = name == Preferences::kFileName ? fileError : copyError;
            return operation == Files::Operation::Read && errno != 0;
        };
        Restart();
        EXPECT_EQ(Preferences::WhyUnread(), unread);
        // Unread is not lost: the values may be there again at the next start.
        EXPECT_FALSE(Preferences::WereLost());
        EXPECT_EQ(Preferences::HasKey("gems") ? std::optional(Preferences::GetInt("gems")) : std::nullopt, gems);
        // The new value shows whether this run writes: 99 must reach the disk when one of the two
        // could be read, and must not otherwise.
        Preferences::SetInt("gems", 99);
        if (unread == No) {
            EXPECT_THAT(TakeErrors(), IsEmpty());
            EXPECT_TRUE(Preferences::Save());
            // Both are needed: the option would bring the faults back at the next restart, and the
            // injected function is still active in this run.
            options.fileFaults = {};
            Files::InjectFaults({});
            // The one that could not be read is kept as it was, and both hold what was played since.
            const bool fileUnread = fileError != 0;
            // Index 0 is the name for the file set aside and index 1 the one for its copy. Only
            // the one that could not be read may have been moved.
            EXPECT_EQ(Files::Read(kSetAside[fileUnread ? 0 : 1]), fileUnread ? file : copy);
            EXPECT_FALSE(Files::Exists(kSetAside[fileUnread ? 1 : 0]));
            EXPECT_THAT(*Files::Read(Preferences::kFileName), HasSubstr("99"));
            EXPECT_EQ(Files::Read(Preferences::kCopyName), Files::Read(Preferences::kFileName));
            Restart();
            EXPECT_EQ(Preferences::GetInt("gems"), 99);
            continue;
        }
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nothing is written in this run")));
        EXPECT_FALSE(Preferences::Save());
        Application::SetPaused(true);
        // The end of the run and the start of another that cannot read them either.
        Restart();
        // The second start logs the same error again; it is taken here so that it does not count
        // in a later case.
        TakeErrors();
        options.fileFaults = {};
        Files::InjectFaults({});
        // Comparing the optionals also checks that a file missing before has not been created.
        EXPECT_EQ(Files::Read(Preferences::kFileName), file);
        EXPECT_EQ(Files::Read(Preferences::kCopyName), copy);
        for (const char* aside : kSetAside) EXPECT_FALSE(Files::Exists(aside)) << aside;

        Restart();
        EXPECT_EQ(Preferences::WhyUnread(), No);
        // Each case that gets here has good content in one of the two, so 50 returns once reading
        // works, and the 99 that was never written is gone.
        EXPECT_EQ(Preferences::GetInt("gems"), 50);
        EXPECT_TRUE(Preferences::Save());
        warnings.clear();
    }
    // One that can be neither read nor set aside is not written over; while that is the file, nothing is in that run.
    const std::string_view names[] = {Preferences::kFileName, Preferences::kCopyName};
    for (const std::size_t unreadable : {0u, 1u}) {
        const std::string_view name = names[unreadable];
        SCOPED_TRACE(name);
        const bool isFile = name == Preferences::kFileName;
        for (const auto each : names) Files::Replace(each, good);
        for (const char* aside : kSetAside) Files::Remove(aside);
        // The fault function holds this by reference, so setting it to true later lets the rename
        // through without a new function being installed.
        bool renames = false;
        options.fileFaults = [&](Files::Operation operation, std::string_view file) {
            // Reading and renaming fail for different reasons; the check for NotPermitted holds
            // for both.
            errno = operation == Files::Operation::Read ? EACCES : EPERM;
            return file == name &&
                   (operation == Files::Operation::Read || (operation == Files::Operation::Rename && !renames));
        };
        Restart();
        EXPECT_EQ(Preferences::WhyUnread(), isFile ? NotPermitted : No);
        // The value is there in both rounds, as the other file can be read. What differs is
        // whether the run may write.
        EXPECT_EQ(Preferences::GetInt("gems"), 50);
        Preferences::SetInt("gems", 99);
        EXPECT_EQ(Preferences::Save(), !isFile);
        if (isFile) {
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be set aside either")));
        }
        // Files::Read would run into the fault that is still in force, so the content is read past
        // it.
        EXPECT_EQ(ReadWholeFile(Files::PathOf(name)), good);
        EXPECT_THAT(*ReadWholeFile(Files::PathOf(Preferences::kFileName)), HasSubstr(isFile ? "50" : "99"));
        renames = true;
        // A blocked file stops writing for the whole run, so a new start is needed to set it
        // aside. A blocked copy is dealt with by the next save of the same run.
        if (isFile) Restart();
        Preferences::SetInt("gems", 100);
        EXPECT_TRUE(Preferences::Save());
        EXPECT_EQ(Files::Read(kSetAside[unreadable]), good);
        options.fileFaults = {};
        Files::InjectFaults({});
        Restart();
        EXPECT_EQ(Preferences::GetInt("gems"), 100);
        EXPECT_EQ(Files::Read(Preferences::kCopyName), Files::Read(Preferences::kFileName));
        warnings.clear();
    }
    // A folder in the place of both is nothing to read from: it is set aside, and they begin afresh.
    for (const char* aside : kSetAside) Files::Remove(aside);
    for (const auto name : {Preferences::kFileName, Preferences::kCopyName}) {
        Files::Remove(name);
        // A folder exists under the expected name but cannot be read as a file, which differs from
        // a missing file and from one without permission.
        std::filesystem::create_directory(Files::PathOf(name));
    }
    Restart();
    EXPECT_EQ(Preferences::WhyUnread(), No);
    EXPECT_TRUE(Preferences::WereLost());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Is a directory")));
    EXPECT_TRUE(std::filesystem::is_directory(Files::PathOf("preferences.json.damaged")));
}

TEST_F(PreferencesTest, ACopyThatCannotBeWrittenFailsNoSaveAndIsLoggedOnce) {
    // A folder under the copy's name cannot be replaced by a file, so the copy fails while the
    // file itself is still written.
    std::filesystem::create_directory(Files::PathOf(Preferences::kCopyName));
    for (const int gems : {50, 60}) {
        Preferences::SetInt("gems", gems);
        EXPECT_TRUE(Preferences::Save());
    }
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("The copy is not kept")));
    Restart();
    EXPECT_EQ(Preferences::GetInt("gems"), 60);

    // The file itself says why, once for a run of failures.
    std::vector<Files::Unwritable> causes;
    const Subscription told = Preferences::OnBeganFailing.Subscribe([&](auto cause) { causes.push_back(cause); });
    Files::InjectFaults([](Files::Operation, std::string_view name) {
        errno = ENOSPC;
        // The prefix also matches names made by adding to the file's name, such as one ending in
        // ".tmp", but not the copy, which is called "preferences.last-good.json".
        return name.starts_with(Preferences::kFileName);
    });
    for (const int gems : {70, 80}) {
        Preferences::SetInt("gems", gems);
        EXPECT_FALSE(Preferences::Save());
    }
    // Two failed saves in a row give one event and one logged error, so a listener is not told
    // again at each attempt.
    EXPECT_THAT(causes, ElementsAre(Files::Unwritable::Full));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

using FilesTest = EngineTest;

TEST_F(FilesTest, AFailedReplaceLeavesTheOldContentUntilTheRenameAndSaysWhichItLeft) {
    using enum Files::Operation;
    // The folder is synced last, so that a power cut cannot undo the rename.
    const std::pair<Files::Operation, const char*> failures[] = {{Open, "old"},      {Write, "old"}, {Flush, "old"},
                                                                 {SyncFile, "old"},  {Close, "old"}, {Rename, "old"},
                                                                 {SyncFolder, "new"}};
    for (const auto& [failing, left] : failures) {
        SCOPED_TRACE(static_cast<int>(failing));
        Files::Replace("career", "old");
        Files::InjectFaults([failing](Files::Operation operation, std::string_view) { return operation == failing; });
        bool unsynced = false;
        try {
            Files::Replace("career", "new");
            ADD_FAILURE() << "no failure";
        } catch (const FileError& error) {
            // UnsyncedError is a kind of FileError, so callers that catch the general type get it
            // too. The cast tells whether the new content is already in place.
            unsynced = dynamic_cast<const UnsyncedError*>(&error) != nullptr;
        }
        Files::InjectFaults({});
        EXPECT_EQ(Files::Read("career"), left);
        // The view makes this a comparison of the text; two plain pointers would be compared by
        // address.
        EXPECT_EQ(unsynced, left == std::string_view("new"));
        EXPECT_FALSE(Files::Exists("career.tmp"));
    }
}

TEST_F(FilesTest, AFileSystemThatOffersNoSyncHoldsNoWriteBackButOneThatFailsDoes) {
    using enum Files::Operation;
    // EINVAL and ENOTSUP say that syncing is not offered here, so the write counts and a warning
    // is enough. EIO says that syncing was tried and failed, so the write must not pass as done.
    const std::pair<int, bool> answers[] = {{EINVAL, true}, {ENOTSUP, true}, {EIO, false}};
    for (const auto sync : {SyncFile, SyncFolder}) {
        for (const auto& [error, written] : answers) {
            SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(sync), error));
            // The warning comes once for two writes; a fresh run lets the next case hear it again.
            Restart();
            Files::InjectFaults([sync, error](Files::Operation operation, std::string_view) {
                errno = error;
                return operation == sync;
            });
            for (const char* content : {"first", "second"}) {
                if (written) {
                    Files::Replace("career", content);
                    EXPECT_EQ(Files::Read("career"), content);
                } else {
                    EXPECT_THROW(Files::Replace("career", content), FileError);
                }
            }
            EXPECT_EQ(warnings.size(), written ? 1u : 0u);
            warnings.clear();
        }
    }
}

TEST_F(FilesTest, AFailedAppendLeavesTheFileAsItWas) {
    Files::Append("log", "first\n");
    // A full disk takes the data and then fails to flush it.
    Files::InjectFaults(
        [](Files::Operation operation, std::string_view) { return operation == Files::Operation::Flush; });
    EXPECT_THROW(Files::Append("log", "half a li"), DataError);
    Files::InjectFaults({});
    // The bytes that were already handed over must be taken back, or the next append would
    // continue after "half a li".
    EXPECT_EQ(Files::Read("log"), "first\n");
}

TEST_F(FilesTest, AFolderThatCannotBeWrittenSaysWhy) {
    using enum Files::Unwritable;
    const std::pair<int, Files::Unwritable> causes[] = {{ENOSPC, Full},         {EDQUOT, Full},
                                                        {EACCES, NotPermitted}, {EPERM, NotPermitted},
                                                        {EROFS, NotPermitted},  {EIO, Failing}};
    for (const auto& [error, cause] : causes) {
        SCOPED_TRACE(error);
        Files::InjectFaults([error](Files::Operation, std::string_view) {
            errno = error;
            return true;
        });
        // The check itself throws nothing. It is made again after each change of the faults,
        // before the two questions are asked.
        Files::CheckWritable();
        EXPECT_FALSE(Files::IsWritable());
        EXPECT_EQ(Files::WhyUnwritable(), cause);
    }
    // A folder that may not be made says so, and not that the write then found no folder.
    Files::InjectFaults([](Files::Operation operation, std::string_view) {
        // Making the folder fails first, with EACCES, and what follows fails with ENOENT. The
        // first cause has to be kept, because the second is only its consequence.
        errno = operation == Files::Operation::MakeFolder ? EACCES : ENOENT;
        return true;
    });
    Files::CheckWritable();
    EXPECT_EQ(Files::WhyUnwritable(), NotPermitted);
    Files::InjectFaults({});
    Files::CheckWritable();
    EXPECT_TRUE(Files::IsWritable());
}

using ApplicationTest = EngineTest;

TEST_F(ApplicationTest, OpensLinksButNotFilesOrOptions) {
    std::vector<std::string> opened;
    options.openUrl = [&](const std::string& url) { opened.push_back(url); };
    // The replacement for opening links is handed over through the options, so it is set before
    // the restart.
    Restart();
    // A file address would open something on the device, and "--help" could be taken for an option
    // by a program that is given the link as an argument. An empty text is dropped as well.
    for (const char* url : {"file:///etc/passwd", "https://example.org/?a=1", "--help", ""}) Application::OpenUrl(url);
    EXPECT_THAT(opened, ElementsAre("https://example.org/?a=1"));
}

}  // namespace
}  // namespace pitchmoor
