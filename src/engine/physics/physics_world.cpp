/*
 * Mirrors the enabled colliders in a Box2D world, steps it, copies positions and velocities back
 * to the nodes and then raises the collision and trigger signals. Between steps the nodes hold the
 * truth: PlaceBodies pushes them into Box2D, and ReadBodies brings the result back. Solid
 * colliders own a Box2D body; triggers have none and are found by testing shapes for overlap.
 * Contacts are queued during the step and delivered after it, because Box2D forbids destroying
 * bodies while it steps and a listener may switch a collider off.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <variant>

#include <box2d/box2d.h>

namespace pitchmoor {
namespace {

constexpr int kUpdateOrder = 1000;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}

Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

/// A shape at its place in the world.
class PlacedShape {
public:
    PlacedShape(const Collider::Shape& shape, Vec2 position, float degrees)
        : _transform(ToBox2D(position), b2Rot(degrees * kRadiansPerDegree)) {
        if (shape.radius > 0) {
            auto& circle = _shape.emplace<b2CircleShape>();
            circle.m_radius = shape.radius;
            circle.m_p = ToBox2D(shape.offset);
        } else {
            // SetAsBox takes half extents, so a size of 4 by 2 is passed as 2 and 1.
            _shape.emplace<b2PolygonShape>().SetAsBox(shape.size.x / 2, shape.size.y / 2, ToBox2D(shape.offset), 0);
        }
    }
    explicit PlacedShape(const Collider& collider)
        : PlacedShape(collider.GetShape(), collider.GetNode().GetPosition(), collider.GetNode().GetRotation()) {}

    const b2Shape* GetShape() const {
        // Points into this object, so it must not outlive it.
        return std::visit([](const b2Shape& shape) { return &shape; }, _shape);
    }
    bool Overlaps(const PlacedShape& other) const {
        return b2TestOverlap(GetShape(), 0, other.GetShape(), 0, _transform, other._transform);
    }

private:
    std::variant<b2CircleShape, b2PolygonShape> _shape;
    b2Transform _transform;
};

Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

bool IsMoving(const b2Body* body) {
    return body && body->GetType() == b2_dynamicBody;
}

}  // namespace

/// Keeps the contacts of a step until it is over.
struct PhysicsWorld::Simulation : b2ContactListener {
    struct Contact {
        Collider* first;
        Collider* second;
        bool began;
        Vec2 velocity;
        Vec2 point;
    };

    b2World world{{0, 0}};
    std::vector<Contact> contacts;

    void BeginContact(b2Contact* contact) override { Record(*contact, true); }
    void EndContact(b2Contact* contact) override { Record(*contact, false); }

    void Record(b2Contact& contact, bool began) {
        // Outside a step a contact ends because a collider was switched off, and that is not told.
        if (!world.IsLocked()) return;
        Collider* first = ColliderOf(contact.GetFixtureA());
        Collider* second = ColliderOf(contact.GetFixtureB());
        // Box2D makes no contact between two static bodies, so one of the two is dynamic; when
        // both are, the first is taken.
        const Node& moving = (IsMoving(first->_body) ? first : second)->GetNode();
        b2WorldManifold manifold{};
        contact.GetWorldManifold(&manifold);
        // The RigidBody still holds the velocity from before the impact, as ReadBodies overwrites
        // it after the step.
        contacts.push_back({first, second, began, moving.Get<RigidBody>()->velocity, FromBox2D(manifold.points[0])});
    }
};

bool Collider::IsTouching(const Collider& other) const {
    return IsActiveAndEnabled() && other.IsActiveAndEnabled() && PlacedShape(*this).Overlaps(PlacedShape(other));
}

bool Collider::IsTouchingAny() const {
    return IsActiveAndEnabled() &&
           std::ranges::any_of(PhysicsWorld::Instance->_colliders, [this](const Collider* other) {
               // Triggers do not count, nor do colliders on the same node, this one among them.
               return !other->_shape.isTrigger && &other->GetNode() != &GetNode() && IsTouching(*other);
           });
}

void Collider::OnEnable() {
    PhysicsWorld::Instance->Add(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld::Instance) PhysicsWorld::Instance->Remove(*this);
}

PhysicsWorld::PhysicsWorld(Node& node) : Component(node), _simulation(std::make_unique<Simulation>()) {
    _simulation->world.SetContactListener(_simulation.get());
    // Box2D zeroes the velocity of a body that it puts to sleep, and ReadBodies would copy that
    // into the RigidBody.
    _simulation->world.SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() = default;

std::vector<Collider*> PhysicsWorld::OverlapCircle(Vec2 center, float radius) {
    const PlacedShape circle({.radius = radius}, center, 0);
    std::vector<Collider*> found = Instance->_colliders;
    std::erase_if(found, [&](const Collider* collider) { return !circle.Overlaps(PlacedShape(*collider)); });
    return found;
}

void PhysicsWorld::Update() {
    // Without elapsed time nothing moves or is delivered, and forces wait in the RigidBody for the
    // next step.
    if (Time::DeltaTime() <= 0) return;
    PlaceBodies();
    _simulation->world.Step(Time::DeltaTime(), kVelocityIterations, kPositionIterations);
    // Listeners run after this, so they find the nodes where the step left them. Triggers come
    // last and are tested where the collision listeners left things.
    ReadBodies();
    DeliverCollisions();
    DeliverTriggers();
}

int PhysicsWorld::UpdateOrder() const {
    return kUpdateOrder;
}

void PhysicsWorld::Add(Collider& collider) {
    _colliders.push_back(&collider);
    if (collider._shape.isTrigger) return;

    b2BodyDef body;
    // The type is settled on enabling. PlaceBodies and ReadBodies use a dynamic body's RigidBody
    // without a check, so it must stay on the node while the collider is enabled.
    body.type = collider.GetNode().Get<RigidBody>() ? b2_dynamicBody : b2_staticBody;
    body.position = ToBox2D(collider.GetNode().GetPosition());
    // Collisions turn no body, which is why ReadBodies copies no angle back.
    body.fixedRotation = true;
    collider._body = _simulation->world.CreateBody(&body);

    const PlacedShape shape(collider);
    b2FixtureDef fixture;
    fixture.shape = shape.GetShape();
    fixture.density = 1;
    fixture.friction = 0;
    fixture.restitution = collider._shape.bounciness;
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    // Box2D clones the shape, so the local one may end with this method.
    collider._body->CreateFixture(&fixture);
}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase(_colliders, &collider);
    // Pairs with this collider go too, so when switched on again inside a trigger it raises
    // OnTriggerEnter anew.
    std::erase_if(_inside, [&](const auto& pair) { return pair.first == &collider || pair.second == &collider; });
    if (collider._body) _simulation->world.DestroyBody(std::exchange(collider._body, nullptr));
}

void PhysicsWorld::PlaceBodies() {
    for (Collider* collider : _colliders) {
        b2Body* body = collider->_body;
        if (!body) continue;
        const Node& node = collider->GetNode();
        const b2Vec2 position = ToBox2D(node.GetPosition());
        const float angle = node.GetRotation() * kRadiansPerDegree;
        // This also moves static bodies whose node has moved. It is skipped otherwise, as
        // SetTransform makes Box2D update its broad phase.
        if (position != body->GetPosition() || angle != body->GetAngle()) body->SetTransform(position, angle);
        if (!IsMoving(body)) continue;

        RigidBody& rigid = *node.Get<RigidBody>();
        // The force acts for one step and is then cleared: 10 over a step of 0.02 adds 0.2 to the
        // velocity.
        rigid.velocity += std::exchange(rigid._force, Vec2(0)) * Time::DeltaTime();
        body->SetLinearVelocity(ToBox2D(rigid.velocity));
        body->SetLinearDamping(rigid.damping);
    }
}

void PhysicsWorld::ReadBodies() {
    for (Collider* collider : _colliders) {
        if (!IsMoving(collider->_body)) continue;
        Node& node = collider->GetNode();
        const Vec2 position = FromBox2D(collider->_body->GetPosition());
        if (position != node.GetPosition()) node.SetPosition(position);
        node.Get<RigidBody>()->velocity = FromBox2D(collider->_body->GetLinearVelocity());
    }
}

void PhysicsWorld::DeliverCollisions() {
    for (const Simulation::Contact& contact : std::exchange(_simulation->contacts, {})) {
        for (const auto& [self, other] :
             {std::pair(contact.first, contact.second), std::pair(contact.second, contact.first)}) {
            // Asked before each side is told, since the first listener may have switched either
            // collider off; the second then hears nothing.
            if (!self->IsActiveAndEnabled() || !other->IsActiveAndEnabled()) break;
            contact.began ? self->OnCollisionEnter.Raise({*other, contact.velocity, contact.point})
                          : self->OnCollisionExit.Raise(*other);
        }
    }
}

void PhysicsWorld::DeliverTriggers() {
    const auto before = std::exchange(_inside, {});
    for (Collider* body : _colliders) {
        if (!IsMoving(body->_body)) continue;
        for (Collider* trigger : _colliders) {
            if (trigger->_shape.isTrigger && trigger->IsTouching(*body)) _inside.emplace_back(trigger, body);
        }
    }
    // A copy, tested again: a listener may move or switch off what a later one would hear of.
    for (const auto now = _inside; const auto& pair : now) {
        // A pair already present after the previous step is not announced again: three steps
        // inside raise one signal.
        if (std::ranges::count(before, pair) == 0 && pair.first->IsTouching(*pair.second))
            pair.first->OnTriggerEnter.Raise(*pair.second);
    }
}

}  // namespace pitchmoor
