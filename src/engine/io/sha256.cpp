/*
 * Hashes bytes with OpenSSL and renders the digest as text.
 */
#include "engine/io/sha256.h"

#include <fmt/format.h>
#include <openssl/sha.h>

namespace pitchmoor {

std::array<std::uint8_t, 32> Sha256(std::string_view bytes) {
    std::array<std::uint8_t, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return digest;
}

std::string Sha256Hex(std::string_view bytes) {
    // Two digits per byte keep leading zeros: 10 becomes "0a".
    return fmt::format("{:02x}", fmt::join(Sha256(bytes), ""));
}

}  // namespace pitchmoor
