#pragma once

#include <memory>
#include <vector>

#include "career/objective.h"
#include "engine/core/signal.h"

namespace pitchmoor {

/// A club that wants the user for some weeks, and the targets it wants reached before it signs him.
class InterestedClub {
public:
    InterestedClub() = default;
    /// Draws the weeks and the objectives; a forced interest has no objectives.
    InterestedClub(int clubID, bool force);

    int GetClubID() const { return _clubID; }
    /// Empty when he can sign at once.
    const std::vector<Objective>& GetObjectives() const { return _objectives; }
    int GetWeeksRemaining() const { return _weeksRemaining; }

    void SubscribeToTime();
    void UnsubscribeFromTime() { _weeklyTick.Reset(); }

    static std::vector<Objective> GenerateNewObjectives(int ratingDifference, int weeksRemaining);
    static int GetAmountForObjectiveType(ObjectiveType objectiveType, int ratingDifference, int weeksRemaining);

    template <class Archive>
    void Fields(Archive& field) {
        field("_clubID", _clubID);
        field("_objectives", _objectives);
        field("_weeksRemaining", _weeksRemaining);
    }

private:
    void ChangeTimeRemaining();

    int _clubID = -1;
    std::vector<Objective> _objectives;
    int _weeksRemaining = 0;
    Subscription _weeklyTick;
};

/// The clubs that want the user, oldest interest first. A record counts down for as long as it is in the list; a
/// screen may keep it beyond that.
class InterestedClubList {
public:
    using Records = std::vector<std::shared_ptr<InterestedClub>>;

    const Records& GetRecords() const { return _records; }
    bool Contains(int clubID) const;

    void Add(std::shared_ptr<InterestedClub> club);
    /// The first record of that club, if there is one.
    void Remove(int clubID);
    void Remove(const InterestedClub& club);
    void Clear();

private:
    void Erase(Records::iterator record);

    Records _records;
};

}  // namespace pitchmoor
