#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component_index.h"
#include "engine/core/node.h"
#include "engine/core/routine_runner.h"
#include "engine/core/singleton.h"

namespace pitchmoor {

class TweenRunner;

/// The tree of all nodes, and the frame that drives their components.
class Scene : public Singleton<Scene> {
public:
    Scene();
    ~Scene();

    static Node& Root() { return *Instance->_root; }

    /// The first component of a class or interface, in hierarchy order.
    template <class T>
    static T* Find(Inactive inactive = Inactive::Skip) {
        for (const auto& match : Matches<T>()) {
            if (IsWanted(match, inactive)) return static_cast<T*>(match.object);
        }
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<T*> found;
        for (const auto& match : Matches<T>()) {
            if (IsWanted(match, inactive)) found.push_back(static_cast<T*>(match.object));
        }
        return found;
    }

    /// Changes whenever a node or component is added, moved, destroyed or switched on or off.
    static std::int64_t Revision() { return Instance->_revision; }

    /// One frame: starts, updates, routines, tweens, late updates, destruction.
    void Step();

private:
    friend class Component;
    friend class Node;

    template <class T>
    static const std::vector<ComponentIndex::Match>& Matches() {
        const auto cast = [](Component* component) -> void* { return dynamic_cast<T*>(component); };
        return Instance->_index.Find(typeid(T), cast, Root());
    }
    static bool IsWanted(const ComponentIndex::Match& match, Inactive inactive) {
        return inactive == Inactive::Include || match.component->GetNode().IsActiveInHierarchy();
    }

    void NoteActivation() { ++_revision; }
    void NoteRearrangement();
    void Schedule(Component& component);
    void StartNewcomers();
    void DropIdle();
    void DestroyDoomed();

    ComponentIndex _index;
    RoutineRunner _routines;
    std::unique_ptr<TweenRunner> _tweens;
    std::unique_ptr<Node> _root;
    std::vector<Weak<Component>> _newcomers;
    std::vector<Component*> _updating;
    std::vector<Weak<Node>> _doomed;
    std::int64_t _revision = 0;
};

}  // namespace pitchmoor
