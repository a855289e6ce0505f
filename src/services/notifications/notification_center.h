#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"

namespace pitchmoor {

struct NotificationChannel {
    static constexpr int kDefaultImportance = 3;

    std::string id;
    std::string name;
    std::string description;
    int importance = kDefaultImportance;
};

/// A message that the device shows at a set time, whether or not the game is running.
struct DeviceNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    LocalTime fireTime;
    std::string largeIcon;
    std::string channel;
};

/// The device's notification service.
class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;

    virtual bool HasPermission(std::string_view permission) const = 0;
    virtual void RequestPermission(std::string_view permission) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    /// Without an id the service picks one.
    virtual void Schedule(const DeviceNotification& notification, std::optional<int> id) = 0;
    virtual void Cancel(int id) = 0;
    /// Both the scheduled and the shown ones.
    virtual void CancelAll() = 0;
};

}  // namespace pitchmoor
