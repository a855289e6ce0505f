/*
 * Resolves asset paths against one folder fixed at construction and reads or lists the files
 * beneath it. The static calls go through the singleton instance, so it must exist first, except
 * for `DefaultFolder`, which can supply the constructor's argument.
 */
#include "engine/io/resources.h"

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

#include "engine/io/files.h"

namespace pitchmoor {

namespace fs = std::filesystem;

Resources::Resources(std::string folder) : _folder(std::move(folder)) {
    if (std::error_code error; !fs::is_directory(_folder, error)) {
        throw DataError(fmt::format("The asset folder '{}' is missing.", _folder));
    }
}

std::string Resources::DefaultFolder() {
    std::error_code error;
    // The link names the running binary. For /opt/game/bin/app the first choice is
    // /opt/game/share/pitchmoor/assets, and without that folder it is /opt/game/bin/assets.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path installed = programFolder.parent_path() / "share/pitchmoor/assets";
    return fs::is_directory(installed, error) ? installed : programFolder / "assets";
}

std::string Resources::PathOf(std::string_view path) {
    return fmt::format("{}/{}", Instance->_folder, path);
}

bool Resources::Exists(std::string_view path) {
    std::error_code error;
    return fs::exists(PathOf(path), error);
}

std::string Resources::Read(std::string_view path) {
    if (auto content = TryRead(path)) return std::move(*content);
    throw DataError(fmt::format("The asset '{}' is missing.", PathOf(path)));
}

std::optional<std::string> Resources::TryRead(std::string_view path) {
    return ReadWholeFile(PathOf(path));
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> paths;
    std::error_code error;
    // With the error code, a folder that cannot be opened yields no entries instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(PathOf(folder), error)) {
        if (entry.is_regular_file(error))
            paths.push_back(fmt::format("{}/{}", folder, entry.path().filename().c_str()));
    }
    // Directory iteration has no specified order.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace pitchmoor
