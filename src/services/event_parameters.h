#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace pitchmoor {

struct EventParameter {
    std::string name;
    std::variant<std::int64_t, double, bool, std::string> value;

    bool operator==(const EventParameter&) const = default;
};

/// What an analytics or attribution event says, in order: `{{"club", name}, {"season", 3}}`.
using EventParameters = std::vector<EventParameter>;

}  // namespace pitchmoor
