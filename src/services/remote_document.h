#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/routine.h"

namespace pitchmoor {

/// Remote configuration cannot run on this device. The message is the name of the `DependencyStatus`.
struct RemoteConfigUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Registers the default, fetches past any cache, activates, and gives the key's text. It does not wait for
/// `CloudConnection`. Throws `RemoteConfigUnavailable`, or `std::runtime_error` when a later step fails.
Routine FetchRemoteDocument(std::string key, std::string defaultText, std::string& text);

}  // namespace pitchmoor
