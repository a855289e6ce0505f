#pragma once

#include <memory>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/physics/collider.h"

namespace pitchmoor {

/// Moves the rigid bodies after all other updates of the frame, and then delivers the contacts.
/// It must exist before any collider is enabled.
class PhysicsWorld : public Component, public Singleton<PhysicsWorld> {
public:
    explicit PhysicsWorld(Node& node);
    ~PhysicsWorld() override;

    /// The colliders that reach into a circle, in the order in which they were enabled.
    static std::vector<Collider*> OverlapCircle(Vec2 center, float radius);

private:
    friend class Collider;
    struct Simulation;

    void Update() override;
    int UpdateOrder() const override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void PlaceBodies();
    void ReadBodies();
    void DeliverCollisions();
    void DeliverTriggers();

    std::unique_ptr<Simulation> _simulation;
    std::vector<Collider*> _colliders;
    /// Triggers, each with a body that is inside it.
    std::vector<std::pair<Collider*, Collider*>> _inside;
};

}  // namespace pitchmoor
