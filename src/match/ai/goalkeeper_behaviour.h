#pragma once

#include <array>

#include "engine/physics/collider.h"

namespace pitchmoor {

class Ball;
class IngameStats;

enum class GoalkeeperMode { OpenPlay, Penalty };
enum class DivingDirection { Right, Left, Middle };

/// The opposing goalkeeper. He tracks the ball, comes out to attackers, dives at shots, and catches, deflects or
/// parries by the ball's speed. Of his attributes only `Speed` counts.
class GoalkeeperBehaviour : public Component {
public:
    /// The node has its `PitchFigure` and `IngameStats` already.
    explicit GoalkeeperBehaviour(Node& node);

    /// After he has been put in his place. For a penalty he picks his side now.
    void SetGoalkeeperMode(GoalkeeperMode mode);

    float GetSpeedPercent() const;
    float GetGoalkeeperDivingDelay() const;
    float GetGoalkeeperDivingDistance() const;
    bool IsShotComingTowardsGoal() const;

private:
    /// All that a new moment forgets.
    struct Play {
        bool ballInPossession = false;
        bool canGrab = false;
        bool diveMade = false;
        bool isDiving = false;
        float divingTimer = 0;
        float recoveryTimer = 0;
        float diveSlideTimer = 0;
        float ballPickupTimer = 0;
        Vec2 diveSlideVelocity{0, 0};
        Vec2 caughtBallPosition{0, 0};
    };

    void OnEnable() override;
    void Update() override;
    int UpdateOrder() const override;

    // Moving
    void UpdateOpenPlay(Ball& ball);
    void UpdatePenalty();
    void UpdateDiveSlide();
    void Stand(bool canGrab);
    void FaceShot(const Ball& ball);
    void TrackLine(float x);
    /// The multiplier runs from the worst keeper's to the best's.
    void MoveGoalkeeper(Vec2 target, Vec2 multiplier);
    float GetSpeed() const;
    bool IsBallTravellingTowardsGoal(float minimumSpeed, float minimumAlignment) const;

    // Meeting the ball (goalkeeper_saves.cpp)
    void OnCollisionEnter(const Collision& collision);
    void SecureBall(Ball& ball);
    void PerformDivingParry(Ball& ball, const Collision& collision);
    void DeflectBall(Ball& ball, Vec2 velocity);
    void UpdateHeldBall(Ball& ball);
    void UpdateHands(const Ball& ball, float fraction);
    /// From where the ball was caught towards a point, as far as picking it up has got.
    Vec2 PickedUpTowards(Vec2 point) const;

    const IngameStats& _ingameStats;
    /// Left and right as the player sees them.
    std::array<Node*, 2> _hands{};
    GoalkeeperMode _goalkeeperMode = GoalkeeperMode::OpenPlay;
    Vec2 _divingTarget{0, 0};
    float _modifiedDelay = 0;
    Play _play;
};

}  // namespace pitchmoor
