/*
 * Folds match scores into the totals of one table row. Points, goal difference and games played
 * are worked out from these totals on request, so they cannot drift from the stored counts.
 */
#pragma once

namespace pitchmoor {

/// One club's row in a table.
class SeasonResult {
public:
    // Scores are given from the row's own club's view. A call books exactly one outcome: 2-1 and
    // then 0-0 make one win and one draw, so 4 points from 2 games.
    void UpdateStats(int goalsScored, int goalsConceded) {
        ++(goalsScored > goalsConceded ? _wins : goalsScored == goalsConceded ? _draws : _losses);
        _goalsScored += goalsScored;
        _goalsConceded += goalsConceded;
    }

    int GetPoints() const { return kPointsForWin * _wins + _draws; }
    int GetGoalDifference() const { return _goalsScored - _goalsConceded; }
    int GetGamesPlayed() const { return _wins + _draws + _losses; }

    int GetWins() const { return _wins; }
    int GetDraws() const { return _draws; }
    int GetLosses() const { return _losses; }
    int GetGoalsScored() const { return _goalsScored; }
    int GetGoalsConceded() const { return _goalsConceded; }

    template <class Archive>
    void Fields(Archive& field) {
        field("_wins", _wins);
        field("_draws", _draws);
        field("_losses", _losses);
        field("_goalsScored", _goalsScored);
        field("_goalsConceded", _goalsConceded);
    }

private:
    static constexpr int kPointsForWin = 3;

    int _wins = 0;
    int _draws = 0;
    int _losses = 0;
    int _goalsScored = 0;
    int _goalsConceded = 0;
};

}  // namespace pitchmoor
