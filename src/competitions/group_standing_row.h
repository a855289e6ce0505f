#pragma once

namespace pitchmoor {

/// One club's line in a table that the schedule engine works out.
struct GroupStandingRow {
    int ClubId = -1;
    int Points = 0;
    int GoalsFor = 0;
    int GoalsAgainst = 0;

    int GoalDifference() const { return GoalsFor - GoalsAgainst; }
};

}  // namespace pitchmoor
