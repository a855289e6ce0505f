#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/io/fields.h"

namespace pitchmoor {

/// The read-only asset folder. Paths are relative to it.
class Resources : public Singleton<Resources> {
public:
    /// Throws `DataError` when the folder is not there.
    explicit Resources(std::string folder);

    /// The asset folder that belongs to the running program.
    static std::string DefaultFolder();

    static std::string PathOf(std::string_view path);
    static bool Exists(std::string_view path);
    /// Throws `DataError` when the file is missing.
    static std::string Read(std::string_view path);
    static std::optional<std::string> TryRead(std::string_view path);
    /// The paths of the files directly in a folder, sorted.
    static std::vector<std::string> List(std::string_view folder);

private:
    std::string _folder;
};

}  // namespace pitchmoor
