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
    const Node* FindCarrier() const;
    Vec2 GetContainPoint(const Node& carrier) const;
    bool IsTackleWindowOpen(const Node* carrier) const;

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
    void PlayRole(const Defence::Assignment& assignment);
    void Contain();
    void Tackle();
    void DrawPatience();
    Vec2 GetMarkingPoint(const Node& attacker) const;
    Vec2 GetRecoveryPoint() const;
    /// A share of the way from the goal to the ball, across and along the pitch.
    Vec2 GetGoalSidePoint(Vec2 share) const;

    // Moving
    void Move(Vec2 target, float speedFactor, float slowDownRadius);
    void Steer(Vec2 desiredVelocity);
    Vec2 GetSeparation() const;

    // Winning the ball
    void StartLunge();
    void UpdateLunge();
    void OnBallContact();
    void ClearBall();

    OpponentSettings _settings;
    const IngameStats& _ingameStats;
    PressingMode _pressingMode = PressingMode::Contain;
    Vec2 _currentVelocity{0, 0};
    double _patientUntil = 0;
    double _stunnedUntil = 0;
    std::optional<Lunge> _lunge;
    float _tackleTimer = 0;
    float _clearLockTimer = 0;
};

}  // namespace pitchmoor
