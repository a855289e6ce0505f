#pragma once

#include <algorithm>
#include <compare>
#include <vector>

#include "engine/text/formats.h"
#include "world/season_result.h"

namespace pitchmoor {

/// What places a club in a table, weightiest first. The greater ranks higher; there is no head-to-head.
struct TableScore {
    int points = 0;
    int goalDifference = 0;
    int goalsFor = 0;

    static TableScore Of(const SeasonResult& result) {
        return {result.GetPoints(), result.GetGoalDifference(), result.GetGoalsScored()};
    }

    auto operator<=>(const TableScore&) const = default;
};

/// The order of every table, in the rules and on screen: by score, then by name, then as given.
template <class Row, class ScoreOf, class NameOfRow>
void SortStandings(std::vector<Row>& rows, ScoreOf scoreOf, NameOfRow nameOf) {
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& left, const Row& right) {
        const std::strong_ordering order = scoreOf(left) <=> scoreOf(right);
        return order != 0 ? order > 0 : NameLess(nameOf(left), nameOf(right));
    });
}

}  // namespace pitchmoor
