/*
 * Advances the match minute by minute and plays the user's moments inside it. Each minute updates
 * whether he is on the pitch, then either starts a moment, or resolves the one before and rolls
 * for goals. A moment spans two minutes, joined by `_highlightGenerated`, and its end arrives
 * through `_highlightOutcome`. The shoot-out waits on that same field with `AwaitOutcome`.
 */
#include "career/game_manager.h"
#include "competitions/match_settings.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "match/highlight_list.h"
#include "match/match_engine.h"
#include "match/match_rating.h"
#include "world/club.h"
#include "world/people/person_database.h"

namespace pitchmoor {
namespace {

constexpr int kHalfTime = 45;
/// Nobody is taken off for a bad game this soon after coming on.
constexpr int kMinutesOfGrace = 10;

// The chance of a moment in a minute grows with his best friendship in the team.
constexpr float kBaseMomentChance = 0.01f;
// Added in full at the best relation level. A level of 60 gives 0.01 + 0.035 * 0.6 = 0.031 a
// minute, and the clamp caps the chance at 0.045.
constexpr float kFriendshipMomentChance = 0.035f;
constexpr float kBestRelationLevel = 100;

constexpr float kBannerSeconds = 2;
constexpr float kSecondsOnPitchAfterMoment = 2.1f;
constexpr float kSecondsBeforeClockResumes = 0.5f;
/// Of play, paused time aside, and for a penalty from the kick. A moment that has found no end by then is lost, so that
/// the match goes on.
constexpr double kLongestMomentSeconds = 90;

}  // namespace

// Runs once for normal time and again for extra time. `_time` carries on between the two calls,
// while `first` and `last` refer to the current block only.
Routine MatchEngine::MinuteAction(int minutes) {
    const int homeStrength = _homeTeam->GetRating();
    const int awayStrength = _awayTeam->GetRating();

    for (int i = 0; i < minutes; ++i) {
        const bool first = i == 0;
        const bool last = i == minutes - 1;
        ++_time;
        // The debut ignores the plan, so he stays on for all of it.
        if (!_isFirstPlayedMatch) UpdatePlayerPlayingState();
        if (_time == kHalfTime) Report({HighlightType::HalfTime, _time});
        _presenter.SetPlayerPlayingText(_playerIsCurrentlyPlaying);

        // A moment takes the rest of its minute, and is resolved in the next; so none starts in the last.
        if (_highlightGenerated) {
            co_await ResolveHighlight();
        } else if (_isFirstPlayedMatch ? TryGenerateFirstMatchHighlight(last)
                                       : TryGenerateRandomHighlight(first || last)) {
            // Skips the goals, the clock and the wait of this minute. A moment started in minute
            // 23 is resolved in minute 24, which then goes on to its own goal rolls.
            continue;
        }

        const MatchSettings& model = *MatchSettings::Instance;
        // The first minute of a block never yields a goal from these rolls.
        if (model.TryScore(homeStrength, awayStrength) && !first) ScoreGoal(Side::Home, HighlightType::Goal);
        if (model.TryScore(awayStrength, homeStrength) && !first) ScoreGoal(Side::Away, HighlightType::Goal);
        if (!_isFirstPlayedMatch && ShouldSubPlayerOffForBadGame()) SubPlayerOff();

        _presenter.UpdateScore(_score);
        _presenter.SetTimer(_time);
        co_await Seconds(_settings._matchSpeed);
    }
}

bool MatchEngine::TryGenerateFirstMatchHighlight(bool lastOfBlock) {
    if (_firstMatchChances.empty() || lastOfBlock || _time < _firstMatchChances.front().Minute) return false;
    const IngameSituation situation = _firstMatchChances.front().Situation;
    // Taken off the queue before it is tried, so a chance that cannot be set up is dropped instead
    // of coming back every minute.
    _firstMatchChances.pop();
    return GenerateHighlight(situation);
}

bool MatchEngine::TryGenerateRandomHighlight(bool firstOrLastOfBlock) {
    const float roll = Random::Value();
    const int clubId = GameManager::Instance->GetMyPlayer()->GetCurrentClubID();
    const auto bestRelation = static_cast<float>(PersonDatabase::Instance->GetBestTeammateRelationLevel(clubId));
    const float chance = kBaseMomentChance + kFriendshipMomentChance * Clamp01(bestRelation / kBestRelationLevel);
    // `GenerateHighlight` stands last because it switches the screen, which may only happen once
    // every other condition holds.
    return roll < chance && _playerIsCurrentlyPlaying && !firstOrLastOfBlock && GenerateHighlight(std::nullopt);
}

bool MatchEngine::GenerateHighlight(std::optional<IngameSituation> situation) {
    const int teammates = Random::Range(1, 2);
    const int opponents = Random::Range(2, teammates + 2);
    _presenter.SwitchScreen(/*toIngame=*/true);
    _highlightGenerated = _presenter.GenerateHighlight(teammates, opponents, situation);
    // The pitch is shown before the set-up is tried, so a failure has to switch back. The match
    // then goes on with an ordinary minute.
    if (!_highlightGenerated) _presenter.SwitchScreen(/*toIngame=*/false);
    return _highlightGenerated;
}

// On return `_highlightOutcome` holds a value, which the callers dereference unchecked. An outcome
// that is already there ends the wait at once, so it must be cleared before a new moment. Time
// spent aiming a penalty adds nothing to `played`.
Routine MatchEngine::AwaitOutcome() {
    for (double played = 0; !_highlightOutcome; played += _presenter.IsAimingPenalty() ? 0 : Time::DeltaTime()) {
        if (played > kLongestMomentSeconds) {
            Log::Warning("MatchEngine: A moment found no end and counts as lost.");
            _highlightOutcome = HighlightOutcome::None;
            break;
        }
        co_await NextFrame();
    }
}

Routine MatchEngine::ResolveHighlight() {
    co_await AwaitOutcome();
    // Copied because a later outcome may still overwrite the field during the waits below.
    const HighlightOutcome outcome = *_highlightOutcome;
    RegisterHighlightOutcome(outcome);
    _presenter.ShowOutcome(outcome, kBannerSeconds);
    co_await Seconds(kSecondsOnPitchAfterMoment);

    // The minute that the moment took was never shown on the clock, and the pitch has shown this one.
    _presenter.SetTimer(_time);
    _presenter.SwitchScreen(/*toIngame=*/false);
    // Also discards an outcome that came in after the first, which would otherwise end the next
    // moment immediately.
    _highlightOutcome.reset();
    _highlightGenerated = false;
    co_await Seconds(kSecondsBeforeClockResumes);
}

// Every outcome goes into the list, and so into his rating, but only a goal or an assist changes
// the score.
void MatchEngine::RegisterHighlightOutcome(HighlightOutcome outcome) {
    _highlights.RegisterHighlightOutcome(outcome, _context);
    if (outcome == HighlightOutcome::Goal) ScoreGoal(GetUsersSide(), HighlightType::PlayerGoal);
    if (outcome == HighlightOutcome::Assist) ScoreGoal(GetUsersSide(), HighlightType::PlayerAssist);
    _presenter.UpdateScore(_score);
}

void MatchEngine::ScoreGoal(Side side, HighlightType type) {
    // Counted before the report, so that the feed entry is created with the new score.
    _score.AddGoal(side);
    Report({type, _time, &GetTeam(side),
            side == Side::Home ? _homeTeam->GetPrimaryColor() : GetAwayColor(*_homeTeam, *_awayTeam)});
}

void MatchEngine::UpdatePlayerPlayingState() {
    const PlayingTime& plan = GetPlayingTime();
    // The stopping minute itself is excluded: with a plan from 60 to 75 he plays minutes 60 to 74
    // and goes off in 75.
    const bool withinHisMinutes = plan.GetStartingMinute() <= _time && _time < plan.GetStoppingMinute();
    const bool playing = !_playerForcedOff && (plan.GetWholeGameStatus() || withinHisMinutes);
    // Only a change is reported. `std::exchange` stores the new state and returns the old one for
    // the comparison.
    if (std::exchange(_playerIsCurrentlyPlaying, playing) == playing) return;
    Report({playing ? HighlightType::Substitution : HighlightType::PlayerSubbedOff, _time, _playingTeam.get()});
}

// With the default settings a starter can go off from minute 60, and a substitute who came on in
// minute 60 from 71. The random roll comes last, so it is drawn only when all else speaks for
// taking him off.
bool MatchEngine::ShouldSubPlayerOffForBadGame() const {
    return _playerIsCurrentlyPlaying && !_playerForcedOff && _time >= _settings._badGameSubstitutionCheckStartMinute &&
           _time > GetPlayingTime().GetStartingMinute() + kMinutesOfGrace &&
           GetLiveGameRating(_highlights.GetHighlights()) < _settings._badGameSubstitutionThreshold &&
           Random::Value() <= _settings._badGameSubstitutionChance;
}

void MatchEngine::SubPlayerOff() {
    // Both flags are needed: this one keeps the next minute from reporting him off a second time,
    // and the other keeps a whole-game plan from bringing him back.
    _playerIsCurrentlyPlaying = false;
    _playerForcedOff = true;
    // Shortens the minutes that the summary counts. `KickOff` restores the plan if the match is
    // started again.
    GetPlayingTime().SetStoppingMinute(_time);
    Report({HighlightType::PlayerSubbedOff, _time, _playingTeam.get()});
    _presenter.SetPlayerPlayingText(false);
}

}  // namespace pitchmoor
