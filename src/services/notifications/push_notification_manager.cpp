/*
 * Prepares the device for notifications at start and passes the game's requests on to
 * `AndroidNotifications`.
 */
#include "services/notifications/push_notification_manager.h"

#include "engine/core/scene.h"

namespace pitchmoor {

void PushNotificationManager::OnStart() {
    // Permission and channel come before the reminders, which need both to be shown. A scene
    // without reminders just skips the last step.
    _androidNotifications.RequestAuthorization();
    _androidNotifications.RegisterNotificationChannel();
    if (auto* reminders = Scene::Find<IRefreshReminders>()) reminders->ScheduleRefreshNotifications();
}

void PushNotificationManager::SetPushNotification(const std::string& title, const std::string& text, int minutes) {
    _androidNotifications.SendNotification(title, text, minutes);
}

void PushNotificationManager::ScheduleLiveChallengeRefreshNotifications(const std::string& title,
                                                                        const std::string& text, LocalTime firstRefresh,
                                                                        int daysAhead) {
    _androidNotifications.ScheduleLiveChallengeRefreshNotifications(title, text, firstRefresh, daysAhead);
}

void PushNotificationManager::RemovePreviousPlannedNotifications() {
    // Clears everything the center holds, so reminders that should survive must be planned again
    // afterwards.
    _androidNotifications.CancelAll();
}

}  // namespace pitchmoor
