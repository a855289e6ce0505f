#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/singleton.h"

namespace pitchmoor {

class OpponentBehaviour;

enum class PressingMode { Contain, BlockPassLane, CoverGoal, MarkRunner, RecoverShape, Tackle };

/// What the defenders share: one view of the ball and the attackers, and one plan that gives each his role.
class Defence : public Component, public Singleton<Defence> {
public:
    struct Assignment {
        OpponentBehaviour* defender = nullptr;
        PressingMode mode = PressingMode::RecoverShape;
        /// The attacker whom he marks or cuts off.
        const Node* target = nullptr;
    };

    using Component::Component;

    void Join(OpponentBehaviour& defender);
    void Leave(OpponentBehaviour& defender);
    /// In the order in which they came on.
    const std::vector<Assignment>& GetDefenders() const { return _defenders; }
    const Assignment& GetAssignment(const OpponentBehaviour& defender) const;

    /// Every defender calls these every frame; the first does the work when it is due.
    void Observe();
    void PlanWhenDue(float decisionInterval);
    /// The next defender to ask plans again.
    void ForceAssignmentsRefresh() { _nextAssignmentTime = 0; }

    Vec2 GetBallPosition() const { return _ballPosition; }
    /// Estimated from its last move, so that a carried ball has one too.
    Vec2 GetBallVelocity() const { return _ballVelocity; }
    /// The user when the ball is attached to him, else the attacker nearest to it within reach; null for a loose ball.
    const Node* GetBallCarrier(float ballLooseDistance) const;
    static Vec2 GetPassLaneTarget(const Node& carrier, const Node& receiver);

private:
    void RefreshWorldCache();
    /// Once a frame, whoever asks first.
    void UpdateSharedBallState();
    void RebuildAssignments();
    /// Most dangerous first.
    std::vector<const Node*> BuildDangerousTargets(const Node* carrier) const;

    std::vector<Assignment> _defenders;
    /// The user first.
    std::vector<const Node*> _attackers;
    double _nextWorldScanTime = 0;
    double _nextAssignmentTime = 0;
    std::int64_t _ballStateFrame = -1;
    Vec2 _ballPosition{0, 0};
    Vec2 _ballVelocity{0, 0};
};

}  // namespace pitchmoor
