#pragma once

#include <optional>

#include "engine/core/singleton.h"
#include "engine/physics/collider.h"

namespace pitchmoor {

/// The match ball. It is free or carried by a figure, remembers who touched it, and ends the moment when it is lost.
class Ball : public Component, public Singleton<Ball> {
public:
    enum class State { InPlay, HeldByKeeper, InNet };

    /// Its node's parent is where it belongs while it is free.
    explicit Ball(Node& node);

    Vec2 GetPosition() const { return GetNode().GetPosition(); }
    Vec2 GetVelocity() const { return _rb.velocity; }
    Collider& GetCollider() const { return _collider; }

    /// A ball that is out of play can be neither kicked nor carried.
    bool IsInPlay() const { return _state == State::InPlay; }
    void SetState(State state);

    // Moving it
    /// A kick straight at a point. One that is aimed beside the goal's middle bends back towards it.
    void MoveToTarget(Vec2 target, float speed);
    void SetVelocity(Vec2 velocity) { _rb.velocity = velocity; }
    void Stop();
    /// Frees it, puts it there and stops it.
    void PlaceAt(Vec2 position);
    void ClearCurve() { _curveDirection = 0; }

    // Carrying it
    /// Null frees it.
    void AttachToCarrier(Node* carrier, Vec2 localOffset);
    void AttachToPlayer();
    void DetachFromCarrier() { GetNode().SetParent(_normalParent); }
    void SetParent(bool toPlayer) { toPlayer ? AttachToPlayer() : DetachFromCarrier(); }
    Node* GetCarrier() const;
    bool IsAttachedTo(const Node* node) const { return node && GetNode().GetParent() == node; }

    // Who touched it
    void SetLastTouched(Node* figure);
    Node* GetLastTouched() const { return _lastTouchedBy; }
    Node* GetPreviousTouched() const { return _previousTouchedBy; }
    /// All but the goalkeeper.
    static bool ShouldTrackTouch(const Node& node);

private:
    void OnEnable() override;
    void Update() override;
    int UpdateOrder() const override;

    void OnCollisionEnter(const Collision& collision);
    void SetCurveDirection(Vec2 target, Vec2 travel);
    void CurveBallTowardsGoal();
    void CheckOutOfBounds(const Node* user) const;
    void CheckReach(const Node* user);

    Node& _normalParent;
    RigidBody& _rb;
    Collider& _collider;
    State _state = State::InPlay;
    Node* _lastTouchedBy = nullptr;
    Node* _previousTouchedBy = nullptr;
    /// The side of the goal's middle that the kick was aimed at; 0 for no curve.
    int _curveDirection = 0;
    /// Where it first lay beyond the user's reach, while it stays put there.
    std::optional<Vec2> _outOfReachAt;
    float _secondsOutOfReach = 0;
};

/// The soft sound of a foot or body meeting the ball.
void PlayTouchSound();

/// The shadow, which trails a fast ball and bobs under a slow one.
class BallShadowMovement : public Component {
public:
    using Component::Component;

    /// Goes under the ball now, where it would otherwise glide.
    void Settle();

private:
    void OnStart() override;
    void LateUpdate() override;
};

}  // namespace pitchmoor
