#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

namespace pitchmoor {

class Component;
class Node;

/// Finds components by any base class or interface without walking the scene.
class ComponentIndex {
public:
    /// Gives the component as the wanted type, or null.
    using Cast = void* (*)(Component*);

    struct Match {
        Component* component;
        void* object;
    };

    ComponentIndex();
    ~ComponentIndex();

    void Add(Component& component);
    void Remove(Component& component);
    /// To be called when nodes have moved.
    void Invalidate() { ++_revision; }

    /// The matches under the root, inactive ones included, in hierarchy order.
    const std::vector<Match>& Find(std::type_index type, Cast cast, const Node& root);

private:
    struct Tables;

    std::unique_ptr<Tables> _tables;
    std::int64_t _revision = 0;
};

}  // namespace pitchmoor
