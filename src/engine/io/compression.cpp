#include "engine/io/compression.h"

#include <memory>

#include <fmt/core.h>
#include <zstd.h>

#include "engine/io/fields.h"

namespace pitchmoor {
namespace {

/// Saving happens between two frames, so speed comes before size.
constexpr int kLevel = 1;

std::size_t Checked(std::size_t result, std::string_view failure) {
    if (ZSTD_isError(result)) throw DataError(fmt::format("{}: {}.", failure, ZSTD_getErrorName(result)));
    return result;
}

}  // namespace

std::string Compress(std::string_view bytes) {
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    if (!context) throw std::bad_alloc();
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, kLevel);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);

    // Left uninitialised: only its first pages are ever touched.
    const std::size_t capacity = ZSTD_compressBound(bytes.size());
    const auto frame = std::make_unique_for_overwrite<char[]>(capacity);
    const std::size_t size = ZSTD_compress2(context.get(), frame.get(), capacity, bytes.data(), bytes.size());
    return {frame.get(), Checked(size, "Cannot compress")};
}

std::string Decompress(std::string_view frame, std::size_t maxBytes) {
    constexpr std::string_view kDamaged = "The compressed data is damaged";
    if (Checked(ZSTD_findFrameCompressedSize(frame.data(), frame.size()), kDamaged) != frame.size()) {
        throw DataError(fmt::format("{}: bytes after the end.", kDamaged));
    }
    // The codes for an unknown size and for a bad header are too large as well.
    const auto size = ZSTD_getFrameContentSize(frame.data(), frame.size());
    if (size > maxBytes) throw DataError(fmt::format("{}: its size is not plausible.", kDamaged));

    std::string bytes(size, '\0');
    bytes.resize(Checked(ZSTD_decompress(bytes.data(), bytes.size(), frame.data(), frame.size()), kDamaged));
    return bytes;
}

}  // namespace pitchmoor
