/*
 * Tests planned reminders across launches, using a local device that keeps its plan in a file.
 * Reminders go in through the push notification manager and are read back from the device. A
 * relaunch loads the plan again, which shows what was really stored and what a later clock or an
 * unreadable file does to it.
 */
#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "services/notifications/local_notifications.h"
#include "services/notifications/push_notification_manager.h"
#include "services/services.h"
#include "support/engine_test.h"

namespace pitchmoor {
namespace {

using namespace std::chrono_literals;

struct Challenges : Component, IRefreshReminders {
    using Component::Component;

    void ScheduleRefreshNotifications() override {
        // Uses the manager without a check, so the services must have been added before this
        // component is asked.
        PushNotificationManager::Instance->ScheduleLiveChallengeRefreshNotifications("New", "Look",
                                                                                     Clock::LocalNow() + 7h, 14);
    }
};

class NotificationsTest : public EngineTest {
protected:
    void Launch() {
        Restart();
        AddServices(Scene::Root());
    }

    // Looks the device up on every call, because a launch replaces it.
    static const auto& Planned() { return Scene::Find<LocalNotifications>()->GetPlanned(); }
};

TEST_F(NotificationsTest, StartingPlansTheDailySeriesAndANewOneReplacesIt) {
    Launch();
    Spawn<Challenges>();
    Step();
    const auto& device = *Scene::Find<LocalNotifications>();
    EXPECT_TRUE(device.HasPermission("android.permission.POST_NOTIFICATIONS"));
    EXPECT_TRUE(device.GetChannels().contains(Planned().at(190000).channel));

    // Differs from the 7 hours used by the component, so a leftover of the first series would
    // show. The new series reuses the ids from 190000, which keeps the count at 14, and its last
    // reminder, 190013, falls 13 days after its first.
    const LocalTime later = Clock::LocalNow() + 31h;
    PushNotificationManager::Instance->ScheduleLiveChallengeRefreshNotifications("New", "Look", later, 14);
    EXPECT_EQ(Planned().size(), 14u);
    EXPECT_EQ(Planned().at(190013).fireTime, later + std::chrono::days(13));

    PushNotificationManager::Instance->RemovePreviousPlannedNotifications();
    Launch();
    EXPECT_TRUE(Planned().empty());
}

TEST_F(NotificationsTest, RemindersOutliveTheGameUntilTheirTime) {
    // A plan that cannot be parsed must not stop the launch or the reminders set after it.
    Files::Replace(LocalNotifications::kFileName, "damaged");
    Launch();
    PushNotificationManager::Instance->SetPushNotification("Soon", "", 30);
    PushNotificationManager::Instance->SetPushNotification("Energy", "Full again", 90);

    // The next launch begins an hour later: the reminder for 30 minutes is past and dropped, and
    // the one for 90 has 30 minutes left.
    options.virtualClock->start += 1h;
    Launch();
    ASSERT_EQ(Planned().size(), 1u);
    EXPECT_EQ(Planned().begin()->second.title, "Energy");
    EXPECT_EQ(Planned().begin()->second.fireTime, Clock::LocalNow() + 30min);
}

TEST_F(NotificationsTest, RemindersThatCannotBeReadAreNotWrittenOverAndComeBackOnceTheyCanBe) {
    Launch();
    PushNotificationManager::Instance->SetPushNotification("Energy", "Full again", 90);
    options.fileFaults = [](Files::Operation operation, std::string_view name) {
        // Tells the caller that access was denied, which is different from a file that does not
        // exist and could simply be created.
        errno = EACCES;
        return operation == Files::Operation::Read && name == LocalNotifications::kFileName;
    };
    Launch();
    options.fileFaults = {};
    EXPECT_TRUE(Planned().empty());
    // Accepted but not stored, since writing it would replace the plan that could not be read.
    // After the next launch only the older reminder is there.
    PushNotificationManager::Instance->SetPushNotification("Soon", "", 30);
    Launch();
    ASSERT_EQ(Planned().size(), 1u);
    EXPECT_EQ(Planned().begin()->second.title, "Energy");
}

}  // namespace
}  // namespace pitchmoor
