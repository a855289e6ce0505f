#pragma once

#include <vector>

#include "match/ai/teammate_decision.h"
#include "match/pitch/pitch_figure.h"

namespace pitchmoor {

class IngameStats;

/// The user or a team-mate as a passer sees him.
struct PassReceiver {
    const Node* node = nullptr;
    Vec2 position{0, 0};
    Vec2 velocity{0, 0};
};

/// Keeps a figure turning towards the ball while it is switched on.
class LookAtBallBehaviour : public Component {
public:
    using Component::Component;

private:
    void Update() override;
    int UpdateOrder() const override { return Pitch::kTeammateOrder; }

    float _turnSpeed = 12;
};

/// The body and the eyes of a team-mate of either generation. What he does with them is up to the derived class.
class TeammateBase : public Component, public ITeammateAI {
public:
    bool HasBall() const override { return _hasBall; }
    bool IsStunned() const { return Time::Now() < _stunnedUntil; }

    /// Looks at once with `force`, and otherwise four times a second.
    void RefreshWorld(bool force) override;

    Collider& GetTurningCheck() const { return _turningCheck; }
    Collider* GetDribbleInfluence() const { return _dribbleInfluence; }

protected:
    /// The colliders on his feet. An older team-mate is handed the newer's.
    struct Colliders {
        Collider& turningCheck;
        Collider* dribbleInfluence;
    };

    /// The node has its `PitchFigure`, `IngameStats` and `LookAtBallBehaviour` already, and the colliders.
    TeammateBase(Node& node, Colliders colliders);
    /// The box across his feet that turns a ball running into it.
    static Collider& AddTurningCheck(Node& node);

    int UpdateOrder() const override { return Pitch::kTeammateOrder; }

    // What he sees
    /// Forgets the last moment's stun and velocities.
    void ResetSenses();
    void UpdateReceiverVelocityEstimates();
    /// The user or a team-mate, with his velocity as estimated from his last step.
    PassReceiver Observe(const Node& receiver) const;
    static Node& User();
    /// Moves a point sideways until it is this far inside the view.
    static Vec2 KeepInsideTouchlines(Vec2 point, float margin);

    // His body
    Vec2 Position() const { return GetNode().GetPosition(); }
    Vec2 GetAttackDirection() const { return DirectionOr(Pitch::kGoal - Position(), {0, 1}); }
    float GetMoveSpeed() const;
    /// He stops so far short of the goal line that a ball at his feet stays out of the net and the posts.
    void StepTo(Vec2 position);
    void RunTowards(Vec2 target, float speedFactor);
    void FaceTarget(Vec2 target);
    void Stun(float duration);

    // His colliders
    void SetColliderState(bool enabled);
    /// Switches them off for that long, so that a kick gets clear of him.
    void SuspendColliders(float seconds);
    void UpdateColliderRecovery();

    const IngameStats& _ingameStats;
    LookAtBallBehaviour& _lookAtBallBehaviour;
    Collider& _ownCollider;
    Collider& _turningCheck;
    Collider* const _dribbleInfluence;

    /// The others on the pitch.
    std::vector<Node*> _teammates;
    std::vector<Node*> _opponents;
    const Node* _goalkeeper = nullptr;
    bool _hasBall = false;

private:
    std::vector<PassReceiver> _receivers;
    double _nextWorldRefreshTime = 0;
    double _stunnedUntil = 0;
    float _colliderTimer = 0;
};

/// Turns a figure by a share of the way to a direction.
void TurnTowards(Node& figure, Vec2 direction, float share);

}  // namespace pitchmoor
