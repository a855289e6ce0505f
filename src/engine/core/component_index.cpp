/*
 * Finds the components of a type below a root in tree order, and caches the answer for each type.
 * Components are grouped by concrete class, so that one cast decides for a whole class whether it
 * belongs. The revision shows whether a cached answer is still current, and Add also uses it to
 * number components in the order in which they came.
 */
#include "engine/core/component_index.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "engine/core/node.h"

namespace pitchmoor {
namespace {

/// The sibling indices from the root down to the node; none for a node that is destroyed or outside the scene.
std::optional<std::vector<std::ptrdiff_t>> PathOf(const Node& node, const Node& root) {
    if (&node == &root) return std::vector<std::ptrdiff_t>();
    // The path is built on the parent's, so a destroyed ancestor gives none for everything below
    // it.
    if (node.IsDestroyed() || !node.GetParent()) return std::nullopt;

    auto path = PathOf(*node.GetParent(), root);
    const auto& siblings = node.GetParent()->GetChildren();
    if (path) path->push_back(std::ranges::find(siblings, &node, &std::unique_ptr<Node>::get) - siblings.begin());
    return path;
}

}  // namespace

struct ComponentIndex::Tables {
    struct Query {
        std::int64_t revision = -1;
        std::vector<Match> matches;
        /// Whether each concrete class is of the wanted type; unknown until one of its components has been seen.
        std::vector<std::optional<bool>> accepts;
    };

    std::unordered_map<std::type_index, std::size_t> classNumbers;
    /// For each concrete class, its components with the order in which they were added.
    std::vector<std::unordered_map<Component*, std::int64_t>> classes;
    std::unordered_map<std::type_index, Query> queries;

    auto& ClassOf(Component& component) {
        // The size before the insertion is the new class's index: with 2 classes known, the next
        // gets number 2, and emplace_back makes that slot.
        const auto [entry, isNew] = classNumbers.try_emplace(typeid(component), classes.size());
        if (isNew) classes.emplace_back();
        return classes[entry->second];
    }
};

ComponentIndex::ComponentIndex() : _tables(std::make_unique<Tables>()) {}

ComponentIndex::~ComponentIndex() = default;

void ComponentIndex::Add(Component& component) {
    _tables->ClassOf(component).emplace(&component, ++_revision);
}

void ComponentIndex::Remove(Component& component) {
    // Looks the table up by runtime type, so the component must still be whole: inside the base
    // destructor typeid would name the base class instead.
    _tables->ClassOf(component).erase(&component);
    Invalidate();
}

const std::vector<ComponentIndex::Match>& ComponentIndex::Find(std::type_index type, Cast cast, const Node& root) {
    Tables::Query& query = _tables->queries[type];
    // Stores the current revision and compares the previous one in a single step.
    if (std::exchange(query.revision, _revision) == _revision) return query.matches;

    struct Placed {
        std::vector<std::ptrdiff_t> path;
        std::int64_t added;
        Component* component;
    };
    std::vector<Placed> placed;
    // Classes added since the last search come in as unknown. Earlier answers stay, as a class
    // never changes its bases.
    query.accepts.resize(_tables->classes.size());
    for (std::size_t i = 0; i < query.accepts.size(); ++i) {
        const auto& components = _tables->classes[i];
        if (components.empty()) continue;
        if (!query.accepts[i]) query.accepts[i] = cast(components.begin()->first) != nullptr;
        if (!*query.accepts[i]) continue;
        for (const auto& [component, added] : components) {
            if (auto path = PathOf(component->GetNode(), root)) placed.push_back({std::move(*path), added, component});
        }
    }
    // Paths compare index by index, a shorter one before its extensions: {0}, {0, 2}, {1}. A node
    // thus comes before its children, and they before its next sibling. Components of one node
    // share a path and keep the order in which they were added.
    std::ranges::sort(placed, {}, [](const Placed& entry) { return std::tie(entry.path, entry.added); });

    query.matches.clear();
    for (const Placed& entry : placed) query.matches.push_back({entry.component, cast(entry.component)});
    return query.matches;
}

}  // namespace pitchmoor
