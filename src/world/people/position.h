/*
 * Lists the four roles a footballer can have on the pitch and pairs each with its text name.
 */
#pragma once

#include "engine/core/enum_names.h"

namespace pitchmoor {

enum class Position { Attacker, Midfielder, Defender, Goalkeeper };

constexpr auto EnumNames(Position) {
    using enum Position;
    return std::to_array<EnumName<Position>>(
        {{Attacker, "Attacker"}, {Midfielder, "Midfielder"}, {Defender, "Defender"}, {Goalkeeper, "Goalkeeper"}});
}

}  // namespace pitchmoor
