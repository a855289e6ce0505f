#pragma once

#include "match/ai/dribbling_evaluator.h"
#include "match/ai/off_ball_run_evaluator.h"
#include "match/ai/teammate_base.h"

namespace pitchmoor {

/// One of the user's team-mates. With the ball he shoots, passes or dribbles, the user's requests first; without it he
/// chases a pass that comes his way, or makes a run.
class TeammateBehaviour : public TeammateBase {
public:
    explicit TeammateBehaviour(Node& node, const TeammateSettings& settings = {});

    const TeammateSettings& GetSettings() const { return _settings; }
    bool IsReceivingPass() const { return _incomingPassUntil.has_value(); }

    void ApplyTackleStun(float duration) override;
    void LoseBall() override;

    // The ball
    /// Into the receiver's run.
    void PassToReceiver(const Node& receiver);
    void KeepBallInFront();
    void ClearPossession();
    void StartRecoveryWindow() { SuspendColliders(_settings._colliderRecoveryTime); }
    void StopReceivingPass() {
        _incomingPassUntil.reset();
        _incomingPassTarget = {0, 0};
    }

    // Deciding (teammate_behaviour_decisions.cpp)
    TeammateDecisionContext CreateContext() const;
    /// Never `None`.
    TeammateActionDecision GetBestPossessionDecision();

private:
    /// A point that he makes for until a game time.
    struct Run {
        Vec2 target;
        double until;
    };

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    // Getting the ball
    void UpdateBallControl();
    bool CanTakeBall() const;
    bool IsTouchingBall() const;
    void TakeBall();
    void HandleTurningTouch();

    // With the ball
    void HandlePossession();
    void ExecuteDecision(const TeammateActionDecision& decision);
    void StartDribble(Vec2 target);
    void ContinueDribble();
    /// Until his next decision he runs on the way he was going.
    void ContinueDecisionCooldownDribble();
    void MoveToTarget(Vec2 target, float speedFactor);
    void PassTo(Vec2 target);
    void ShootAtGoal(Vec2 target);
    void Kick(Vec2 target, float speed);
    void ReleaseBallControl();

    // Deciding (teammate_behaviour_decisions.cpp)
    bool IsUnderPressure(const TeammateDecisionContext& context) const;
    bool IsUnderEmergencyPressure(const TeammateDecisionContext& context) const;
    TeammateActionDecision GetPassBackDecision(const TeammateDecisionContext& context) const;
    void ConsiderDecision(TeammateActionDecision& best, TeammateActionDecision candidate) const;
    TeammateActionDecision CreateFallbackDribbleDecision(const TeammateDecisionContext& context) const;
    Vec2 GetContextualShotTarget() const;
    Vec2 GetLeadPassTarget(const Node& receiver) const;

    // Without the ball (teammate_behaviour_runs.cpp)
    /// Whether he is chasing one.
    bool HandleIncomingPass();
    /// Where he meets a ball that comes his way; empty when it is not his to chase.
    std::optional<Vec2> TryGetIncomingPassTarget() const;
    /// Nobody else meets the ball sooner or nearer to its path.
    bool IsBestReceiverForIncomingBall() const;
    float GetIncomingBallReceiverScore(Vec2 receiver) const;
    /// Follows the ball along its path while he chases it.
    void UpdateIncomingPassTarget();
    /// Where the ball will be after that many seconds, inside the touchlines.
    static Vec2 GetInterceptPoint(float time);
    void HandleOffBallMovement();
    void HandleLockedInBehindRun();
    void StartLockedInBehindRun(Vec2 target);
    void StopLockedInBehindRun() { _inBehindRun.reset(); }
    float GetOffBallSpeedMultiplier(OffBallRunType type) const;
    void MoveOffBallToTarget(Vec2 target, float speedFactor);
    bool HasReached(Vec2 target) const { return Distance(Position(), target) <= _settings._targetReachedDistance; }
    static Vec2 GetCarrierPosition();

    /// How far inside the view he keeps the points that he runs and passes to.
    static constexpr float kTouchlineMargin = 0.25f;

    TeammateSettings _settings;
    DribblingEvaluator _dribblingEvaluator;
    Vec2 _currentMoveVelocity{0, 0};

    TeammateActionDecision _lastDecision;
    double _possessionAcquiredTime = 0;
    double _nextDecisionTime = 0;
    double _tackledUntil = 0;
    float _controlGraceTimer = 0;

    std::optional<Run> _dribble;
    Vec2 _lastDribbleDirection{0, 0};
    int _consecutiveDribbles = 0;
    double _escapeSpeedBoostUntil = 0;

    /// Empty unless he is chasing a pass.
    std::optional<double> _incomingPassUntil;
    Vec2 _incomingPassTarget{0, 0};
    OffBallRunDecision _offBallDecision;
    double _nextOffBallDecisionTime = 0;
    std::optional<Run> _inBehindRun;
    bool _inBehindPassReleased = false;
};

}  // namespace pitchmoor
