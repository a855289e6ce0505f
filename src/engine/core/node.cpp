/*
 * Carries out changes to the scene tree: ownership, activity and destruction. Nodes move by
 * `Detach` and `Adopt`, and the scene is told of each rearrangement so that its component index
 * does not go stale. Activity changes in two passes, first the flags and then the callbacks.
 * `Destroy` only switches a node off and queues it; the scene later calls `NotifyDestruction` and
 * deletes it. These steps reach the scene through `Scene::Instance`, so one must exist.
 */
#include "engine/core/node.h"

#include <algorithm>

#include "engine/core/scene.h"

namespace pitchmoor {

Node::~Node() {
    // Newest first: a component may lean on older ones and on the nodes that it built.
    while (!_components.empty()) {
        const auto component = std::move(_components.back());
        _components.pop_back();
        // The component has left the list but still lives here; it is deleted at the end of this
        // pass.
        Scene::Instance->_index.Remove(*component);
    }
    while (!_children.empty()) {
        const auto child = std::move(_children.back());
        _children.pop_back();
    }
}

void Node::SetActive(bool active) {
    // A destroyed node cannot be switched on again. Under an inactive parent the flag is kept for
    // later and no callback runs.
    if (_destroyed || std::exchange(_activeSelf, active) == active) return;
    FollowParentActivation();
}

bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

Node& Node::AddChild(std::string name, bool active) {
    auto child = std::make_unique<Node>(std::move(name));
    child->_activeSelf = active;
    return Adopt(std::move(child));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& node = *_children.emplace_back(std::move(child));
    node._parent = this;
    // Comes before the activation callbacks, so that a search made in one already finds the new
    // nodes.
    Scene::Instance->NoteRearrangement();
    node.FollowParentActivation();
    return node;
}

void Node::SetParent(Node& parent) {
    if (_parent == &parent) return;
    // World values are read while the old parent still counts. A node at 90 degrees in the world
    // gets a local rotation of 60 under a parent at 30. Scale is not adjusted.
    const Vec2 position = GetPosition();
    const float rotation = GetRotation();
    localPosition = parent.ToLocal(position);
    localRotation = rotation - parent.GetRotation();
    parent.Adopt(Detach());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = _parent->_children;
    auto self = Detach();
    // The index counts the siblings without this node: in A, B, C, moving A to 1 gives B, A, C.
    // Values out of range are clamped to the ends.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
    Scene::Instance->NoteRearrangement();
}

void Node::Destroy() {
    if (std::exchange(_destroyed, true)) return;
    _activeSelf = false;
    // Queued as a weak pointer, because an ancestor may be deleted first and take this node with
    // it.
    Scene::Instance->_doomed.emplace_back(this);
    Scene::Instance->NoteRearrangement();
    FollowParentActivation();
}

void Node::DestroyChildren() {
    // Destroyed children stay listed until the scene deletes them, so the index passes over each.
    // A child added by a callback meanwhile is destroyed too.
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->Destroy();
}

Vec2 Node::ToWorld(Vec2 localPoint) const {
    // Scale, then rotation, then offset: (1, 0) with scale 2, rotation 90 and position (5, 0)
    // becomes (2, 0), (0, 2) and finally (5, 2). `ToLocal` undoes this in reverse, outermost
    // ancestor first.
    const Vec2 inParent = localPosition + Rotate(localPoint * localScale, localRotation);
    return _parent ? _parent->ToWorld(inParent) : inParent;
}

Vec2 Node::ToLocal(Vec2 worldPoint) const {
    const Vec2 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    return Rotate(inParent - localPosition, -localRotation) / localScale;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    Scene::Instance->_index.Add(attached);
    Scene::Instance->NoteRearrangement();
    if (_activeInHierarchy) attached.FollowActivation();
    return attached;
}

// Needs a parent, and leaves `_parent` set. Dropping the result deletes the node; the caller
// reports the rearrangement.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = _parent->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::FollowParentActivation() {
    if (_activeInHierarchy == (_activeSelf && _parent && _parent->_activeInHierarchy)) return;
    // The whole tree changes before any component hears of it, so each sees the others as they will be.
    MarkActivation();
    Scene::Instance->NoteActivation();
    NotifyActivation();
}

void Node::MarkActivation() {
    // The root has no parent, but gets here only when switched off, and then `_parent` is not
    // read.
    _activeInHierarchy = _activeSelf && _parent->_activeInHierarchy;
    for (const auto& child : _children) {
        if (child->_activeSelf) child->MarkActivation();
    }
}

void Node::NotifyActivation() {
    // By index: the callbacks may add components and children.
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->FollowActivation();
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->NotifyActivation();
}

void Node::NotifyDestruction() {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        // Cleared first, so that no event reaches the component during or after `OnDestroy`.
        // Clearing `_created` keeps a node doomed both by itself and through an ancestor from
        // being told twice.
        component._subscriptions.clear();
        if (std::exchange(component._created, false)) component.OnDestroy();
    }
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->NotifyDestruction();
}

}  // namespace pitchmoor
