#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "world/competition_kinds.h"

namespace pitchmoor {

/// A footballer as he was when an award was decided, so that a list outlives his retirement.
struct Nominee {
    int personID = -1;
    std::string fullName;
    int nationalityID = -1;
    int clubID = -1;
    int age = 0;
    int rating = 0;

    template <class Archive>
    void Fields(Archive& field) {
        field("personID", personID);
        field("fullName", fullName);
        field("nationalityID", nationalityID);
        field("clubID", clubID);
        field("age", age);
        field("rating", rating);
    }
};

/// One place in an award's ranking.
class RankingPlayer {
public:
    RankingPlayer() = default;
    RankingPlayer(Nominee player, int goals, int assists)
        : _player(std::move(player)), _goals(goals), _assists(assists) {}

    const Nominee& GetPlayer() const { return _player; }
    int GetGoals() const { return _goals; }
    int GetAssists() const { return _assists; }
    /// A share in percent once the list is final; until then only good for comparing.
    float GetVotePercentage() const { return _votePercentage; }

    void SetGoals(int goals) { _goals = std::max(0, goals); }
    void SetAssists(int assists) { _assists = std::max(0, assists); }
    void SetVotePercentage(float vote) { _votePercentage = vote; }

    template <class Archive>
    void Fields(Archive& field) {
        field("_player", _player);
        field("_goals", _goals);
        field("_assists", _assists);
        field("_votePercentage", _votePercentage);
    }

private:
    Nominee _player;
    int _goals = 0;
    int _assists = 0;
    float _votePercentage = 0;
};

/// The best first.
using AwardList = std::vector<RankingPlayer>;
using AwardLists = std::map<PersonalPrize, AwardList>;

}  // namespace pitchmoor
