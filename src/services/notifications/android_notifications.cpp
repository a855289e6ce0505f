/*
 * Translates the game's reminders into calls on the notification center. Single reminders leave
 * the id to the center, while the daily series uses fixed ids so that it can be planned again
 * without doubling.
 */
#include "services/notifications/android_notifications.h"

namespace pitchmoor {
namespace {

constexpr std::string_view kPermission = "android.permission.POST_NOTIFICATIONS";
// Shared by the registration and by each notification: Android 8 and later do not show a
// notification whose channel is not registered.
constexpr const char* kChannelId = "default_channel";

DeviceNotification Compose(const std::string& title, const std::string& text, LocalTime fireTime) {
    return {.title = title,
            .text = text,
            .smallIcon = "icon_0",
            .fireTime = fireTime,
            .largeIcon = "icon_1",
            .channel = kChannelId};
}

}  // namespace

void AndroidNotifications::RequestAuthorization() {
    if (!_center.HasPermission(kPermission)) _center.RequestPermission(kPermission);
}

void AndroidNotifications::RegisterNotificationChannel() {
    _center.RegisterChannel({.id = kChannelId, .name = "Default Channel", .description = "Pitchmoor"});
}

void AndroidNotifications::SendNotification(const std::string& title, const std::string& text, int minutes) {
    _center.Schedule(Compose(title, text, Clock::LocalNow() + std::chrono::minutes(minutes)), /*id=*/std::nullopt);
}

void AndroidNotifications::ScheduleLiveChallengeRefreshNotifications(const std::string& title, const std::string& text,
                                                                     LocalTime firstRefresh, int daysAhead) {
    // With 3 days ahead, ids 190000 to 190002 fire at the first refresh and one and two days after
    // it. A count of zero or less plans nothing.
    for (int day = 0; day < daysAhead; ++day) {
        _center.Cancel(kFirstLiveChallengeId + day);
        _center.Schedule(Compose(title, text, firstRefresh + std::chrono::days(day)), kFirstLiveChallengeId + day);
    }
}

}  // namespace pitchmoor
