/*
 * Drives a frame over the components and deletes nodes at its end. Enabled components wait in
 * `_newcomers`, move to `_updating` at the next `StartNewcomers`, and leave it through `DropIdle`.
 * Destroyed nodes wait in `_doomed` until both update passes are over.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/tween.h"

namespace pitchmoor {

Scene::Scene() : _tweens(std::make_unique<TweenRunner>()), _root(std::make_unique<Node>("Scene")) {
    // Set by hand, since activity otherwise comes from a parent.
    _root->_activeInHierarchy = true;
}

Scene::~Scene() {
    _root->SetActive(false);
    _root->NotifyDestruction();
    // Emptied first, so that a destructor that searches the scene finds nothing instead of half a tree.
    std::exchange(_root, std::make_unique<Node>()).reset();
}

void Scene::Step() {
    StartNewcomers();
    // Nothing is inserted or erased during the update loops, so callbacks may enable, disable or
    // destroy components.
    for (Component* component : _updating) {
        if (component->_running && component->_updates) component->Update();
    }
    _routines.Update();
    _tweens->Update();
    for (Component* component : _updating) {
        if (component->_running && component->_updatesLate) component->LateUpdate();
    }
    DestroyDoomed();
    DropIdle();
}

void Scene::NoteRearrangement() {
    ++_revision;
    _index.Invalidate();
}

void Scene::Schedule(Component& component) {
    if (component._started && !component._updates && !component._updatesLate) return;
    // `_scheduled` covers both lists, so a component is not queued twice.
    if (!std::exchange(component._scheduled, true)) _newcomers.emplace_back(&component);
}

void Scene::StartNewcomers() {
    const auto order = [](const Component* component) { return component->UpdateOrder(); };
    // By index: starting one component may enable others.
    for (std::size_t i = 0; i < _newcomers.size(); ++i) {
        Component* component = _newcomers[i];
        if (!component) continue;
        component->_scheduled = component->_running;
        if (!component->_running) continue;
        // Equal orders keep their arrival order: a new 0 among 0, 0, 5 goes third. Components
        // without updates are inserted too, and dropped at the end of the frame.
        _updating.insert(std::ranges::upper_bound(_updating, order(component), {}, order), component);
        if (!std::exchange(component->_started, true)) component->OnStart();
    }
    _newcomers.clear();
}

void Scene::DropIdle() {
    std::erase_if(_updating, [](Component* component) {
        component->_scheduled = component->_running && (component->_updates || component->_updatesLate);
        return !component->_scheduled;
    });
}

void Scene::DestroyDoomed() {
    // `OnDestroy` may doom further nodes, which the next pass takes.
    while (!_doomed.empty()) {
        const auto doomed = std::exchange(_doomed, {});
        for (Node* node : doomed) {
            if (node) node->NotifyDestruction();
        }
        // `_updating` holds raw pointers, so stopped components must leave it before their nodes
        // are deleted.
        DropIdle();
        for (Node* node : doomed) {
            // Null if a doomed ancestor deleted it earlier in this loop. The root has no parent
            // and stays.
            if (node && node->_parent) node->Detach().reset();
        }
        NoteRearrangement();
    }
}

}  // namespace pitchmoor
