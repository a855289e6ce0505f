#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "career/save/save_data.h"
#include "engine/io/fields.h"

namespace pitchmoor {

/// A save file is "PMSV", this number in four bytes (low byte first), and a zstd frame with its checksum that holds
/// the `SaveData` as msgpack, by field name. New fields need no new version, since absent ones keep their defaults.
/// Format 2 names the continental club cups outside Europe by their current ids, which a reader of format 1 would not
/// find in its world; a file of format 1 is read and takes those ids.
inline constexpr std::uint32_t kSaveFormatVersion = 2;

/// The file was written by a later version of the game.
struct NewerSaveError : DataError {
    using DataError::DataError;
};

/// The bytes of the file that holds a packed record.
std::string FrameAsSaveFile(std::string_view packed);

/// Replaces the file in one step. Throws `DataError`, and then the old file is as it was.
/// `scratch` is working memory; a second call with the same is much quicker.
void SerializeToFile(const SaveData& value, std::string_view name, std::string& scratch);

/// None when there is no such file. A file of an older format comes as the current one. Throws `DataError`.
std::optional<SaveData> DeserializeFromFile(std::string_view name);

}  // namespace pitchmoor
