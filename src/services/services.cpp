#include "services/services.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/io/files.h"
#include "engine/io/json_fields.h"
#include "services/attribution/attribution_manager.h"
#include "services/attribution/local_attribution.h"
#include "services/cloud_connection.h"
#include "services/game_services.h"
#include "services/local_analytics.h"
#include "services/local_remote_config.h"
#include "services/notifications/local_notifications.h"
#include "services/notifications/push_notification_manager.h"

namespace pitchmoor {
namespace {

constexpr std::string_view kSettingsAsset = "config/services.json";
constexpr std::string_view kSettingsFile = "services.json";

struct ServiceSettings {
    std::string environment = "production";
    AttributionSettings attribution;

    template <class Archive>
    void Fields(Archive& field) {
        field("environment", environment);
        field("attribution", attribution);
    }
};

/// The shipped settings, with the data folder's laid over them.
ServiceSettings LoadSettings() {
    // This stands outside the `try`: a `DataError` from the shipped settings reaches the caller,
    // while one from the data folder's file costs only that file.
    auto shipped = LoadAsset<ServiceSettings>(kSettingsAsset);
    try {
        // The overlay is read into a copy. If reading fails halfway, some fields may already have
        // changed, and returning `shipped` drops them all.
        ServiceSettings settings = shipped;
        // Without the file, the copy is returned as shipped.
        if (const auto text = Files::Read(kSettingsFile)) {
            ReadJson(ParseJson(*text, kSettingsFile), settings, kSettingsFile);
        }
        return settings;
    } catch (const DataError& error) {
        // The rest of the message may quote a token.
        const std::string_view message = error.what();
        // The message is cut before its first comma or apostrophe: "bad value 'abc'" is logged as
        // "bad value ".
        Log::Warning("Services: Ignoring {}.", message.substr(0, message.find_first_of(",'")));
        return shipped;
    }
}

}  // namespace

void AddServices(Node& parent) {
    const ServiceSettings settings = LoadSettings();

    Node& standIns = parent.AddChild("StandIns");
    standIns.Add<LocalRemoteConfig>();
    standIns.Add<LocalAnalytics>();
    standIns.Add<LocalGameServices>();
    auto& attribution = standIns.Add<LocalAttribution>();
    auto& notifications = standIns.Add<LocalNotifications>();

    parent.AddChild("CloudConnection").Add<CloudConnection>();
    parent.AddChild("GameServices").Add<InitializeGameServices>(settings.environment);
    parent.AddChild("Attribution").Add<AttributionManager>(attribution, settings.attribution);
    parent.AddChild("Notifications").Add<PushNotificationManager>(notifications);
}

}  // namespace pitchmoor
