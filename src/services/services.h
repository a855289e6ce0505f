#pragma once

namespace pitchmoor {

class Node;

/// Puts remote configuration, analytics, attribution and notifications in the scene, with their local stand-ins.
/// Add them before their users. `CloudConnection` is ready five frames after the parent becomes active.
void AddServices(Node& parent);

}  // namespace pitchmoor
