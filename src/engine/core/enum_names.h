#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace pitchmoor {

/// An enumeration gets its names from a function beside it:
///
///     constexpr auto EnumNames(Slot) {
///         return std::to_array<EnumName<Slot>>({{Slot::Weekend, "Weekend"}, {Slot::Midweek, "Midweek"}});
///     }
template <class Enum>
struct EnumName {
    Enum value;
    std::string_view name;
};

template <class Enum>
concept NamedEnum = requires(Enum value) {
    EnumNames(value);
};

/// Empty for a value without a name.
template <NamedEnum Enum>
constexpr std::string_view NameOf(Enum value) {
    for (const auto& entry : EnumNames(value)) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

template <NamedEnum Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (const auto& entry : EnumNames(Enum{})) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace pitchmoor
