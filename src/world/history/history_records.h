/*
 * Defines the plain records that the football history stores and the rows that its rankings
 * return. They refer to footballers, clubs and tournaments by id rather than by pointer, so they
 * can be saved and copied freely. Each saved record lists its members in `Fields`, and an award
 * nests whole ranking rows, which are archived through their own `Fields`. The best-player formula
 * has no `Fields` and is only a set of weights passed to a calculation.
 */
#pragma once

#include <string>
#include <vector>

#include "world/history/footballer_profile.h"

namespace pitchmoor {

// Used both to ask for a competition ranking and, in an award record, to remember which kind of
// ranking decided it.
enum class FootballRankingType { Goat, TopScorer, TopAssister, BestPlayer };

/// One footballer's numbers for one club in one season of a competition.
struct FootballerCompetitionRecord {
    // Season, tournament, footballer and club together tell one record from another, so a move
    // within a season leads to a second record for the same competition.
    int _season = 0;
    std::string _tournamentId{};
    int _footballerId = 0;
    int _clubId = 0;
    int _appearances = 0;
    int _starts = 0;
    int _minutes = 0;
    int _goals = 0;
    int _assists = 0;
    // A sum kept beside its count, so a new match can be added without the earlier ratings: 7 and
    // 8 make 15 over 2, an average of 7.5.
    float _totalRating = 0;
    int _ratedAppearances = 0;
    int _trophies = 0;
    int _individualAwards = 0;

    template <class Archive>
    void Fields(Archive& field) {
        // A member added to the struct also needs a line here, or it falls back to its default
        // after loading.
        field("_season", _season);
        field("_tournamentId", _tournamentId);
        field("_footballerId", _footballerId);
        field("_clubId", _clubId);
        field("_appearances", _appearances);
        field("_starts", _starts);
        field("_minutes", _minutes);
        field("_goals", _goals);
        field("_assists", _assists);
        field("_totalRating", _totalRating);
        field("_ratedAppearances", _ratedAppearances);
        field("_trophies", _trophies);
        field("_individualAwards", _individualAwards);
    }
};

/// One footballer's numbers in one match.
struct FixturePlayerPerformance {
    std::string _fixtureId{};
    // With the tournament, footballer and club below, this names the competition record that the
    // match belongs to.
    int _season = 0;
    std::string _tournamentId{};
    int _footballerId = 0;
    int _clubId = 0;
    int _opponentClubId = 0;
    bool _started = false;
    int _minutes = 0;
    int _goals = 0;
    int _assists = 0;
    float _rating = 0;

    template <class Archive>
    void Fields(Archive& field) {
        field("_fixtureId", _fixtureId);
        field("_season", _season);
        field("_tournamentId", _tournamentId);
        field("_footballerId", _footballerId);
        field("_clubId", _clubId);
        field("_opponentClubId", _opponentClubId);
        field("_started", _started);
        field("_minutes", _minutes);
        field("_goals", _goals);
        field("_assists", _assists);
        field("_rating", _rating);
    }
};

/// One move between clubs.
struct FootballerTransferRecord {
    int _footballerId = 0;
    int _season = 0;
    int _week = 0;
    int _fromClubId = 0;
    int _toClubId = 0;
    int _transferFee = 0;

    template <class Archive>
    void Fields(Archive& field) {
        field("_footballerId", _footballerId);
        field("_season", _season);
        field("_week", _week);
        field("_fromClubId", _fromClubId);
        field("_toClubId", _toClubId);
        field("_transferFee", _transferFee);
    }
};

/// One row of a ranking. Without a profile it keeps the identity of nobody.
struct FootballRankingEntry {
    // The ids start at -1 here, unlike the 0 in the records above, so an empty row cannot be taken
    // for id 0.
    int _footballerId = -1;
    // A copy of the name, which keeps the row readable on its own but does not follow later
    // changes to the profile.
    std::string _footballerName{};
    int _nationalityId = -1;
    int _currentClubId = -1;
    FootballerCareerStatus _careerStatus = FootballerCareerStatus::Active;
    int _retirementSeason = -1;
    int _appearances = 0;
    int _goals = 0;
    int _assists = 0;
    float _averageRating = 0;
    int _trophies = 0;
    int _individualAwards = 0;
    float _rankingScore = 0;

    template <class Archive>
    void Fields(Archive& field) {
        field("_footballerId", _footballerId);
        field("_footballerName", _footballerName);
        field("_nationalityId", _nationalityId);
        field("_currentClubId", _currentClubId);
        field("_careerStatus", _careerStatus);
        field("_retirementSeason", _retirementSeason);
        field("_appearances", _appearances);
        field("_goals", _goals);
        field("_assists", _assists);
        field("_averageRating", _averageRating);
        field("_trophies", _trophies);
        field("_individualAwards", _individualAwards);
        field("_rankingScore", _rankingScore);
    }
};

/// An award and the ranking that decided it.
struct FootballerAwardRecord {
    std::string _awardId{};
    FootballRankingType _rankingType = FootballRankingType::Goat;
    int _season = 0;
    std::string _tournamentId{};
    int _winnerFootballerId = 0;
    bool _revealed = false;
    // Held by value, so the ranking stays as it was decided even when the competition records
    // change afterwards.
    std::vector<FootballRankingEntry> _finalRanking{};

    template <class Archive>
    void Fields(Archive& field) {
        field("_awardId", _awardId);
        field("_rankingType", _rankingType);
        field("_season", _season);
        field("_tournamentId", _tournamentId);
        field("_winnerFootballerId", _winnerFootballerId);
        field("_revealed", _revealed);
        field("_finalRanking", _finalRanking);
    }
};

/// Weighs a season into one score.
struct FootballBestPlayerFormula {
    // Taking each weight times its count, the defaults make two goals worth three assists (2 × 1.5
    // = 3 × 1), and twenty appearances worth one trophy (20 × 0.05 = 1).
    float _averageRatingWeight = 10;
    float _goalWeight = 1.5f;
    float _assistWeight = 1;
    float _appearanceWeight = 0.05f;
    float _trophyWeight = 1;
    int _minimumAppearances = 3;

    // Takes plain numbers instead of a record, so the caller can pass totals from several records
    // but has to work out the average rating first.
    float Calculate(int appearances, int goals, int assists, float averageRating, int trophies) const;
};

}  // namespace pitchmoor
