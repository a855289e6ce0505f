/*
 * Defines the kinds of competition and personal prize, each enum paired with a table that gives
 * its values a text name. The tables are overloads of one function, told apart by the enum type of
 * the argument, and a generic helper can pick the right one at compile time.
 */
#pragma once

#include "engine/core/enum_names.h"

namespace pitchmoor {

// `Club::UpdateSeasonResults` books just `League` and `International` matches; the other kinds
// leave a club's season records alone.
enum class CompetitionType { League, Cup, International, NationalTeamFriendly };

// The argument's value is ignored and its type alone selects the table. `std::to_array` deduces
// the length, so a new value needs a row but no count.
constexpr auto EnumNames(CompetitionType) {
    using enum CompetitionType;
    return std::to_array<EnumName<CompetitionType>>({{League, "League"},
                                                     {Cup, "Cup"},
                                                     {International, "International"},
                                                     {NationalTeamFriendly, "NationalTeamFriendly"}});
}

/// The rank of a continental club competition.
enum class InternationalCompetition { None, ChampionsLeague, EuropaLeague, ConferenceLeague };

// `Extensions::ToCompString` switches over the same values, so a new one needs a case there too.
constexpr auto EnumNames(InternationalCompetition) {
    using enum InternationalCompetition;
    return std::to_array<EnumName<InternationalCompetition>>({{None, "None"},
                                                              {ChampionsLeague, "ChampionsLeague"},
                                                              {EuropaLeague, "EuropaLeague"},
                                                              {ConferenceLeague, "ConferenceLeague"}});
}

// `None` has a name here, but `Extensions::ToPrizeString` gives an empty text for it.
enum class PersonalPrize { None, GoldenBoot, GoldenBall, BestYoungPlayer, BestVeteran };

constexpr auto EnumNames(PersonalPrize) {
    using enum PersonalPrize;
    return std::to_array<EnumName<PersonalPrize>>({{None, "None"},
                                                   {GoldenBoot, "GoldenBoot"},
                                                   {GoldenBall, "GoldenBall"},
                                                   {BestYoungPlayer, "BestYoungPlayer"},
                                                   {BestVeteran, "BestVeteran"}});
}

}  // namespace pitchmoor
