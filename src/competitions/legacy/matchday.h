#pragma once

#include <utility>

#include "world/matchday_events.h"

namespace pitchmoor {

/// One match of the first-generation schedule. Its teams are those of the table-file world.
class Matchday : public IMatchday {
public:
    Matchday() = default;
    Matchday(CompetitionType competitionType, int week, int homeTeam, int awayTeam, bool isFinal = false);

    /// The same in every run, and unchanged when the match is moved.
    int GetMatchID() const { return _id; }
    CompetitionType GetCompetition() const override { return _competitionType; }
    int GetWeek() const { return _week; }
    void SetGameweek(int week) { _week = week; }
    bool IsFinal() const { return _isFinal; }

    int GetHomeTeam() const override { return _homeTeam; }
    int GetAwayTeam() const override { return _awayTeam; }
    bool TeamIsHomeTeam(int id) const { return id == _homeTeam; }
    bool Involves(int id) const { return id == _homeTeam || id == _awayTeam; }

    // The score. Pairs are home, away.
    bool MatchIsPlayed() const { return _isPlayed; }
    std::pair<int, int> GetMatchScore() const override { return {_homeGoals, _awayGoals}; }
    void IncreaseGoals(bool home) { ++(home ? _homeGoals : _awayGoals); }

    // The shoot-out
    void ResetPenaltyShootout();
    void RegisterPenalty(bool home, bool scored);
    std::pair<int, int> GetPenaltyScore() const { return {_homePenaltyGoals, _awayPenaltyGoals}; }
    std::pair<int, int> GetPenaltyShotsTaken() const { return {_homePenaltyShotsTaken, _awayPenaltyShotsTaken}; }
    void SetWonOnPenalties(bool won) { _wonOnPenalties = won; }
    bool WasWonOnPenalties() const { return _wonOnPenalties; }

    /// Needs the scene's `MatchSettings`. A cup match may stay level after extra time.
    virtual void SimulateMatch();
    virtual void EndMatch();

    template <class Archive>
    void Fields(Archive& field) {
        field("_id", _id);
        field("_competitionType", _competitionType);
        field("_week", _week);
        field("_homeTeam", _homeTeam);
        field("_awayTeam", _awayTeam);
        field("_isPlayed", _isPlayed);
        field("_homeGoals", _homeGoals);
        field("_awayGoals", _awayGoals);
        field("_isFinal", _isFinal);
        field("_homePenaltyGoals", _homePenaltyGoals);
        field("_awayPenaltyGoals", _awayPenaltyGoals);
        field("_homePenaltyShotsTaken", _homePenaltyShotsTaken);
        field("_awayPenaltyShotsTaken", _awayPenaltyShotsTaken);
        field("_wonOnPenalties", _wonOnPenalties);
    }

protected:
    void PlayMinutes(int minutes);

private:
    int GetRating(int teamID) const;

    int _id = 0;
    CompetitionType _competitionType = CompetitionType::League;
    int _week = 0;
    int _homeTeam = 0;
    int _awayTeam = 0;
    bool _isPlayed = false;
    int _homeGoals = 0;
    int _awayGoals = 0;
    bool _isFinal = false;
    int _homePenaltyGoals = 0;
    int _awayPenaltyGoals = 0;
    int _homePenaltyShotsTaken = 0;
    int _awayPenaltyShotsTaken = 0;
    bool _wonOnPenalties = false;
};

/// One leg of a two-legged continental tie.
class DoubleMatchday : public Matchday {
public:
    static inline Signal<const DoubleMatchday&> OnDoubleMatchdayPlayed;

    using Matchday::Matchday;

    void LinkMatchday(int id) { _linkedMatchdayID = id; }
    int GetLinkedMatchID() const { return _linkedMatchdayID; }
    /// Null while the other leg is still to come.
    const Matchday* FindPlayedOtherLeg() const;
    /// By how many goals this leg's home side leads over both.
    int GetAggregateLead(const Matchday& otherLeg) const;

    /// A tie that is still level after extra time goes to the second leg's home side, by a goal.
    void SimulateMatch() override;
    void EndMatch() override;

    template <class Archive>
    void Fields(Archive& field) {
        Matchday::Fields(field);
        field("_linkedMatchdayID", _linkedMatchdayID);
    }

private:
    int _linkedMatchdayID = 0;
};

}  // namespace pitchmoor
