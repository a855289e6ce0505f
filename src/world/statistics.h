/*
 * Keeps running totals in which the rating is a sum rather than an average, so records can be
 * merged by plain addition and divided by the games at the end.
 */
#pragma once

#include <vector>

namespace pitchmoor {

/// Games, goals, assists and match ratings, added up.
class Statistics {
public:
    Statistics() = default;
    Statistics(int games, int goals, int assists, float rating)
        : _gamesPlayed(games), _goals(goals), _assists(assists), _rating(rating) {}
    /// The sum of the list.
    explicit Statistics(const std::vector<Statistics>& list);

    // Leaves the rating alone, so the average is right only if AddRating is called once for each
    // game counted.
    void AddGame() { ++_gamesPlayed; }
    void AddGoal() { ++_goals; }
    void AddAssist() { ++_assists; }
    void AddRating(float rating) { _rating += rating; }
    // The setters overwrite a count and leave the rating sum as it was, which shifts the average
    // if the games change.
    void SetGame(int amount) { _gamesPlayed = amount; }
    void SetGoal(int amount) { _goals = amount; }
    void SetAssist(int amount) { _assists = amount; }

    int GetGamesPlayed() const { return _gamesPlayed; }
    int GetGoals() const { return _goals; }
    int GetAssists() const { return _assists; }
    float GetTotalRating() const { return _rating; }
    /// 1..10. Without games it is 0, which is not for showing.
    float GetAverageRating() const;

    template <class Archive>
    void Fields(Archive& field) {
        field("_gamesPlayed", _gamesPlayed);
        field("_goals", _goals);
        field("_assists", _assists);
        field("_rating", _rating);
    }

private:
    int _gamesPlayed = 0;
    int _goals = 0;
    int _assists = 0;
    float _rating = 0;
};

}  // namespace pitchmoor
