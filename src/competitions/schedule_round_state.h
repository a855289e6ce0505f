#pragma once

#include <string>
#include <utility>
#include <vector>

#include "competitions/scheduled_fixture_state.h"

namespace pitchmoor {

/// The fixtures of one competition, or of one of its groups, that share a time point.
class ScheduleRoundState {
public:
    static constexpr int kNoGroup = -1;

    ScheduleRoundState() = default;
    ScheduleRoundState(int roundNumber, int week, CalendarSlotType slot, std::string stageName = {},
                       int groupNumber = kNoGroup)
        : _roundNumber(roundNumber),
          _week(week),
          _slot(slot),
          _stageName(std::move(stageName)),
          _groupNumber(groupNumber) {}

    /// From 1; the two legs of a knockout round share a number.
    int GetRoundNumber() const { return _roundNumber; }
    int GetWeek() const { return _week; }
    CalendarSlotType GetSlot() const { return _slot; }
    TimePoint GetTimePoint() const { return {_week, _slot}; }
    /// Empty for a plain league round; see `stage_names.h`.
    const std::string& GetStageName() const { return _stageName; }
    /// 1 is group A.
    int GetGroupNumber() const { return _groupNumber; }

    const std::vector<ScheduledFixtureState>& GetFixtures() const { return _fixtures; }
    std::vector<ScheduledFixtureState>& GetFixtures() { return _fixtures; }
    void AddFixture(ScheduledFixtureState fixture) { _fixtures.push_back(std::move(fixture)); }

    /// Moves the round together with its fixtures.
    void AddWeeks(int weeks) {
        _week += weeks;
        for (auto& fixture : _fixtures) fixture.AddWeeks(weeks);
    }

    template <class Archive>
    void Fields(Archive& field) {
        field("_roundNumber", _roundNumber);
        field("_week", _week);
        field("_slot", _slot);
        field("_stageName", _stageName);
        field("_groupNumber", _groupNumber);
        field("_fixtures", _fixtures);
    }

private:
    int _roundNumber = 0;
    int _week = 0;
    CalendarSlotType _slot = CalendarSlotType::Weekend;
    std::string _stageName;
    int _groupNumber = kNoGroup;
    std::vector<ScheduledFixtureState> _fixtures;
};

}  // namespace pitchmoor
