#pragma once

#include <map>

#include "engine/core/component.h"
#include "services/notifications/notification_center.h"

namespace pitchmoor {

/// Stands in for the device's notification service. It grants the permission and shows nothing: the planned
/// notifications are kept in a file of the data folder, and count as shown once a start finds their time past. A file
/// that cannot be read is not written over.
class LocalNotifications : public Component, public INotificationCenter {
public:
    static constexpr std::string_view kFileName = "notifications.json";

    explicit LocalNotifications(Node& node);
    ~LocalNotifications() override;

    bool HasPermission(std::string_view permission) const override { return permission == _granted; }
    void RequestPermission(std::string_view permission) override { _granted = permission; }
    void RegisterChannel(const NotificationChannel& channel) override { _channels[channel.id] = channel; }

    void Schedule(const DeviceNotification& notification, std::optional<int> id) override;
    void Cancel(int id) override;
    void CancelAll() override;

    const std::map<int, DeviceNotification>& GetPlanned() const { return _planned; }
    const std::map<std::string, NotificationChannel>& GetChannels() const { return _channels; }

private:
    void LateUpdate() override { Flush(); }
    void Load();
    void NoteChange();
    void Flush();

    std::string _granted;
    std::map<std::string, NotificationChannel> _channels;
    std::map<int, DeviceNotification> _planned;
    bool _changed = false;
    /// The file could not be read at start, and is left as it is.
    bool _unread = false;
};

}  // namespace pitchmoor
