/*
 * Builds the goal from colliders and turns the ball's entry into one outcome, a goal or an assist.
 * Posts and nets are solid, while a trigger inside them notices the ball. The first entry, or
 * possession lost before it, closes the goal until `ResetNet`, so that must run before each new
 * moment.
 */
#include "match/pitch/goal.h"

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/stage/sprite.h"
#include "match/audio_manager.h"
#include "match/pitch/ball.h"
#include "match/pitch/ingame_events.h"
#include "match/pitch/pitch_art.h"
#include "match/pitch/pitch_figure.h"

namespace pitchmoor {

using namespace Pitch;

namespace {

constexpr float kPostBounciness = 0.7f;
constexpr float kSideNetThickness = 0.2f;
constexpr float kBackNetThickness = 0.5f;
constexpr float kDeepestBulge = 0.45f;
constexpr float kSpeedOfDeepestBulge = 25;

// The tag matters: it keeps the ball from playing its ordinary touch sound against posts and net.
Node& AddPart(Node& goal, const Collider::Shape& shape) {
    Node& part = goal.AddChild();
    part.SetTag(kGoalTag);
    part.Add<Collider>(shape);
    return part;
}

}  // namespace

Goal::Goal(Node& node) : Component(node) {
    node.localPosition = kGoal;
    node.Add<Sprite>(kGoalFrame, [this](Painter& painter) { DrawGoal(painter, _bulgeAtX, _bulge); });
    for (const float x : {-kPostX, kPostX}) {
        AddPart(node, {.radius = kPostRadius, .offset = {x, 0}, .bounciness = kPostBounciness}).Add<PostSoundEffect>();
        AddPart(node, {.size = {kSideNetThickness, kNetDepth}, .offset = {x, kNetDepth / 2}});
    }
    AddPart(node, {.size = {2 * kPostX, kBackNetThickness}, .offset = {0, kNetDepth + kBackNetThickness / 2}});

    // The ball touches it once the whole of it is over the line.
    const float front = 2 * kBallRadius;
    // It reaches from two ball radii behind the line to the back of the net. A ball whose centre
    // is one radius over the line just touches its front edge.
    _trigger = &node.Add<Collider>(Collider::Shape{.size = {2 * (kPostX - kSideNetThickness), kNetDepth - front},
                                                   .offset = {0, (kNetDepth + front) / 2},
                                                   .isTrigger = true});
}

void Goal::ResetNet() {
    // A bulge still under way would go on writing `_bulge` after it was set to 0.
    Tween::CancelAll(GetNode());
    _bulge = 0;
    _outcomeSet = false;
}

void Goal::OnEnable() {
    _outcomeSet = false;
    ListenWhileEnabled(_trigger->OnTriggerEnter, [this](Collider& other) {
        // `exchange` yields the old value, so only the first entry gets through, and the outcome
        // is closed before any listener hears of it.
        if (other.GetNode().HasTag(kBallTag) && !std::exchange(_outcomeSet, true)) OnBallEntered();
    });
    // Play goes on under the banner, but a goal after the ball was lost, as from a penalty's rebound, earns nothing.
    ListenWhileEnabled(IngameEvents::OnPossessionLost, [this] { _outcomeSet = true; });
}

void Goal::OnBallEntered() {
    Ball& ball = *Ball::Instance;
    _bulgeAtX = ball.GetPosition().x;
    // Speed 12.5 gives half the deepest bulge, 0.225; from 25 upwards it grows no more. The
    // ping-pong then lets the net fall back.
    Tween::Value(GetNode(), 0, kDeepestBulge * Clamp01(Length(ball.GetVelocity()) / kSpeedOfDeepestBulge), 0.22f,
                 [this](float bulge) { _bulge = bulge; })
        .SetEase(Ease::OutQuad)
        .SetPingPong(1);
    // A ball carried over the line would otherwise stay with its carrier. Once `InNet`, it can be
    // neither kicked nor picked up again.
    ball.DetachFromCarrier();
    ball.SetState(Ball::State::InNet);
    AudioManager::Instance->PlayClip(SoundType::Net, 0.9f, 1, 0.6f, 0.7f);
    AudioManager::Instance->FadeToHighlightOutcomeSound(SoundType::GoalCrowd);

    const Node* scorer = ball.GetLastTouched();
    // If the user passes and a team-mate shoots, the last touch is the team-mate's and the one
    // before it the user's: an assist. If an opponent deflects that shot, he is the last to touch
    // it, and it is reported as a goal.
    if (PitchFigure::Is(scorer, Role::Teammate) && PitchFigure::Is(ball.GetPreviousTouched(), Role::User)) {
        IngameEvents::InvokeOnAssist(scorer->Get<PitchFigure>()->GetPlayerID());
    } else {
        IngameEvents::InvokeOnGoalScored();
    }
}

void PostSoundEffect::OnEnable() {
    ListenWhileEnabled(GetNode().Get<Collider>()->OnCollisionEnter, [](const Collision& collision) {
        if (!collision.other.GetNode().HasTag(kBallTag)) return;
        Log::Info("Post sound effect playing");
        AudioManager::Instance->PlayClip(SoundType::Post, 0.9f, 1, 1, 1);
    });
}

OutOfBoundsCheck::OutOfBoundsCheck(Node& node, const Rect& zone)
    : Component(node),
      _trigger(node.Add<Collider>(Collider::Shape{.size = zone.Size(), .offset = zone.Center(), .isTrigger = true})) {}

void OutOfBoundsCheck::OnEnable() {
    ListenWhileEnabled(_trigger.OnTriggerEnter, [](Collider& other) {
        if (!other.GetNode().HasTag(kBallTag)) return;
        // This also closes the goal through its listener, so a ball that rebounds into the net
        // from here no longer counts.
        IngameEvents::InvokeOnPossessionLost();
        AudioManager::Instance->PlayWhistle();
        AudioManager::Instance->FadeToHighlightOutcomeSound(SoundType::MissCrowd);
    });
}

}  // namespace pitchmoor
