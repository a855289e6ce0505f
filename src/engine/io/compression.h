#pragma once

#include <string>
#include <string_view>

namespace pitchmoor {

constexpr std::size_t kMaxDecompressedBytes = 128 * 1024 * 1024;

/// One zstd frame that carries its size and a checksum.
std::string Compress(std::string_view bytes);
/// Throws `DataError` unless the input is exactly one such frame, undamaged and of at most `maxBytes` when opened.
std::string Decompress(std::string_view frame, std::size_t maxBytes = kMaxDecompressedBytes);

}  // namespace pitchmoor
