/*
 * Turns a record into the bytes of a save file and back. Writing packs, compresses, adds the
 * header and then replaces the file; reading goes the other way, and looks at the version before
 * it unpacks anything. `MakeHeader` and `ReadVersion` must agree on the order of the bytes.
 */
#include "career/save/save_file.h"

#include <string>

#include <fmt/core.h>

#include "career/save/tournament_renames.h"
#include "engine/io/compression.h"
#include "engine/io/files.h"
#include "engine/io/packed_fields.h"

namespace pitchmoor {
namespace {

constexpr std::string_view kMagic = "PMSV";
constexpr std::size_t kVersionBytes = 4;
constexpr std::size_t kHeaderBytes = kMagic.size() + kVersionBytes;
constexpr std::uint32_t kFirstFormatVersion = 1;

std::string MakeHeader() {
    std::string header(kMagic);
    // The cast keeps the lowest eight bits of each shift, so version 2 becomes the bytes 2, 0, 0,
    // 0.
    for (std::size_t i = 0; i < kVersionBytes; ++i) header += static_cast<char>(kSaveFormatVersion >> 8 * i);
    return header;
}

/// 0 for what is not a save file.
std::uint32_t ReadVersion(std::string_view file) {
    // The size is tested first, so that the loop below cannot read past the end.
    if (file.size() < kHeaderBytes || !file.starts_with(kMagic)) return 0;
    std::uint32_t version = 0;
    for (std::size_t i = 0; i < kVersionBytes; ++i) {
        // A plain char may be signed, and a byte from 128 up would then spill ones into the higher
        // bits.
        version |= std::uint32_t{static_cast<unsigned char>(file[kMagic.size() + i])} << 8 * i;
    }
    return version;
}

}  // namespace

std::string FrameAsSaveFile(std::string_view packed) {
    return MakeHeader() + Compress(packed);
}

void SerializeToFile(const SaveData& value, std::string_view name, std::string& scratch) {
    Files::Replace(name, FrameAsSaveFile(Pack(value, scratch)));
}

std::optional<SaveData> DeserializeFromFile(std::string_view name) {
    const std::optional<std::string> file = Files::Read(name);
    if (!file) return std::nullopt;

    const std::uint32_t version = ReadVersion(*file);
    if (version == 0) throw DataError("It is not a save file.");
    if (version > kSaveFormatVersion) {
        throw NewerSaveError(fmt::format("It has format {}; this game reads up to {}.", version, kSaveFormatVersion));
    }
    SaveData value;
    Unpack(Decompress(std::string_view(*file).substr(kHeaderBytes)), value);
    // Works on the unpacked record, so the file itself keeps its old ids until the next save.
    if (version == kFirstFormatVersion) RenameRetiredTournamentIds(value);
    return value;
}

}  // namespace pitchmoor
