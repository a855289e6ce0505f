#pragma once

#include "engine/core/node.h"

class b2Body;

namespace pitchmoor {

class Collider;

struct Collision {
    Collider& other;
    /// Of the moving body, from before the bounce.
    Vec2 velocity;
    Vec2 point;
};

/// A circle or a box that follows its node. Only a collider beside a `RigidBody` is moved by others; a trigger stops
/// nothing and only notices such bodies. Listen to its signals while enabled.
class Collider : public Component {
public:
    struct Shape {
        /// 0 for a box.
        float radius = 0;
        Vec2 size{0, 0};
        Vec2 offset{0, 0};
        bool isTrigger = false;
        /// Of two that meet, the bouncier decides.
        float bounciness = 0;
    };

    Signal<const Collision&> OnCollisionEnter;
    Signal<Collider&> OnCollisionExit;
    Signal<Collider&> OnTriggerEnter;

    Collider(Node& node, const Shape& shape) : Component(node), _shape(shape) {}

    const Shape& GetShape() const { return _shape; }

    // These go by where things are now. A collider that is switched off touches nothing.
    bool IsTouching(const Collider& other) const;
    /// Any solid collider of another node.
    bool IsTouchingAny() const;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    Shape _shape;
    b2Body* _body = nullptr;
};

/// Lets the solid collider on its node move and bounce. It does not spin.
class RigidBody : public Component {
public:
    using Component::Component;

    Vec2 velocity{0, 0};
    /// The share of its speed that it loses in a second, roughly.
    float damping = 0;

    /// Pushes it during the next step. The force is an acceleration.
    void AddForce(Vec2 force) { _force += force; }

private:
    friend class PhysicsWorld;

    Vec2 _force{0, 0};
};

}  // namespace pitchmoor
