/*
 * Moves a ball of radius 0.2 through walls and triggers and checks what it touches, where it ends
 * and which events are heard.
 */
#include "engine/physics/physics_world.h"
#include "support/engine_test.h"

namespace pitchmoor {
namespace {

class PhysicsTest : public EngineTest {
protected:
    Collider& AddAt(Vec2 position, const Collider::Shape& shape) {
        Node& node = Scene::Root().AddChild();
        node.localPosition = position;
        return node.Add<Collider>(shape);
    }

    PhysicsWorld& world = Spawn<PhysicsWorld>();
    // The order of these fields matters: the node is taken from the body, and the collider is
    // added to that node.
    RigidBody& body = Spawn<RigidBody>();
    Node& ballNode = body.GetNode();
    Collider& ball = ballNode.Add<Collider>(Collider::Shape{.radius = 0.2f});
};

TEST_F(PhysicsTest, AFastBallBouncesOffAThinWallAndReportsItsVelocityFromBefore) {
    AddAt({0, 3}, {.size = {4, 0.1f}, .bounciness = 0.5f});
    std::vector<Vec2> reported;
    const auto listener =
        ball.OnCollisionEnter.Subscribe([&](const Collision& collision) { reported.push_back(collision.velocity); });

    // The ball meets the wall after 2.75 units, about 0.03 seconds, and flies back at half its
    // speed, so it ends well below its start.
    body.velocity = {0, 80};
    RunFor(0.2f);
    EXPECT_EQ(reported, std::vector{Vec2(0, 80)});
    EXPECT_NEAR(body.velocity.y, -40, 0.1);
    EXPECT_LT(ballNode.GetPosition().y, 0);
}

TEST_F(PhysicsTest, AColliderThatIsSwitchedOffTouchesNothing) {
    // The centres are 0.3 apart and the radii add up to 0.4, so the two overlap from the start.
    Collider& wall = AddAt({0, 0.3f}, {.radius = 0.2f});
    EXPECT_TRUE(ball.IsTouchingAny());
    wall.SetEnabled(false);
    EXPECT_FALSE(ball.IsTouching(wall));

    body.velocity = {0, 1};
    RunFor(1);
    EXPECT_NEAR(ballNode.GetPosition().y, 1, 0.01);
}

TEST_F(PhysicsTest, ATriggerHearsEachEntryButNoBodyThatWasMovedOnByHand) {
    int entries = 0;
    const auto listener =
        AddAt({5, 0}, {.size = {2, 2}, .isTrigger = true}).OnTriggerEnter.Subscribe([&] { ++entries; });

    // The ball's front is at 3.9 and the trigger begins at 4. Putting the ball back by hand must
    // also drop the path it was on.
    ballNode.localPosition = {3.7f, 0};
    body.velocity = {1, 0};
    Step(10);
    ballNode.localPosition = {0, 0};
    Step(2);
    EXPECT_EQ(entries, 0);

    // One pass each way through the trigger gives two entries, however many steps the ball spends
    // inside.
    for (const float speed : {10.0f, -10.0f}) {
        body.velocity = {speed, 0};
        RunFor(1);
    }
    EXPECT_EQ(entries, 2);
}

}  // namespace
}  // namespace pitchmoor
