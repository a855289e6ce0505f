#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"
#include "engine/io/fields.h"

namespace pitchmoor {

/// The player's data folder. Names are relative to it, and failures are thrown as `FileError`.
class Files : public Singleton<Files> {
public:
    enum class Operation { Open, Write, Flush, SyncFile, Close, Rename, SyncFolder, Remove, MakeFolder, Read };
    /// Asked before each operation on a file of the folder; true makes it fail.
    using FaultInjector = std::function<bool(Operation, std::string_view name)>;

    /// Why the folder cannot be written, or a file of it not read.
    enum class Unwritable { No, Full, NotPermitted, Failing };

    /// Checks that the folder can be written, making it when it is missing.
    explicit Files(std::string folder, FaultInjector faults = {});

    /// False when the folder could not be written at start, as on a full disk or a read-only folder.
    static bool IsWritable() { return Instance->_unwritable == Unwritable::No; }
    static Unwritable WhyUnwritable() { return Instance->_unwritable; }
    /// Makes the folder when it is missing and tries a write in it, as at start, and notes the answer.
    static void CheckWritable();

    static std::string PathOf(std::string_view name);
    static bool Exists(std::string_view name);
    /// None when there is no such file. A file that cannot be read throws as `ReadWholeFile` does.
    static std::optional<std::string> Read(std::string_view name);

    /// Writes beside the file, flushes, syncs and closes it, renames it over the file and syncs the folder, so that the
    /// new content outlasts a power cut. A failure before the rename leaves the old content; one after it, the new, and
    /// is thrown as `UnsyncedError`. A file system that does not offer a sync is logged once a run and holds no write
    /// back.
    static void Replace(std::string_view name, std::string_view content);
    /// Removes what a `Replace` of the file that was broken off, as by a crash, left beside it. A failure is logged.
    static void RemoveLeftovers(std::string_view name);
    /// Gives the file's new size. A failed append leaves the file as it was.
    static std::size_t Append(std::string_view name, std::string_view content);
    static void Rename(std::string_view name, std::string_view newName);
    /// Renames a damaged file to a free name, so that nothing overwrites it, and gives that name.
    static std::string SetAside(std::string_view name);
    /// A file that is not there is no failure.
    static void Remove(std::string_view name);

    static void InjectFaults(FaultInjector injector) { Instance->_faults = std::move(injector); }

private:
    static void Attempt(Operation operation, std::string_view name, const std::function<bool()>& action);
    static std::size_t Write(std::string_view name, std::string_view content, bool append);
    static void SyncFolderOf(std::string_view name);

    std::string _folder;
    FaultInjector _faults;
    Unwritable _unwritable = Unwritable::No;
    bool _syncUnoffered = false;
};

/// A file operation that failed, and why as the folder's check would say.
struct FileError : DataError {
    FileError(const std::string& message, Files::Unwritable cause) : DataError(message), cause(cause) {}

    Files::Unwritable cause;
};

/// A `Replace` that put the new content in place but could not sync the folder, so that a power cut may still undo it.
/// The file holds the new content; whatever keeps it in memory must too, or its next write would undo this one.
struct UnsyncedError : FileError {
    using FileError::FileError;
};

/// That of a `FileError`; any other failure is `Failing`.
Files::Unwritable CauseOf(const std::exception& error);

/// The content of any file; none when there is no such file. Throws `FileError` when it cannot be read, and a plain
/// `DataError` for a folder in its place.
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace pitchmoor
