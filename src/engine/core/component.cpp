/*
 * Keeps a component's callbacks in step with its own switch and its node's activity.
 * FollowActivation compares the state that is due with the recorded one, so a repeated call does
 * nothing.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace pitchmoor {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) == enabled) return;
    Scene::Instance->NoteActivation();
    FollowActivation();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_node.IsActiveInHierarchy()) {
        Log::Error("Component: Cannot start a routine because '{}' is inactive.", _node.GetName());
        return {};
    }
    return Scene::Instance->_routines.Start(std::move(routine), _routines);
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

void Component::FollowActivation() {
    // Needs only an active node, so a disabled component is created too. The flag is set first, so
    // a nested call cannot create it twice.
    if (_node.IsActiveInHierarchy() && !std::exchange(_created, true)) OnCreate();
    // Disabling the component alone leaves its routines running.
    if (!_node.IsActiveInHierarchy()) StopAllRoutines();

    const bool shouldRun = _enabled && _node.IsActiveInHierarchy();
    if (std::exchange(_running, shouldRun) == shouldRun) return;
    if (shouldRun) {
        Scene::Instance->Schedule(*this);
        OnEnable();
    } else {
        _subscriptionsWhileEnabled.clear();
        OnDisable();
    }
}

}  // namespace pitchmoor
