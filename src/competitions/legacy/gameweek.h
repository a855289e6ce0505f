#pragma once

#include <memory>
#include <vector>

#include "competitions/legacy/matchday.h"

namespace pitchmoor {

/// One round of one competition in the first-generation schedule. Copies share their matches.
class Gameweek {
public:
    // What stands for both the nation and the league level outside a league
    static constexpr int kContinental = -1;
    static constexpr int kDomesticCup = -2;
    static constexpr int kFriendlies = -3;

    Gameweek() = default;
    Gameweek(int week, int nationID, int leagueLevel) : _week(week), _nationID(nationID), _leagueLevel(leagueLevel) {}
    Gameweek(int week, int marker) : Gameweek(week, marker, marker) {}

    int GetGameweek() const { return _week; }
    /// Moves its matches too.
    void SetGameweek(int week);
    int GetNationID() const { return _nationID; }
    int GetLeagueLevel() const { return _leagueLevel; }

    std::vector<Matchday*> GetMatches() const;
    void AddMatch(const Matchday& match) { _matches.push_back({.single = std::make_shared<Matchday>(match)}); }
    void AddMatch(const DoubleMatchday& leg) { _matches.push_back({.leg = std::make_shared<DoubleMatchday>(leg)}); }

    /// Plays what is still to be played; the user's own match only with `simAll`.
    void SimGameweek(bool simAll) const;

    template <class Archive>
    void Fields(Archive& field) {
        field("_week", _week);
        field("_nationID", _nationID);
        field("_leagueLevel", _leagueLevel);
        field("_matches", _matches);
    }

private:
    /// One of the two is set.
    struct Entry {
        std::shared_ptr<Matchday> single{};
        std::shared_ptr<DoubleMatchday> leg{};

        template <class Archive>
        void Fields(Archive& field) {
            field("Matchday", single);
            field("DoubleMatchday", leg);
        }
    };

    int _week = 0;
    int _nationID = 0;
    int _leagueLevel = 0;
    std::vector<Entry> _matches;
};

}  // namespace pitchmoor
