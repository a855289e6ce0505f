#pragma once

#include <utility>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"

namespace pitchmoor {

class Node;

/// A piece of behaviour on a node, made by `Node::Add`. Its constructor takes the node first and builds what lies
/// under it; the rest of the scene may be relied on from `OnCreate`.
class Component : public Lifetime {
public:
    explicit Component(Node& node) : _node(node) {}
    virtual ~Component() = default;

    Node& GetNode() const { return _node; }

    /// A switched-off component is still found and still answers calls, but gets no update.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    bool IsActiveAndEnabled() const { return _running; }

    /// Runs the routine to its first wait. Deactivating the node stops it; on an inactive node it is an error.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Subscribes a callable, or an object and its method, for the rest of this component's life.
    template <class... Args, class... Listener>
    void Listen(Signal<Args...>& signal, Listener... listener) {
        _subscriptions.push_back(signal.Subscribe(std::move(listener)...));
    }
    /// The same until the component is disabled; call it from `OnEnable`.
    template <class... Args, class... Listener>
    void ListenWhileEnabled(Signal<Args...>& signal, Listener... listener) {
        _subscriptionsWhileEnabled.push_back(signal.Subscribe(std::move(listener)...));
    }

protected:
    /// Once, inside the node's first activation.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void Update() { _updates = false; }
    /// After all updates, routines and tweens of the frame.
    virtual void LateUpdate() { _updatesLate = false; }
    virtual void OnDisable() {}
    /// At the end of the frame of the node's `Destroy`, or with the scene; only after `OnCreate`.
    virtual void OnDestroy() {}

    /// Lower orders update first; equal ones in the order in which they were enabled.
    virtual int UpdateOrder() const { return 0; }

private:
    friend class Node;
    friend class Scene;

    /// Runs whichever of created, enabled and disabled are due.
    void FollowActivation();

    Node& _node;
    std::vector<Subscription> _subscriptions;
    std::vector<Subscription> _subscriptionsWhileEnabled;
    std::vector<RoutineHandle> _routines;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _scheduled = false;
    bool _updates = true;
    bool _updatesLate = true;
};

}  // namespace pitchmoor
