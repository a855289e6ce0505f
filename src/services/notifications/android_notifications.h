#pragma once

#include "services/notifications/notification_center.h"

namespace pitchmoor {

/// The game's notifications in the platform's terms: its permission, channel, icons and ids.
class AndroidNotifications {
public:
    static constexpr int kFirstLiveChallengeId = 190000;

    explicit AndroidNotifications(INotificationCenter& center) : _center(center) {}

    void RequestAuthorization();
    void RegisterNotificationChannel();

    void SendNotification(const std::string& title, const std::string& text, int minutes);
    /// One a day. Each replaces that day's of an earlier series.
    void ScheduleLiveChallengeRefreshNotifications(const std::string& title, const std::string& text,
                                                   LocalTime firstRefresh, int daysAhead);
    void CancelAll() { _center.CancelAll(); }

private:
    INotificationCenter& _center;
};

}  // namespace pitchmoor
