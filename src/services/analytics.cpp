/*
 * Passes events to the scene's IAnalytics. LogEvent puts the connection check in front of
 * LogEventUngated, and neither keeps an undelivered event.
 */
#include "services/analytics.h"

#include "engine/core/scene.h"
#include "services/cloud_connection.h"

namespace pitchmoor {

void Analytics::LogEvent(std::string_view name, const EventParameters& parameters) {
    if (CloudConnection::IsReady()) LogEventUngated(name, parameters);
}

void Analytics::LogEventUngated(std::string_view name, const EventParameters& parameters) {
    if (auto* service = Scene::Find<IAnalytics>()) service->Send(name, parameters);
}

}  // namespace pitchmoor
