#pragma once

namespace pitchmoor {

/// The bounds, both included, of what a season does to a club's rating. `MiscSettings` derives from this, and the
/// season's end finds it in the scene.
struct ClubRatingSettings {
    // The division
    int RelegationRatingDropMin = 0;
    int RelegationRatingDropMax = 5;
    int PromotionRatingGainMin = 0;
    int PromotionRatingGainMax = 4;
    int StableSeasonRatingChangeMin = -1;
    int StableSeasonRatingChangeMax = 1;

    // Finishing far from where the rating placed the club
    int OverachieverRatingGainMin = 1;
    int OverachieverRatingGainMax = 3;
    int UnderachieverRatingDropMin = 1;
    int UnderachieverRatingDropMax = 3;

    // Qualifying for a continental competition
    int ChampionsLeagueRatingGainMin = 4;
    int ChampionsLeagueRatingGainMax = 8;
    int EuropaLeagueRatingGainMin = 2;
    int EuropaLeagueRatingGainMax = 5;
    int ConferenceLeagueRatingGainMin = 1;
    int ConferenceLeagueRatingGainMax = 4;

    // It is a surprise from this tier down, or up to this rating
    int SurpriseQualificationLeagueTierMin = 1;
    int SurpriseQualificationRatingMax = 74;
    int SurpriseQualificationBonusMin = 2;
    int SurpriseQualificationBonusMax = 4;

    // The share of the user's lead over his club that passes to it
    float PlayerInfluenceMinFactor = 0.2f;
    float PlayerInfluenceMaxFactor = 0.4f;
    int PlayerInfluenceMaxBoostPerSeason = 6;

    // The sum
    int MinSeasonClubRatingDelta = -6;
    int MaxSeasonClubRatingDelta = 10;

    template <class Archive>
    void Fields(Archive& field) {
        field("RelegationRatingDropMin", RelegationRatingDropMin);
        field("RelegationRatingDropMax", RelegationRatingDropMax);
        field("PromotionRatingGainMin", PromotionRatingGainMin);
        field("PromotionRatingGainMax", PromotionRatingGainMax);
        field("StableSeasonRatingChangeMin", StableSeasonRatingChangeMin);
        field("StableSeasonRatingChangeMax", StableSeasonRatingChangeMax);
        field("OverachieverRatingGainMin", OverachieverRatingGainMin);
        field("OverachieverRatingGainMax", OverachieverRatingGainMax);
        field("UnderachieverRatingDropMin", UnderachieverRatingDropMin);
        field("UnderachieverRatingDropMax", UnderachieverRatingDropMax);
        field("ChampionsLeagueRatingGainMin", ChampionsLeagueRatingGainMin);
        field("ChampionsLeagueRatingGainMax", ChampionsLeagueRatingGainMax);
        field("EuropaLeagueRatingGainMin", EuropaLeagueRatingGainMin);
        field("EuropaLeagueRatingGainMax", EuropaLeagueRatingGainMax);
        field("ConferenceLeagueRatingGainMin", ConferenceLeagueRatingGainMin);
        field("ConferenceLeagueRatingGainMax", ConferenceLeagueRatingGainMax);
        field("SurpriseQualificationLeagueTierMin", SurpriseQualificationLeagueTierMin);
        field("SurpriseQualificationRatingMax", SurpriseQualificationRatingMax);
        field("SurpriseQualificationBonusMin", SurpriseQualificationBonusMin);
        field("SurpriseQualificationBonusMax", SurpriseQualificationBonusMax);
        field("PlayerInfluenceMinFactor", PlayerInfluenceMinFactor);
        field("PlayerInfluenceMaxFactor", PlayerInfluenceMaxFactor);
        field("PlayerInfluenceMaxBoostPerSeason", PlayerInfluenceMaxBoostPerSeason);
        field("MinSeasonClubRatingDelta", MinSeasonClubRatingDelta);
        field("MaxSeasonClubRatingDelta", MaxSeasonClubRatingDelta);
    }
};

}  // namespace pitchmoor
