/*
 * Works out where kicks and touches go, from the positions and facing of the figures and the ball.
 * Nothing is kept between calls, and only the turning touch moves the ball itself.
 */
#include "match/pitch/kicking.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/physics_world.h"
#include "engine/stage/camera.h"
#include "match/pitch/ball.h"
#include "match/pitch/pitch_figure.h"
#include "match/pitch/pitch_plan.h"

namespace pitchmoor {

using namespace Pitch;

namespace {

constexpr float kMissPerSpread = 20;
constexpr float kReceiverSearchAhead = 8;
constexpr float kWidestReceiverSearch = 16;
constexpr float kTurningTouchPower = 1.5f;
constexpr float kTurningTouchSideways = 20;

/// -1 when the ball is left of him, 1 when right, and 0 when it is level.
float GetBallSide(const Node& figure) {
    const float offset = Ball::Instance->GetPosition().x - figure.GetPosition().x;
    // Level is kept apart from both sides because it takes away the sideways part of a turning
    // touch and its extra power.
    return offset == 0 ? 0 : Sign(offset);
}

}  // namespace

float DrawMiss(float spread) {
    // A spread of 0.5 gives a miss of up to 10 to either side.
    return Random::Range(-spread, spread) * kMissPerSpread;
}

const Node* FindClosestToPoint(const std::vector<Node*>& figures, Vec2 point) {
    const auto distance = [point](const Node* figure) { return Distance(figure->GetPosition(), point); };
    // The minimum of an empty range is undefined, hence the check first.
    return figures.empty() ? nullptr : std::ranges::min(figures, {}, distance);
}

Node* FindPassReceiver(const Node& passer) {
    const Vec2 center = passer.GetPosition() + passer.GetUp() * kReceiverSearchAhead;
    // The radius doubles from 1 to 16, and the first circle that holds a team-mate decides. Within
    // one circle the order of the overlap results counts, not the distance.
    for (float radius = 1; radius <= kWidestReceiverSearch; radius *= 2) {
        for (const Collider* collider : PhysicsWorld::OverlapCircle(center, radius)) {
            if (PitchFigure::Is(&collider->GetNode(), Role::Teammate)) return &collider->GetNode();
        }
    }
    return nullptr;
}

float GetShotRange(Vec2 from) {
    const Camera& camera = *Camera::Instance;
    const float referenceDistance = Distance(kGoal, camera.ScreenToWorld({camera.GetPixelSize().y, 0}));
    return std::fmin(Distance(from, kGoal) / referenceDistance, 1.0f);
}

Vec2 GetTurningTouchTarget(const Node& figure) {
    return figure.GetUp() * kFar - figure.GetRight() * GetBallSide(figure) * kTurningTouchSideways;
}

void PlayTurningTouch(const Node& figure, float speed) {
    // With a speed of 4, a ball to one side leaves at 6 and a level one at 4.
    Ball::Instance->MoveToTarget(GetTurningTouchTarget(figure),
                                 GetBallSide(figure) == 0 ? speed : speed * kTurningTouchPower);
}

}  // namespace pitchmoor
