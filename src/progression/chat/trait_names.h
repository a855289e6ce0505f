#pragma once

#include <string_view>

#include "world/people/personality_trait.h"

namespace pitchmoor {

/// In English, for the chat service; empty for a value outside the enumeration.
std::string_view TraitName(PersonalityTrait trait);

}  // namespace pitchmoor
