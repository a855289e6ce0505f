#pragma once

#include "engine/canvas/element.h"

namespace pitchmoor {

/// A button for each link that has an address in `tuning/links.json`.
Element OutgoingLinkButtons();

}  // namespace pitchmoor
