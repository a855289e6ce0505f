/*
 * Holds one line of the ranking as plain values, which can be compared and are visited by name.
 */
#pragma once

#include <string>

namespace pitchmoor {

/// A line of the all-time ranking: a legend's, or the user's, which is never saved.
struct GOATRankingPlayer {
    std::string _firstName;
    std::string _lastName;
    int _nationalityId = -1;
    int _clubsPlayedFor = 0;
    int _goals = 0;
    int _assists = 0;
    bool _isCurrentPlayer = false;

    std::string GetFullName() const { return _firstName + " " + _lastName; }
    // Worked out on each call: 30 goals and 12 assists give 42.
    int GetGoalContributions() const { return _goals + _assists; }

    // Compares every field, so the same player with one more goal is no longer equal.
    bool operator==(const GOATRankingPlayer&) const = default;

    template <class Archive>
    void Fields(Archive& field) {
        field("_firstName", _firstName);
        field("_lastName", _lastName);
        field("_nationalityId", _nationalityId);
        field("_clubsPlayedFor", _clubsPlayedFor);
        field("_goals", _goals);
        field("_assists", _assists);
        field("_isCurrentPlayer", _isCurrentPlayer);
    }
};

}  // namespace pitchmoor
