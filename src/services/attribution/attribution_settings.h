#pragma once

#include "services/attribution/attribution_client.h"

namespace pitchmoor {

/// How `AttributionManager` is set up; see docs/configuration.md.
struct AttributionSettings {
    AttributionCredentials iOS;
    AttributionCredentials android;
    bool initializeOnAwake = true;
    bool enablePayTracking = true;
    AttributionLogLevel logLevel = AttributionLogLevel::Warnings;
    /// Marks custom events with the code, so that the service's console shows them as tests.
    bool enableTestEvents = false;
    std::string testEventCode;
    /// The short name of the advert mediation service.
    std::string adPlatform;

    template <class Archive>
    void Fields(Archive& field) {
        field("iOS", iOS);
        field("android", android);
        field("initializeOnAwake", initializeOnAwake);
        field("enablePayTracking", enablePayTracking);
        field("logLevel", logLevel);
        field("enableTestEvents", enableTestEvents);
        field("testEventCode", testEventCode);
        field("adPlatform", adPlatform);
    }
};

}  // namespace pitchmoor
