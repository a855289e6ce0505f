#pragma once

#include <optional>

#include "match/ai/defence.h"
#include "match/ai/opponent_settings.h"

namespace pitchmoor {

class IngameStats;

/// One defender. He plays the role that the `Defence` gives him, and clears the ball when he gets to it.
class OpponentBehaviour : public Component {
public:
    /// The node has its `PitchFigure` and `IngameStats` already.
    explicit OpponentBehaviour(Node& node, const OpponentSettings& settings = {});

    const OpponentSettings& GetSettings() const { return _settings; }
    PressingMode GetPressingMode() const { return _pressingMode; }

    // For the plan
    const Node* GetBallCarrier() const;
    Vec2 GetContainTarget(const Node& carrier) const;
    bool HasTackleWindow(const Node* carrier) const;

    /// Stops a tackled attacker for a moment. No tackle does so at present.
    void ApplyStunToCarrier(const Node& carrier) const;

private:
    struct Lunge {
        Vec2 target;
        double until;
        bool touchedBall = false;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    int UpdateOrder() const override;

    // Roles
    void ExecuteAssignedRole(const Defence::Assignment& assignment);
    void HandleContain();
    void HandleTackle();
    /// Between the carrier and the man he would pass to.
    void HandleBlockPassLane(const Node& target);
    void HandleCoverGoal();
    void HandleMarkRunner(const Node& target);
    /// Back into the line across the pitch.
    void HandleRecoverShape();
    /// Draws a new patience, from now.
    void ResetContainPatience();
    /// The same patience again, from now.
    void RestartContainPatience();
    float GetRandomContainPatience() const;
    Vec2 GetGoalCoverTarget() const;
    Vec2 GetMarkingTarget(const Node& attacker) const;
    Vec2 GetRecoveryTarget() const;
    /// A share of the way from the goal to the ball, across and along the pitch.
    Vec2 GetGoalSidePoint(Vec2 share) const;

    // Moving
    void MoveAgent(Vec2 target, float speedFactor, float slowDownRadius);
    void SlowToStop();
    void Steer(Vec2 desiredVelocity);
    /// The push away from defenders who stand too close, at the given top speed.
    Vec2 GetSeparationVelocity(float topSpeed) const;

    // Winning the ball
    void StartLunge();
    void HandleLunge();
    void FinishLunge();
    void OnBallContact();
    void ClearBallOutOfPlay();
    /// Down the pitch toward the nearer touchline; straight down near the goal.
    Vec2 GetClearDirection() const;

    OpponentSettings _settings;
    const IngameStats& _ingameStats;
    PressingMode _pressingMode = PressingMode::Contain;
    Vec2 _currentVelocity{0, 0};
    float _containPatience = 0;
    double _patientUntil = 0;
    double _stunnedUntil = 0;
    std::optional<Lunge> _lunge;
    float _tackleTimer = 0;
    float _clearLockTimer = 0;
};

}  // namespace pitchmoor
