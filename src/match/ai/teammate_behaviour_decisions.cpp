/*
 * Gathers what he sees into a context, lets the evaluators weigh a shot, a pass and a dribble, and
 * picks the strongest after adjusting their weights. Pressure favours the pass, room favours the
 * dribble, and the kind of action chosen last gets a small bonus. A pass back to the user joins in
 * only after a minimum time on the ball. When nothing qualifies, a short dribble away from the
 * nearest opponent takes over.
 */
#include "engine/core/random.h"
#include "engine/stage/camera.h"
#include "match/ai/passing_evaluator.h"
#include "match/ai/shooting_evaluator.h"
#include "match/ai/teammate_behaviour.h"

namespace pitchmoor {

using namespace TeammateDecisionUtility;

namespace {

constexpr float kLongDribblePenalty = 0.14f;
constexpr float kPressuredPassBonus = 0.1f;
constexpr float kUnpressuredDribbleBonus = 0.08f;

// He looks for a pass back in an emergency, and sometimes when the way to the goal is shut.
constexpr float kEmergencyPassBackBonus = 0.16f;
constexpr float kShutGoalLane = 0.32f;
constexpr float kPassBackChance = 0.4f;
constexpr Vec2 kPassBackBonusRange{0.02f, 0.13f};

constexpr float kFallbackWeight = 0.2f;
constexpr float kFallbackDistance = 1.5f;
constexpr float kFallbackJitter = 38;

constexpr float kLongestLead = 1.65f;

}  // namespace

// A snapshot for one decision: opponents and goalkeeper go in as positions, team-mates as node
// pointers with their velocities alongside. The goal and its posts are not set here and keep the
// context's defaults.
TeammateDecisionContext TeammateBehaviour::CreateContext() const {
    const Rect view = Camera::Instance->GetView();
    TeammateDecisionContext context{.SelfPosition = Position(),
                                    .Player = &User(),
                                    .PlayerVelocity = Observe(User()).velocity,
                                    .LeftBound = view.Min().x,
                                    .RightBound = view.Max().x,
                                    .LaneRadius = _settings._laneBlockRadius,
                                    .PassLaneRadius = _settings._passLaneBlockRadius,
                                    .GoalLaneRadius = _settings._goalLaneBlockRadius,
                                    .OpponentAvoidanceDistance = _settings._opponentAvoidanceDistance,
                                    .MinimumSpaceFromOpponent = _settings._minimumSpaceFromOpponent,
                                    .DribbleTargetDistance = _settings._dribbleTargetDistance,
                                    .ImmediateShotDistance = _settings._immediateShotDistance,
                                    .ShootDistance = _settings._shootDistance,
                                    .OneOnOneShotDistance = _settings._oneOnOneShotDistance,
                                    .PreviousDribbleDirection = _lastDribbleDirection,
                                    .ConsecutiveDribbles = _consecutiveDribbles,
                                    .BottomBound = view.Min().y,
                                    .TopBound = view.Max().y,
                                    .BoundsMargin = _settings._boundsMargin};
    // Left empty without a goalkeeper, which the shooting evaluator counts as a fully open goal.
    if (_goalkeeper) context.Goalkeeper = _goalkeeper->GetPosition();
    for (const Node* teammate : _teammates) {
        context.Teammates.push_back(teammate);
        context.ReceiverVelocities[teammate] = Observe(*teammate).velocity;
    }
    for (const Node* opponent : _opponents) context.Opponents.push_back(opponent->GetPosition());
    return context;
}

TeammateActionDecision TeammateBehaviour::GetBestPossessionDecision() {
    TeammateDecisionContext context = CreateContext();
    const bool mayReturnBall = Time::Now() >= _possessionAcquiredTime + _settings._minimumPossessionBeforeReturnPass;
    // Has to be set before the pass is evaluated, or he could return the ball to the user right
    // after getting it.
    if (!mayReturnBall) context.TemporarilyExcludedReceiver = &User();

    TeammateActionDecision pass = PassingEvaluator::EvaluateBestPass(context, /*forcePassBack=*/false);
    TeammateActionDecision dribble = _dribblingEvaluator.Evaluate(context);
    // Under pressure the penalty and the pass bonus add up to a swing of 0.24 towards passing.
    // Without pressure the dribble gets 0.08 back and loses only 0.06.
    if (_consecutiveDribbles >= _settings._maxConsecutiveDribbles) {
        dribble.Weight -= kLongDribblePenalty;
        dribble.Reason += " (look for a pass soon)";
    }
    if (IsUnderPressure(context)) {
        pass.Weight += kPressuredPassBonus;
    } else {
        dribble.Weight += kUnpressuredDribbleBonus;
    }

    TeammateActionDecision best;
    ConsiderDecision(best, ShootingEvaluator::Evaluate(context));
    ConsiderDecision(best, pass);
    ConsiderDecision(best, dribble);
    if (mayReturnBall) ConsiderDecision(best, GetPassBackDecision(context));
    return best.Type == TeammateActionType::None ? CreateFallbackDribbleDecision(context) : best;
}

// Either one opponent is very close, or there is too little open space within 1.8 times the
// avoidance distance, even if nobody is right beside him.
bool TeammateBehaviour::IsUnderPressure(const TeammateDecisionContext& context) const {
    return GetClosestOpponentDistance(context, Position()) <= _settings._panicOpponentDistance ||
           GetOpenSpaceScore(context, Position(), 1.8f * _settings._opponentAvoidanceDistance) <
               _settings._panicSpaceThreshold;
}

bool TeammateBehaviour::IsUnderEmergencyPressure(const TeammateDecisionContext& context) const {
    return GetClosestOpponentDistance(context, Position()) <= _settings._emergencyPressureDistance;
}

TeammateActionDecision TeammateBehaviour::GetPassBackDecision(const TeammateDecisionContext& context) const {
    const bool emergency = IsUnderEmergencyPressure(context);
    // The chance is drawn only when the lane is shut and there is no emergency. It is drawn once
    // per decision, not per frame, so he does not look back almost at once.
    const bool looksBack =
        emergency || (GetGoalLaneScore(context) < kShutGoalLane && Random::Value() < kPassBackChance);
    if (!looksBack) return TeammateActionDecision::None();

    TeammateActionDecision passBack = PassingEvaluator::EvaluatePassBack(context);
    // The emergency bonus of 0.16 lies above the whole random range of 0.02 to 0.13, so an
    // emergency makes the pass back more likely to win.
    if (passBack.Type != TeammateActionType::None)
        passBack.Weight +=
            emergency ? kEmergencyPassBackBonus : Random::Range(kPassBackBonusRange.x, kPassBackBonusRange.y);
    return passBack;
}

// The candidate is a copy, so the bonus stays out of the caller's decision. Only the type is
// compared: a second pass gets the bonus even if it goes to someone else.
void TeammateBehaviour::ConsiderDecision(TeammateActionDecision& best, TeammateActionDecision candidate) const {
    if (candidate.Type == TeammateActionType::None) return;
    if (candidate.Type == _lastDecision.Type) candidate.Weight += _settings._decisionStickiness;
    Consider(best, candidate);
}

TeammateActionDecision TeammateBehaviour::CreateFallbackDribbleDecision(const TeammateDecisionContext& context) const {
    const Vec2 own = context.SelfPosition;
    Vec2 direction = DirectionOr(context.GoalPosition - own, GetNode().GetUp());
    // The nearer the opponent, the more he turns away from him.
    if (const Vec2 away = own - FindClosestOpponent(context, own).value_or(own); SquaredLength(away) > 1e-4f) {
        const float closeness =
            1 - Clamp01(Length(away) / std::fmax(1.5f * _settings._opponentAvoidanceDistance, 0.01f));
        // An opponent at 0.75 times the avoidance distance gives a closeness of 0.5 and a share of
        // 0.575. The share is 0.35 from 1.5 times that distance on and nears 0.8 as he closes in.
        direction = Lerp(direction, Normalized(away), 0.35f + 0.45f * closeness);
    }
    // Blending two directions shortens the result, so it is brought back to length 1 before the
    // distance is applied.
    direction = Rotate(Normalized(direction), Random::Range(-kFallbackJitter, kFallbackJitter));
    const float distance = std::fmin(_settings._dribbleTargetDistance, kFallbackDistance);
    return {.Type = TeammateActionType::Dribble,
            .Weight = kFallbackWeight,
            .Target = ClampToWorld(context, own + direction * distance),
            .Reason = "Escape pressure and reassess"};
}

// A shot that the user asks for is taken even when the evaluator finds none worth it; then it goes
// for a point one unit beyond the goal position.
Vec2 TeammateBehaviour::GetContextualShotTarget() const {
    const TeammateActionDecision shot = ShootingEvaluator::Evaluate(CreateContext());
    return shot.Type == TeammateActionType::Shoot ? shot.Target : Pitch::kGoal + Vec2(0, 1);
}

// The lead time grows from 0.12 seconds close by to 0.55 at 10 units and beyond. At 5 units it is
// 0.335: a receiver running at 4 is led by 1.34, and one running at 6 by 1.65 instead of 2.01.
Vec2 TeammateBehaviour::GetLeadPassTarget(const Node& receiver) const {
    const PassReceiver seen = Observe(receiver);
    const float leadTime = 0.12f + 0.43f * Clamp01(Distance(Position(), seen.position) / 10);
    return KeepInsideTouchlines(seen.position + ClampLength(seen.velocity * leadTime, kLongestLead), kTouchlineMargin);
}

}  // namespace pitchmoor
