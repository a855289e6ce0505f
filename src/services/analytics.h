#pragma once

#include <string_view>

#include "services/event_parameters.h"

namespace pitchmoor {

/// The analytics service.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void Send(std::string_view name, const EventParameters& parameters) = 0;
};

/// Hands events to the scene's `IAnalytics`, if there is one.
class Analytics {
public:
    /// Dropped, not queued, until `CloudConnection::IsReady`.
    static void LogEvent(std::string_view name, const EventParameters& parameters = {});
    /// For the few events that do not wait for the gateway, such as purchases.
    static void LogEventUngated(std::string_view name, const EventParameters& parameters = {});
};

}  // namespace pitchmoor
