/*
 * Holds a club's progress in the two kinds of knockout competition, as small values that are
 * copied into and out of a save. A domestic cup run counts its rounds one by one, while a
 * continental run starts in a group, collects a record there and then doubles its round. Both list
 * their members in `Fields` for the archive.
 */
#pragma once

#include <string>

#include "world/matchday_events.h"
#include "world/season_result.h"

namespace pitchmoor {

/// A club's run in one season's domestic cup.
class CupSeason {
public:
    bool GetTournamentStatus() const { return _stillInTournament; }
    int GetRound() const { return _round; }
    std::string GetRoundString() const;

    // Keeps the round, so a club that goes out still shows how far it came.
    void SetCompetitionStatus(bool status) { _stillInTournament = status; }
    void SetCompetitionStatus(bool status, int round);
    void ProgressRound() { ++_round; }

    template <class Archive>
    void Fields(Archive& field) {
        field("_stillInTournament", _stillInTournament);
        field("_round", _round);
    }

private:
    bool _stillInTournament = false;
    int _round = 0;
};

/// A club's run in one season's continental competition.
class InternationalSeason {
public:
    static constexpr int kGroupStage = 1;
    // Static, so one signal serves the runs of all clubs. It is raised after the record is
    // updated, and a listener that reads the record sees the match counted.
    static inline Signal<const IMatchday&> OnMatchRegistered;

    InternationalSeason() = default;
    explicit InternationalSeason(InternationalCompetition competition) : _internationalCompetition(competition) {}

    InternationalCompetition GetInternationalCompetition() const { return _internationalCompetition; }
    int GetGroup() const { return _group; }
    /// Doubles with each knockout round reached.
    int GetRound() const { return _round; }
    bool GetCompetitionStatus() const { return _stillInTournament; }
    /// The group stage's record.
    const SeasonResult& GetSeasonResult() const { return _seasonResult; }

    /// Starts the run again in this group.
    void SetGroup(int group);
    /// Counts only during the group stage.
    void UpdateStats(const IMatchday& matchday, int goalsFor, int goalsAgainst);
    // From the group stage's 1 the round goes to 2, 4, 8. The start must not be 0, which doubling
    // would never leave.
    void ProgressRound() { _round *= 2; }
    void SetCompetitionStatus(bool status) { _stillInTournament = status; }

    // A member left out here is not passed to the archive and keeps its default in a loaded run.
    template <class Archive>
    void Fields(Archive& field) {
        field("_internationalCompetition", _internationalCompetition);
        field("_group", _group);
        field("_round", _round);
        field("_stillInTournament", _stillInTournament);
        field("_seasonResult", _seasonResult);
    }

private:
    InternationalCompetition _internationalCompetition = InternationalCompetition::None;
    int _group = 0;
    // `UpdateStats` counts matches while the round has this value, so the first `ProgressRound`
    // closes the record.
    int _round = kGroupStage;
    // A new continental run begins as still in the tournament, unlike a cup run, which needs its
    // status set.
    bool _stillInTournament = true;
    SeasonResult _seasonResult;
};

}  // namespace pitchmoor
