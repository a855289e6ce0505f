/*
 * Carries a club's changing state between `Club` and an archive, which visits each value under a
 * fixed key.
 */
#pragma once

#include <optional>

#include "world/club_seasons.h"

namespace pitchmoor {

/// What a career saves of one club; the rest comes from its definition.
struct ClubSaveWrapper {
    // `Club::LoadData` doesn't read this, so the caller has to match the record to its club.
    int ClubID = 0;
    int Rating = 0;
    int LeagueLevel = 0;
    int NextSeasonLeagueLevel = 0;
    // The member shares its type's name, so the type needs the namespace in front.
    pitchmoor::InternationalCompetition InternationalCompetition = pitchmoor::InternationalCompetition::None;
    // Empty for a club that has no continental season.
    std::optional<pitchmoor::InternationalSeason> InternationalSeason{};
    pitchmoor::CupSeason CupSeason{};
    pitchmoor::SeasonResult SeasonResult{};

    template <class Archive>
    void Fields(Archive& field) {
        field("ClubID", ClubID);
        field("Rating", Rating);
        field("LeagueLevel", LeagueLevel);
        field("NextSeasonLeagueLevel", NextSeasonLeagueLevel);
        field("InternationalCompetition", InternationalCompetition);
        field("InternationalSeason", InternationalSeason);
        field("CupSeason", CupSeason);
        field("SeasonResult", SeasonResult);
    }
};

}  // namespace pitchmoor
