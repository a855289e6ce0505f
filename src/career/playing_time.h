#pragma once

namespace pitchmoor {

/// The minutes that the manager gives the user. A match narrows them to the minutes really played; the manager's plan
/// returns when the clock moves on.
class PlayingTime {
public:
    static constexpr int kFullTime = 90;
    /// Beyond the last minute of extra time.
    static constexpr int kNever = 121;

    static PlayingTime Starter() { return {0, kNever, true}; }
    static PlayingTime Substitute(int minute) { return {minute, kNever, false}; }
    static PlayingTime LeftOut() { return {kNever, kNever, false}; }

    PlayingTime(int startingMinute, int stoppingMinute, bool willPlayWholeGame)
        : _planned{startingMinute, stoppingMinute}, _minutes(_planned), _willPlayWholeGame(willPlayWholeGame) {}

    int GetStartingMinute() const { return _minutes.starting; }
    int GetStoppingMinute() const { return _minutes.stopping; }
    bool GetWholeGameStatus() const { return _willPlayWholeGame; }

    void SetStartingMinute(int minute) { _minutes.starting = minute; }
    void SetStoppingMinute(int minute) { _minutes.stopping = minute; }
    void RestorePlan() { _minutes = _planned; }

private:
    struct Minutes {
        int starting;
        int stopping;
    };

    Minutes _planned;
    Minutes _minutes;
    bool _willPlayWholeGame;
};

}  // namespace pitchmoor
