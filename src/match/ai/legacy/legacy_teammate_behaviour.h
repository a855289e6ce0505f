#pragma once

#include "match/ai/legacy/legacy_teammate_settings.h"
#include "match/ai/teammate_base.h"

namespace pitchmoor {

class TeammateBehaviour;

enum class OffBallMode { RunInGap, MoveToBall, Nothing };
enum class PossessionMode { Hold, Shoot };

/// The older team-mate. He knocks the ball along instead of carrying it, keeps onside, and runs through a fixed chain
/// of rules every frame.
class LegacyTeammateBehaviour : public TeammateBase {
public:
    /// Puts one on the node, with the settings that the two generations share and the newer's turning box and zone.
    static LegacyTeammateBehaviour& Attach(Node& node, const TeammateBehaviour& source);

    LegacyTeammateBehaviour(Node& node, const LegacyTeammateSettings& settings);

    void ApplyTackleStun(float duration) override;
    void LoseBall() override;

    // His modes. Without an argument, a random one.
    void SwitchOffBallModes();
    void SwitchOffBallModes(OffBallMode mode);
    void SwitchPossessionMode();
    void SwitchPossessionMode(PossessionMode mode);
    PossessionMode GetPossessionMode() const { return _possessionMode; }

    // Supporting (legacy_teammate_support.cpp)
    /// Draws a place from which to support the user, and makes it his target.
    Vec2 SetRunTarget() { return _targetPosition = GetPreferredSupportTarget(); }
    /// Only draws one.
    Vec2 SetRandomPosition() const { return GetPreferredSupportTarget(); }
    bool CheckIfOffside() const;

    // With the ball (legacy_teammate_possession.cpp, legacy_teammate_kicks.cpp)
    void DribbleTowardsGoal();
    void PassToPosition(Vec2 target);
    /// Without one he runs at the goal instead.
    void PassToTeammate(const Node* teammate);
    bool CanPassToReceiver(const Node& receiver, bool requestedPass) const;
    bool IsReceiverOpen(const Node& receiver) const { return CanPassToReceiver(receiver, /*requestedPass=*/false); }
    bool IsUserPlayerOpen() const { return IsReceiverOpen(User()); }
    Vec2 GetUserPlayerPassTarget() const { return GetPassTargetForReceiver(User()); }

private:
    struct DribblePlan {
        Vec2 target;
        float commitTimer;
        float stuckTimer = 0;
    };

    void OnCreate() override { SetRunTarget(); }
    void OnEnable() override;
    void ResetState();
    void Update() override;

    // Keeping the ball
    void HandleDribbleInfluence();
    void HandleTurningTouch();
    void UpdateDecisionSafety();
    void ClearBallControlState();
    void ReleaseBallControl();
    void MoveToTarget(Vec2 target, float speedFactor);

    // Reading the defence
    const Node* FindClosestActiveOpponent(Vec2 point) const;
    /// To the nearest opponent; very far when there is none.
    float GetSpaceAt(Vec2 point) const;
    std::optional<float> GetLastDefenderY() const;
    bool IsBeyondLastDefender() const;
    bool IsUnderPressure() const;
    bool HasOpenLane(Vec2 from, Vec2 to, float radius) const;
    bool IsBlockingPlayerLane(Vec2 position) const;

    // Supporting (legacy_teammate_support.cpp)
    void HandleOffBallMovement();
    void ChooseOffBallMode();
    void HandleMoveToBall();
    void RunIntoNewGap();
    void ShowOffsideMarker(bool shown) const;
    Vec2 GetPreferredSupportTarget() const;
    /// No nearer to the user and no further toward the goal than the limits, inside the touchlines.
    static Vec2 ClampSupportTarget(Vec2 target, Vec2 user, Vec2 forward, float nearLimit, float farLimit);
    Vec2 PushAwayFromOpponents(Vec2 target) const;

    // Deciding (legacy_teammate_possession.cpp). Those that return a bool say whether they acted.
    void BeginPossessionPlan();
    void HandlePossessionDecision();
    void EvaluateActionAfterDribble();
    bool ShouldHonorShotRequest();
    bool ShouldHonorPassRequest();
    /// With the lane open, near enough to the goal or clear of the defence.
    bool ShouldShootImmediately(bool laneOpen) const;
    bool TryPassToOpenReceiver();
    bool TryHandleDribbleFirst(bool laneOpen);
    bool TryStartDribblePlan();
    void StartDribblePlan(Vec2 target);
    std::optional<Vec2> TryChooseDribbleTarget() const;
    void ContinueDribblePlan();
    float GetDistanceToGoal() const { return Distance(Position(), Pitch::kGoal); }

    // Kicking (legacy_teammate_kicks.cpp)
    Vec2 GetGoalShotTarget() const;
    bool HasOpenGoalLane(Vec2 target) const { return HasOpenLane(Position(), target, _settings._goalLaneBlockRadius); }
    void ShootAtGoal(Vec2 target);
    void PassToUserPlayer();
    void PassToReceiver(const Node& receiver);
    void Kick(Vec2 target, float speed);
    float GetPassSpeed(Vec2 to) const;
    Vec2 GetPassTargetForReceiver(const Node& receiver) const;
    const Node* FindBestOpenTeammate() const;

    /// How far inside the view he keeps the points that he runs and passes to.
    static constexpr float kTouchlineMargin = 0.2f;
    /// Room beyond this is worth no more.
    static constexpr float kAmpleSpace = 3;

    LegacyTeammateSettings _settings;
    OffBallMode _offBallMode = OffBallMode::RunInGap;
    PossessionMode _possessionMode = PossessionMode::Hold;
    /// Seconds in the present mode.
    float _timer = 0;
    Vec2 _targetPosition{0, 0};

    std::optional<DribblePlan> _dribble;
    Vec2 _lastDecisionPosition{0, 0};
    int _consecutiveDribbles = 0;
};

}  // namespace pitchmoor
