/*
 * Moves the ball and decides when it is lost. Kicks and carrying work only while its state is in
 * play, and being carried means being a child node of the carrier, so `GetCarrier` reads nothing
 * but the parent. Each `Update` bends a fast shot, frees a ball that has strayed from its carrier
 * and then looks for reasons to report lost possession. Collisions keep the last two different
 * figures to touch it, from which the goal tells an assist. The shadow is a separate component
 * that follows the ball's position and speed.
 */
#include "match/pitch/ball.h"

#include <algorithm>

#include "engine/stage/sprite.h"
#include "match/audio_manager.h"
#include "match/pitch/ingame_events.h"
#include "match/pitch/new_player_controller.h"
#include "match/pitch/pitch_art.h"
#include "match/pitch/pitch_figure.h"
#include "match/pitch/user_attributes.h"

namespace pitchmoor {

using namespace Pitch;

namespace {

constexpr float kGrassDamping = 1.1f;
// Over ten times the damping on grass, so the ball dies soon after it crosses the line instead of
// bouncing about in the net.
constexpr float kNetDamping = 14;

constexpr Vec2 kPlayerCarryOffset{0, 1.4f};
// Only just above the 1.4 at which the user carries the ball. An offset longer than this given to
// `AttachToCarrier` would be undone by the next `Update`.
constexpr float kLongestCarry = 1.41f;

constexpr float kCurveActivationSpeed = 30;
constexpr float kCurveDeadZone = 0.2f;
// The cosine of about 45 degrees: a kick that points further away from the goal than that is taken
// for a pass and flies straight.
constexpr float kCurveTargetAlignmentThreshold = 0.7f;

/// In screen pixels beyond the sides; three times as many world units behind the goal.
constexpr float kSafeArea = 60;
constexpr float kLowestY = -30;
constexpr float kFarthestFromUser = 30;
/// A free ball that stays put beyond where the user can walk is lost: nobody might ever move it on, and nothing else
/// would end the moment. Nudged to and fro where it lies, it still stays put. One at his feet is his to move on, though
/// it may lie beyond where he walks, by the side line or the goal line; one that he could reach but leaves is not.
constexpr float kStaysPutWithin = 0.5f;
constexpr float kSecondsOutOfReach = 2;

// Zero anywhere inside the area; outside, the straight distance to its nearest edge or corner.
float DistanceFromUsersArea(Vec2 point) {
    const Vec2 nearest{Clamp(point.x, kUserLowestCorner.x, kUserHighestCorner.x),
                       Clamp(point.y, kUserLowestCorner.y, kUserHighestCorner.y)};
    return Distance(point, nearest);
}

constexpr Vec2 kShadowOffset{0.08f, -0.1f};

// Null while there is no user or his node is inactive. Callers then skip whatever depends on him.
Node* FindUser() {
    const NewPlayerController* user = NewPlayerController::Instance;
    return user && user->GetNode().IsActiveInHierarchy() ? &user->GetNode() : nullptr;
}

}  // namespace

// The node must already have a parent, since that is the one `DetachFromCarrier` returns the ball
// to. `SetState` comes last because it sets the damping of the body and switches the collider,
// which have to exist by then.
Ball::Ball(Node& node)
    : Component(node),
      _normalParent(*node.GetParent()),
      _rb(node.Add<RigidBody>()),
      _collider(node.Add<Collider>(Collider::Shape{.radius = kBallRadius})) {
    node.SetTag(kBallTag);
    node.Add<Sprite>(kBall, DrawBall);
    SetState(State::InPlay);
}

void Ball::SetState(State state) {
    _state = state;
    _rb.damping = state == State::InNet ? kNetDamping : kGrassDamping;
    // In the keeper's hands the ball must not collide with him or anyone else. Any other state
    // switches the collider on again.
    _collider.SetEnabled(state != State::HeldByKeeper);
}

void Ball::MoveToTarget(Vec2 target, float speed) {
    if (!IsInPlay()) return;
    DetachFromCarrier();
    const Vec2 travel = target - GetPosition();
    // Travel of up to 0.01 units counts as none: its direction would be meaningless. Such a kick
    // still frees the ball, then stops it.
    if (speed <= 0 || SquaredLength(travel) <= 1e-4f) return Stop();

    SetCurveDirection(target, travel);
    _rb.velocity = Normalized(travel) * speed;
}

void Ball::Stop() {
    _rb.velocity = {0, 0};
    ClearCurve();
}

void Ball::PlaceAt(Vec2 position) {
    DetachFromCarrier();
    GetNode().SetPosition(position);
    Stop();
}

void Ball::AttachToCarrier(Node* carrier, Vec2 localOffset) {
    // Null is handled before the state, so a ball that is out of play can still be freed.
    if (!carrier) return DetachFromCarrier();
    if (!IsInPlay()) return;
    // The parent changes first, because the offset is measured from the carrier.
    GetNode().SetParent(*carrier);
    GetNode().localPosition = localOffset;
    Stop();
    SetLastTouched(carrier);
}

void Ball::AttachToPlayer() {
    if (Node* user = FindUser()) AttachToCarrier(user, kPlayerCarryOffset);
}

Node* Ball::GetCarrier() const {
    return IsAttachedTo(&_normalParent) ? nullptr : GetNode().GetParent();
}

void Ball::SetLastTouched(Node* figure) {
    // Repeated touches by the same figure change nothing, so the two remembered are always
    // different. If the user passes and a team-mate runs with the ball over several touches, the
    // team-mate stays last and the user previous.
    if (figure && figure != _lastTouchedBy) _previousTouchedBy = std::exchange(_lastTouchedBy, figure);
}

bool Ball::ShouldTrackTouch(const Node& node) {
    return PitchFigure::IsAttacker(&node) || PitchFigure::Is(&node, Role::Opponent);
}

void Ball::OnEnable() {
    _secondsOutOfReach = 0;
    _outOfReachAt.reset();
    ListenWhileEnabled(_collider.OnCollisionEnter, this, &Ball::OnCollisionEnter);
    // Letting go counts as a touch too: of two figures in contact at once, the one who leaves the
    // ball later is the last to have touched it.
    ListenWhileEnabled(_collider.OnCollisionExit, [this](Collider& other) {
        if (ShouldTrackTouch(other.GetNode())) SetLastTouched(&other.GetNode());
    });
}

void Ball::Update() {
    if (_curveDirection != 0 && Length(_rb.velocity) > kCurveActivationSpeed && Time::DeltaTime() > 0)
        CurveBallTowardsGoal();
    const Node* user = FindUser();
    // Knocked from his feet by another body, it is loose, whoever carried it: a team-mate would swing it round on a
    // long arm, through the side of the net.
    if (const Node* carrier = GetCarrier(); carrier && Distance(GetPosition(), carrier->GetPosition()) > kLongestCarry)
        DetachFromCarrier();
    // A ball in the net or in the keeper's hands is not lost, however far out or still it lies.
    if (!IsInPlay()) return;
    CheckOutOfBounds(user);
    CheckReach(user);
}

int Ball::UpdateOrder() const {
    return kBallOrder;
}

void Ball::OnCollisionEnter(const Collision& collision) {
    Node& other = collision.other.GetNode();
    // The keeper is not tracked, so a shot that goes in off him still belongs to whoever struck
    // it. He does not end its curve either.
    if (ShouldTrackTouch(other)) {
        SetLastTouched(&other);
        ClearCurve();
    }
    // The goal's parts are left out, as the posts have a sound of their own.
    if (!other.HasTag(kGoalTag)) PlayTouchSound();
}

void Ball::SetCurveDirection(Vec2 target, Vec2 travel) {
    const bool atGoal = Dot(Normalized(kGoal - GetPosition()), Normalized(travel)) >= kCurveTargetAlignmentThreshold;
    // Aimed 1 to the left of the middle gives -1, 1 to the right gives 1, and within 0.2 of it 0.
    // `CurveBallTowardsGoal` negates this, so the force pushes back towards the middle.
    _curveDirection = atGoal && std::abs(target.x - kGoal.x) > kCurveDeadZone ? (target.x < kGoal.x ? -1 : 1) : 0;
}

void Ball::CurveBallTowardsGoal() {
    const int curve = UserAttributes::WithoutBoost(PlayerStatType::Curve);
    _rb.AddForce({static_cast<float>(-_curveDirection) * IngameSettings::Instance->GetCurve(curve), 0});
}

void Ball::CheckOutOfBounds(const Node* user) const {
    const Camera& camera = *Camera::Instance;
    const Vec2 position = GetPosition();
    const float left = camera.ScreenToWorld({-kSafeArea, 0}).x;
    const float right = camera.ScreenToWorld({camera.GetPixelSize().x + kSafeArea, 0}).x;
    // The sides depend on the camera, the two ends on fixed world heights. The distance from the
    // user counts only while he is there.
    const bool lost[] = {position.x < left, right < position.x, position.y < kLowestY,
                         kGoal.y + 3 * kSafeArea < position.y,
                         user && kFarthestFromUser < Distance(user->GetPosition(), position)};
    for (const bool isLost : lost) {
        if (isLost) IngameEvents::InvokeOnPossessionLost();
    }
}

namespace {

/// An older team-mate keeps the ball by pushing it ahead of him, without carrying it.
bool IsPushedByATeammate() {
    return std::ranges::any_of(PitchFigure::FindActive(Role::Teammate), [](const Node* teammate) {
        return std::ranges::any_of(teammate->GetAllInChildren<ITeammateAI>(),
                                   [](const ITeammateAI* ai) { return ai->HasBall(); });
    });
}

}  // namespace

void Ball::CheckReach(const Node* user) {
    const Vec2 position = GetPosition();
    const bool held = GetCarrier() || (user && NewPlayerController::Instance->IsPlayingBall()) || IsPushedByATeammate();
    const bool outOfReach = !held && DistanceFromUsersArea(position) > kBallRadius;
    // The distance is taken from where the ball first lay, not from the last frame. One that
    // creeps on in a single direction gets a new spot and a fresh count each time it has gone more
    // than 0.5, while one that rocks by 0.3 keeps counting.
    if (!outOfReach || !_outOfReachAt || Distance(*_outOfReachAt, position) > kStaysPutWithin) {
        _outOfReachAt = outOfReach ? std::optional(position) : std::nullopt;
        _secondsOutOfReach = 0;
        return;
    }
    _secondsOutOfReach += static_cast<float>(Time::DeltaTime());
    if (_secondsOutOfReach > kSecondsOutOfReach) IngameEvents::InvokeOnPossessionLost();
}

void PlayTouchSound() {
    AudioManager::Instance->PlayClip(SoundType::Ball, 0.8f, 1, 0.1f, 0.15f);
}

void BallShadowMovement::OnStart() {
    Settle();
}

void BallShadowMovement::Settle() {
    GetNode().SetPosition(Ball::Instance->GetPosition() + kShadowOffset);
}

void BallShadowMovement::LateUpdate() {
    constexpr float kVelocityThreshold = 2;
    constexpr float kMaxTrackedVelocity = 30;
    constexpr float kMaxShadowDistance = 0.35f;
    constexpr float kSmoothSpeed = 90;
    constexpr float kIdleBounceAmplitude = 0.03f;
    constexpr double kIdleBounceSpeed = 4;

    const Vec2 velocity = Ball::Instance->GetVelocity();
    Vec2 target = Ball::Instance->GetPosition() + kShadowOffset;
    // The faster the ball, the further the shadow lags: at speed 16, halfway from 2 to 30, it aims
    // half of 0.35 behind, which is 0.175.
    if (Length(velocity) > kVelocityThreshold) {
        target -= Normalized(velocity) * kMaxShadowDistance *
                  InverseLerp(kVelocityThreshold, kMaxTrackedVelocity, Length(velocity));
    } else {
        target.y += kIdleBounceAmplitude * static_cast<float>(std::sin(Time::Now() * kIdleBounceSpeed));
    }
    GetNode().SetPosition(Lerp(GetNode().GetPosition(), target, kSmoothSpeed * Time::DeltaTime()));
}

}  // namespace pitchmoor
