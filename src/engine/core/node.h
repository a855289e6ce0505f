#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace pitchmoor {

/// Whether a search also looks at inactive nodes.
enum class Inactive { Skip, Include };

/// An object of the scene: a name, a place, components and children.
/// Positions have y up and rotations are degrees counter-clockwise, on the pitch and on the canvas alike.
class Node : public Lifetime {
public:
    explicit Node(std::string name = {}) : _name(std::move(name)) {}
    ~Node();

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    // Activation
    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }

    // Hierarchy
    Node* GetParent() const { return _parent; }
    const std::vector<std::unique_ptr<Node>>& GetChildren() const { return _children; }
    /// True for the ancestor itself too.
    bool IsUnder(const Node& ancestor) const;
    Node& AddChild(std::string name = {}, bool active = true);
    /// Takes in a tree that was built outside the scene.
    Node& Adopt(std::unique_ptr<Node> child);
    /// Becomes the parent's last child, keeping its world position and rotation.
    void SetParent(Node& parent);
    void SetSiblingIndex(int index);

    /// Deactivates the node and hides it from searches now; its memory lasts to the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return _destroyed; }

    // Components
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(*this, std::forward<Args>(args)...)));
    }
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// On this node or the nearest ancestor.
    template <class T>
    T* GetInParent() const {
        T* match = Get<T>();
        return match || !_parent ? match : _parent->GetInParent<T>();
    }
    /// On this node or below it, depth first.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        T* match = Get<T>();
        for (auto child = _children.begin(); !match && child != _children.end(); ++child) {
            if ((*child)->IsSearched(inactive)) match = (*child)->GetInChildren<T>(inactive);
        }
        return match;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> matches;
        Collect(matches, inactive);
        return matches;
    }

    // Place, relative to the parent. On the canvas it is an offset from where the layout put the widget.
    Vec2 localPosition{0, 0};
    float localRotation = 0;
    Vec2 localScale{1, 1};

    // Place in the world
    Vec2 GetPosition() const { return _parent ? _parent->ToWorld(localPosition) : localPosition; }
    void SetPosition(Vec2 position) { localPosition = _parent ? _parent->ToLocal(position) : position; }
    float GetRotation() const { return localRotation + (_parent ? _parent->GetRotation() : 0); }
    void SetRotation(float degrees) { localRotation = degrees - (_parent ? _parent->GetRotation() : 0); }
    Vec2 GetUp() const { return Rotate({0, 1}, GetRotation()); }
    Vec2 GetRight() const { return Rotate({1, 0}, GetRotation()); }
    void SetUp(Vec2 direction) { SetRotation(RotationFromUp(direction)); }
    Vec2 ToWorld(Vec2 localPoint) const;
    Vec2 ToLocal(Vec2 worldPoint) const;

private:
    friend class Scene;

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void FollowParentActivation();
    void MarkActivation();
    void NotifyActivation();
    void NotifyDestruction();
    bool IsSearched(Inactive inactive) const { return !_destroyed && (_activeSelf || inactive == Inactive::Include); }

    template <class T>
    void Collect(std::vector<T*>& matches, Inactive inactive) const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
        for (const auto& child : _children) {
            if (child->IsSearched(inactive)) child->Collect(matches, inactive);
        }
    }

    std::string _name;
    std::string _tag;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyed = false;
};

}  // namespace pitchmoor
