/*
 * Chooses between shooting, passing and dribbling while he has the ball. The user's requests come
 * first, then a shot from close in, a dribble, a longer shot, a pass, another try at a dribble and
 * last a gamble from range. A dribble is a plan held in _dribble over many calls:
 * TryStartDribblePlan sets it, ContinueDribblePlan moves him along it, and
 * EvaluateActionAfterDribble decides what follows its end. _consecutiveDribbles limits how many
 * plans may be started in a row.
 */
#include "engine/core/random.h"
#include "match/ai/legacy/legacy_teammate_behaviour.h"
#include "match/pitch/new_player_controller.h"

namespace pitchmoor {

using namespace Pitch;

namespace {

constexpr float kDribbleAngles[] = {-28, -14, 0, 14, 28};
constexpr float kDribbleTouchlineMargin = 0.4f;
constexpr float kSmallestProgress = 0.1f;
constexpr float kDribbleSpeedFactor = 1.2f;

}  // namespace

void LegacyTeammateBehaviour::BeginPossessionPlan() {
    ClearBallControlState();
    // This has to precede the requests: without the ball PassToReceiver does nothing, and the
    // request would already have been cleared.
    _hasBall = true;
    _possessionMode = PossessionMode::Hold;
    _lastDecisionPosition = Position();
    // With both requests pending the shot wins here, whereas the two methods below try the pass
    // first.
    if (!ShouldHonorShotRequest() && !ShouldHonorPassRequest()) TryStartDribblePlan();
}

void LegacyTeammateBehaviour::HandlePossessionDecision() {
    _lookAtBallBehaviour.SetEnabled(false);
    if (ShouldHonorPassRequest() || ShouldHonorShotRequest()) return;

    const Vec2 firstTarget = GetGoalShotTarget();
    const bool firstLaneOpen = HasOpenGoalLane(firstTarget);
    if (ShouldShootImmediately(firstLaneOpen)) return ShootAtGoal(firstTarget);
    if (TryHandleDribbleFirst(firstLaneOpen)) return;

    // A second draw may find an open lane where the first did not: near the same post the two can
    // lie up to 0.9 apart.
    const Vec2 target = GetGoalShotTarget();
    const bool laneOpen = HasOpenGoalLane(target);
    if (laneOpen && GetDistanceToGoal() <= _settings._shootDistance) return ShootAtGoal(target);
    if (TryPassToOpenReceiver()) return;
    // Gives a dribble another chance when TryHandleDribbleFirst turned it down by the roll, the
    // range or the last defender. The limit on plans in a row still holds, as
    // TryChooseDribbleTarget checks it.
    if (TryStartDribblePlan()) return ContinueDribblePlan();
    // The roll is made at each call that gets this far, so the chance is per call and not per
    // spell on the ball.
    if (Random::Value() < _settings._fallbackShootChance && laneOpen) ShootAtGoal(target);
}

void LegacyTeammateBehaviour::EvaluateActionAfterDribble() {
    if (ShouldHonorPassRequest() || ShouldHonorShotRequest()) return;

    const Vec2 target = GetGoalShotTarget();
    const bool laneOpen = HasOpenGoalLane(target);
    if (ShouldShootImmediately(laneOpen) || (laneOpen && GetDistanceToGoal() <= _settings._shootDistance))
        return ShootAtGoal(target);
    // A new plan is only stored here; he moves along it from the next call to ContinueDribblePlan,
    // which keeps the two methods from calling each other in a chain.
    if (!TryPassToOpenReceiver() && !IsBeyondLastDefender()) TryStartDribblePlan();
}

bool LegacyTeammateBehaviour::ShouldHonorShotRequest() {
    if (!NewPlayerController::HasActiveShotRequest()) return false;
    // ShootAtGoal clears the shot request itself, so after one kick neither request is left to
    // cause a second.
    NewPlayerController::ClearPassRequest();
    ShootAtGoal(GetGoalShotTarget());
    return true;
}

bool LegacyTeammateBehaviour::ShouldHonorPassRequest() {
    if (!NewPlayerController::HasActivePassRequest()) return false;
    NewPlayerController::ClearShotRequest();
    // A request is met without asking whether the user is open.
    PassToUserPlayer();
    return true;
}

bool LegacyTeammateBehaviour::ShouldShootImmediately(bool laneOpen) const {
    return laneOpen && (GetDistanceToGoal() <= _settings._immediateShotDistance ||
                        (IsBeyondLastDefender() && GetDistanceToGoal() <= _settings._oneOnOneShotDistance));
}

bool LegacyTeammateBehaviour::TryPassToOpenReceiver() {
    if (IsUserPlayerOpen()) {
        PassToUserPlayer();
        return true;
    }
    const Node* teammate = FindBestOpenTeammate();
    // Null must not get through, as PassToTeammate would take it as an order to run at the goal.
    if (teammate) PassToTeammate(teammate);
    return teammate != nullptr;
}

bool LegacyTeammateBehaviour::TryHandleDribbleFirst(bool laneOpen) {
    // The conditions are for starting only; a plan under way is carried on whatever they say.
    if (!_dribble) {
        if (IsBeyondLastDefender() || _consecutiveDribbles >= _settings._maxConsecutiveDribbles ||
            GetDistanceToGoal() <= _settings._immediateShotDistance)
            return false;
        // With the default of 0.85, he passes up the dribble about 15 times in 100 when the lane
        // is open and nobody presses him, which leaves the later choices their turn.
        if (laneOpen && Random::Value() > _settings._dribbleIntoSpaceProbability && !IsUnderPressure()) return false;
        if (!TryStartDribblePlan()) return false;
    }
    ContinueDribblePlan();
    return true;
}

bool LegacyTeammateBehaviour::TryStartDribblePlan() {
    const std::optional<Vec2> target = TryChooseDribbleTarget();
    if (!target) return false;
    StartDribblePlan(*target);
    return true;
}

void LegacyTeammateBehaviour::StartDribblePlan(Vec2 target) {
    _dribble = {target, Random::Range(_settings._dribbleCommitTimeMin, _settings._dribbleCommitTimeMax)};
    _possessionMode = PossessionMode::Hold;
    ++_consecutiveDribbles;
}

std::optional<Vec2> LegacyTeammateBehaviour::TryChooseDribbleTarget() const {
    if (_consecutiveDribbles >= _settings._maxConsecutiveDribbles) return {};

    const Vec2 from = Position();
    std::optional<Vec2> best;
    float bestScore = std::numeric_limits<float>::lowest();
    for (const float angle : kDribbleAngles) {
        const Vec2 candidate = KeepInsideTouchlines(
            from + Rotate(GetAttackDirection(), angle) * _settings._dribbleTargetDistance, kDribbleTouchlineMargin);
        // Measured after the touchlines have moved the candidate, so one that is pushed back level
        // with him drops out.
        const float progress = GetDistanceToGoal() - Distance(candidate, kGoal);
        const float space = GetSpaceAt(candidate);
        if (progress <= kSmallestProgress || space < _settings._minimumSpaceFromOpponent) continue;

        const float lane = HasOpenLane(from, candidate, _settings._laneBlockRadius) ? 1 : -0.85f;
        const float drift = 0.2f * std::abs(candidate.x - from.x) + 0.15f * std::abs(candidate.x - kGoal.x);
        // With space 2, progress 1, a shift of 0.5 and 1 off the goal's centre, an open lane
        // scores 4.5 + 2.25 + 1 - 0.25 = 7.5. A blocked one scores 5.65: it is marked down, not
        // ruled out.
        const float score = 2.25f * std::fmin(space, kAmpleSpace) + 2.25f * progress + lane - drift;
        if (score <= bestScore) continue;
        best = candidate;
        bestScore = score;
    }
    return best;
}

void LegacyTeammateBehaviour::ContinueDribblePlan() {
    _targetPosition = _dribble->target;
    _dribble->commitTimer -= Time::DeltaTime();
    MoveToTarget(_targetPosition, kDribbleSpeedFactor);
    if (Distance(Position(), _targetPosition) > _settings._dribbleTargetReachDistance && _dribble->commitTimer > 0)
        return;
    // The old plan must go first, because the evaluation may store a new one that a later reset
    // would throw away.
    _dribble.reset();
    EvaluateActionAfterDribble();
}

void LegacyTeammateBehaviour::DribbleTowardsGoal() {
    constexpr float kBeyondGoalLine = 0.5f;
    constexpr float kSwerveMargin = 0.25f;
    constexpr float kSwerve = 1.15f;
    if (!_hasBall) return _lookAtBallBehaviour.SetEnabled(true);

    _targetPosition = kGoal + Normalized(kGoal - Position()) * kBeyondGoalLine;
    // GetSpaceAt is very far when there is no opponent, and that keeps the null from
    // FindClosestActiveOpponent out of the line below.
    if (GetSpaceAt(Position()) < _settings._opponentAvoidanceDistance + kSwerveMargin)
        _targetPosition += Normalized(Position() - FindClosestActiveOpponent(Position())->GetPosition()) * kSwerve;
    MoveToTarget(_targetPosition, kDribbleSpeedFactor);
}

}  // namespace pitchmoor
