#include "engine/io/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace pitchmoor {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

Files::Unwritable Cause(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return Files::Unwritable::Full;
        case EACCES:
        case EPERM:
        case EROFS: return Files::Unwritable::NotPermitted;
        default: return Files::Unwritable::Failing;
    }
}

[[noreturn]] void Fail(std::string_view verb, std::string_view path) {
    const int error = errno;
    throw FileError(fmt::format("Cannot {} '{}': {}.", verb, path, std::strerror(error)), Cause(error));
}

std::string TemporaryOf(std::string_view name) {
    return fmt::format("{}.tmp", name);
}

}  // namespace

Files::Files(std::string folder, FaultInjector faults) : _folder(std::move(folder)), _faults(std::move(faults)) {
    CheckWritable();
}

void Files::CheckWritable() {
    Files& files = *Instance;
    try {
        // A folder that cannot be made says why, and not merely that it is missing when it is written.
        Attempt(Operation::MakeFolder, {}, [&] {
            std::error_code error;
            std::filesystem::create_directories(files._folder, error);
            errno = error.value();
            return !error;
        });
        // A byte, so that a full disk says so.
        constexpr std::string_view kProbe = ".writable";
        Write(kProbe, "\n", /*append=*/true);
        Remove(kProbe);
        files._unwritable = Unwritable::No;
    } catch (const FileError& error) {
        // The game still plays and reads what is there; every write fails on its own and says so.
        files._unwritable = error.cause;
        Log::Warning("The data folder '{}' cannot be written: {}", files._folder, error.what());
    }
}

std::string Files::PathOf(std::string_view name) {
    return fmt::format("{}/{}", Instance->_folder, name);
}

bool Files::Exists(std::string_view name) {
    return access(PathOf(name).c_str(), F_OK) == 0;
}

std::optional<std::string> Files::Read(std::string_view name) {
    std::optional<std::string> content;
    Attempt(Operation::Read, name, [&] {
        content = ReadWholeFile(PathOf(name));
        return true;
    });
    return content;
}

void Files::Replace(std::string_view name, std::string_view content) {
    const std::string beside = TemporaryOf(name);
    try {
        Write(beside, content, /*append=*/false);
        Rename(beside, name);
    } catch (const DataError&) {
        std::remove(PathOf(beside).c_str());
        throw;
    }
    try {
        SyncFolderOf(name);
    } catch (const FileError& error) {
        throw UnsyncedError(error.what(), error.cause);
    }
}

void Files::RemoveLeftovers(std::string_view name) {
    const std::string beside = TemporaryOf(name);
    try {
        if (Exists(beside)) Remove(beside);
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
    }
}

std::size_t Files::Append(std::string_view name, std::string_view content) {
    std::error_code error;
    const std::uintmax_t before = std::filesystem::file_size(PathOf(name), error);
    try {
        return Write(name, content, /*append=*/true);
    } catch (const DataError&) {
        // A full disk can take half a line: cut it off, so that the next line starts clean.
        if (!error) std::filesystem::resize_file(PathOf(name), before, error);
        throw;
    }
}

void Files::Rename(std::string_view name, std::string_view newName) {
    Attempt(Operation::Rename, name, [&] { return std::rename(PathOf(name).c_str(), PathOf(newName).c_str()) == 0; });
}

std::string Files::SetAside(std::string_view name) {
    std::string aside = fmt::format("{}.damaged", name);
    for (int copy = 2; Exists(aside); ++copy) aside = fmt::format("{}.damaged-{}", name, copy);
    Rename(name, aside);
    return aside;
}

void Files::Remove(std::string_view name) {
    Attempt(Operation::Remove, name, [&] { return std::remove(PathOf(name).c_str()) == 0 || errno == ENOENT; });
}

void Files::Attempt(Operation operation, std::string_view name, const std::function<bool()>& action) {
    constexpr const char* kVerbs[] = {"open",   "write", "flush", "sync", "close", "rename", "sync the folder of",
                                      "remove", "make",  "read"};
    const char* verb = kVerbs[static_cast<int>(operation)];
    errno = EIO;
    const bool injected = Instance->_faults && Instance->_faults(operation, name);
    if (!injected && action()) return;
    // Some network and user-space file systems keep what was written but offer no sync: it is done as far as it can be.
    const bool syncs = operation == Operation::SyncFile || operation == Operation::SyncFolder;
    if (syncs && (errno == EINVAL || errno == ENOTSUP)) {
        if (!std::exchange(Instance->_syncUnoffered, true)) {
            Log::Warning("Cannot {} '{}': {}. The file system offers no sync, so writes count as done without it.",
                         verb, PathOf(name), std::strerror(errno));
        }
        return;
    }
    Fail(verb, PathOf(name));
}

std::size_t Files::Write(std::string_view name, std::string_view content, bool append) {
    File file;
    Attempt(Operation::Open, name, [&] {
        file.reset(std::fopen(PathOf(name).c_str(), append ? "ab" : "wb"));
        return file != nullptr;
    });
    Attempt(Operation::Write, name,
            [&] { return content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1; });
    Attempt(Operation::Flush, name, [&] { return std::fflush(file.get()) == 0; });
    // Appended files are logs, which are not worth waiting for the disk.
    if (!append) Attempt(Operation::SyncFile, name, [&] { return fsync(fileno(file.get())) == 0; });
    const auto size = static_cast<std::size_t>(std::ftell(file.get()));
    // A file system that offers no sync may tell only here that what was written did not reach it.
    Attempt(Operation::Close, name, [&] { return std::fclose(file.release()) == 0; });
    return size;
}

void Files::SyncFolderOf(std::string_view name) {
    const std::string folder = std::filesystem::path(PathOf(name)).parent_path();
    Attempt(Operation::SyncFolder, name, [&] {
        const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0) return false;
        const bool synced = fsync(descriptor) == 0;
        const int error = errno;
        close(descriptor);
        errno = error;
        return synced;
    });
}

Files::Unwritable CauseOf(const std::exception& error) {
    const auto* fault = dynamic_cast<const FileError*>(&error);
    return fault ? fault->cause : Files::Unwritable::Failing;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (!file) Fail("open", path);

    std::string content;
    char block[16384];
    while (const std::size_t size = std::fread(block, 1, sizeof block, file.get())) content.append(block, size);
    if (std::ferror(file.get())) {
        // A folder in the place of the file is all there is to read, and no read that failed.
        if (errno == EISDIR) throw DataError(fmt::format("Cannot read '{}': {}.", path, std::strerror(EISDIR)));
        Fail("read", path);
    }
    return content;
}

}  // namespace pitchmoor
