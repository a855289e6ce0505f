#pragma once

#include "engine/core/component.h"
#include "engine/core/singleton.h"
#include "services/notifications/android_notifications.h"

namespace pitchmoor {

/// The live challenges, which plan their daily reminders when the notification manager starts.
class IRefreshReminders {
public:
    virtual ~IRefreshReminders() = default;

    virtual void ScheduleRefreshNotifications() = 0;
};

/// Plans the reminders that the device shows while the game is not being played.
class PushNotificationManager : public Component, public Singleton<PushNotificationManager> {
public:
    PushNotificationManager(Node& node, INotificationCenter& center) : Component(node), _androidNotifications(center) {}

    /// One notification, that many minutes from now.
    void SetPushNotification(const std::string& title, const std::string& text, int minutes);
    void ScheduleLiveChallengeRefreshNotifications(const std::string& title, const std::string& text,
                                                   LocalTime firstRefresh, int daysAhead);
    /// The live-challenge reminders too.
    void RemovePreviousPlannedNotifications();

private:
    void OnStart() override;

    AndroidNotifications _androidNotifications;
};

}  // namespace pitchmoor
