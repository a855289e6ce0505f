/*
 * Lists the continents and pairs each with a text name spelled like its enumerator.
 */
#pragma once

#include "engine/core/enum_names.h"

namespace pitchmoor {

// `None` comes first and is therefore 0, so a value-initialised `Continent` means no continent
// rather than Europe.
enum class Continent { None, Europe, SouthAmerica, NorthAmerica, Asia, Africa, Australia };

constexpr auto EnumNames(Continent) {
    using enum Continent;
    return std::to_array<EnumName<Continent>>({{None, "None"},
                                               {Europe, "Europe"},
                                               {SouthAmerica, "SouthAmerica"},
                                               {NorthAmerica, "NorthAmerica"},
                                               {Asia, "Asia"},
                                               {Africa, "Africa"},
                                               {Australia, "Australia"}});
}

}  // namespace pitchmoor
