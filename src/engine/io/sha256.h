#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pitchmoor {

std::array<std::uint8_t, 32> Sha256(std::string_view bytes);
/// 64 hexadecimal digits in lower case.
std::string Sha256Hex(std::string_view bytes);

}  // namespace pitchmoor
