/*
 * Keeps what a team-mate's decisions rest on: who is on the pitch, how fast the receivers move,
 * whether he is stunned and whether his colliders are on. A derived class calls ResetSenses when
 * it starts, and then the refresh, the velocity estimates and the collider recovery from its own
 * update. The estimates cover the team-mates found by the last refresh, so the refresh goes first.
 */
#include "match/ai/teammate_base.h"

#include <algorithm>

#include "engine/stage/camera.h"
#include "match/pitch/ball.h"
#include "match/pitch/ingame_settings.h"
#include "match/pitch/new_player_controller.h"

namespace pitchmoor {

using namespace Pitch;

namespace {

constexpr float kWorldRefreshInterval = 0.25f;
constexpr float kFurthestForward = kGoalLine - 1.45f;
constexpr Collider::Shape kTurningBox{.size = {1.2f, 0.3f}, .offset = {0, 0.1f}, .isTrigger = true};

}  // namespace

// A direction shorter than 0.01 gives no usable angle, so the figure keeps its rotation.
void TurnTowards(Node& figure, Vec2 direction, float share) {
    if (SquaredLength(direction) > 1e-4f)
        figure.SetRotation(LerpAngle(figure.GetRotation(), RotationFromUp(direction), share));
}

void LookAtBallBehaviour::Update() {
    TurnTowards(GetNode(), Ball::Instance->GetPosition() - GetNode().GetPosition(), Time::DeltaTime() * _turnSpeed);
}

TeammateBase::TeammateBase(Node& node, Colliders colliders)
    : Component(node),
      _ingameStats(*node.Get<IngameStats>()),
      _lookAtBallBehaviour(*node.Get<LookAtBallBehaviour>()),
      _ownCollider(node.Get<PitchFigure>()->GetBody()),
      _turningCheck(colliders.turningCheck),
      _dribbleInfluence(colliders.dribbleInfluence) {}

Collider& TeammateBase::AddTurningCheck(Node& node) {
    return node.Add<Collider>(kTurningBox);
}

// Between refreshes the lists keep the same nodes, so a figure that joins or leaves the pitch is
// noticed up to 0.25 seconds late.
void TeammateBase::RefreshWorld(bool force) {
    if (!force && Time::Now() < _nextWorldRefreshTime) return;
    _nextWorldRefreshTime = Time::Now() + kWorldRefreshInterval;
    _teammates = PitchFigure::FindActive(Role::Teammate);
    // He must not turn up among his own receivers.
    std::erase(_teammates, &GetNode());
    _opponents = PitchFigure::FindActive(Role::Opponent);
    const std::vector<Node*> keepers = PitchFigure::FindActive(Role::Goalkeeper);
    _goalkeeper = keepers.empty() ? nullptr : keepers.front();
}

void TeammateBase::ResetSenses() {
    _stunnedUntil = 0;
    _colliderTimer = 0;
    // With the user's position as a first sample, the next estimate already gives him a velocity;
    // a team-mate starts at zero and gets his one sample later.
    _receivers = {{.node = &User(), .position = User().GetPosition()}};
    SetColliderState(true);
    RefreshWorld(/*force=*/true);
}

// Divides by the frame time, which must be above zero. A receiver who moved 0.1 in 0.02 seconds
// gets a velocity of 5.
void TeammateBase::UpdateReceiverVelocityEstimates() {
    const auto sample = [this](const Node& figure) {
        const Vec2 position = figure.GetPosition();
        const auto last = std::ranges::find(_receivers, &figure, &PassReceiver::node);
        return PassReceiver{&figure, position,
                            last == _receivers.end() ? Vec2(0) : (position - last->position) / Time::DeltaTime()};
    };
    // The new samples go into a list of their own because each one still looks up its predecessor
    // in the old list.
    std::vector<PassReceiver> samples{sample(User())};
    for (const Node* teammate : _teammates) samples.push_back(sample(*teammate));
    _receivers = std::move(samples);
}

// The position is read afresh, while the velocity comes from the last sample and is zero for a
// figure that has none.
PassReceiver TeammateBase::Observe(const Node& receiver) const {
    const auto sample = std::ranges::find(_receivers, &receiver, &PassReceiver::node);
    return {&receiver, receiver.GetPosition(), sample == _receivers.end() ? Vec2(0) : sample->velocity};
}

Node& TeammateBase::User() {
    return NewPlayerController::Instance->GetNode();
}

Vec2 TeammateBase::KeepInsideTouchlines(Vec2 point, float margin) {
    const Rect view = Camera::Instance->GetView();
    return {Clamp(point.x, view.x + margin, view.Max().x - margin), point.y};
}

float TeammateBase::GetMoveSpeed() const {
    return IngameSettings::Instance->GetSpeed(_ingameStats.Speed);
}

void TeammateBase::StepTo(Vec2 position) {
    GetNode().SetPosition({position.x, std::fmin(position.y, kFurthestForward)});
}

void TeammateBase::RunTowards(Vec2 target, float speedFactor) {
    StepTo(MoveTowards(Position(), target, GetMoveSpeed() * speedFactor * Time::DeltaTime()));
}

void TeammateBase::FaceTarget(Vec2 target) {
    if (SquaredLength(target - Position()) > 1e-4f) GetNode().SetUp(target - Position());
}

// A shorter stun never cuts a longer one: stunned until 5.0 and hit at 4.0 for 0.5 seconds, he
// stays stunned until 5.0. A negative duration counts as zero.
void TeammateBase::Stun(float duration) {
    _stunnedUntil = std::fmax(_stunnedUntil, Time::Now() + std::fmax(duration, 0));
}

void TeammateBase::SetColliderState(bool enabled) {
    _ownCollider.SetEnabled(enabled);
    _turningCheck.SetEnabled(enabled);
    if (_dribbleInfluence) _dribbleInfluence->SetEnabled(enabled);
}

void TeammateBase::SuspendColliders(float seconds) {
    SetColliderState(false);
    _colliderTimer = seconds;
}

// The call that uses up the timer leaves the colliders off, and the next one switches them on.
// With no time left each call switches them on again, so a lasting switch-off needs these calls to
// stop.
void TeammateBase::UpdateColliderRecovery() {
    if (_colliderTimer > 0) {
        _colliderTimer -= Time::DeltaTime();
    } else {
        SetColliderState(true);
    }
}

}  // namespace pitchmoor
