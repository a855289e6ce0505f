#pragma once

#include "engine/core/node.h"

namespace pitchmoor {

/// Builds the pitch, its figures and the controls on a node that covers the canvas and stays in place. The node is
/// activated for each moment, which starts everybody afresh, and its `HighlightGenerator` is then asked to set the
/// moment up.
void BuildPitchView(Node& root);

}  // namespace pitchmoor
