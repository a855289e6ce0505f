/*
 * Holds the planned notifications in a map by id, loaded from the file at construction. Changes
 * only set a flag through `NoteChange`; `Flush` then writes the whole map at the end of the frame,
 * on a pause or at destruction. While the game is paused each change is written at once.
 */
#include "services/notifications/local_notifications.h"

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json_fields.h"
#include "engine/platform/application.h"
#include "engine/text/dates.h"

namespace pitchmoor {
namespace {

// Carries the fire time as text for the file. `Load` parses it after reading and `Flush` fills it
// before writing; `fireTime` itself is not a field.
struct StoredNotification : DeviceNotification {
    std::string fireTimeText;

    template <class Archive>
    void Fields(Archive& field) {
        field("title", title);
        field("text", text);
        field("smallIcon", smallIcon);
        field("fireTime", fireTimeText);
        field("largeIcon", largeIcon);
        field("channel", channel);
    }
};

}  // namespace

LocalNotifications::LocalNotifications(Node& node) : Component(node) {
    Files::RemoveLeftovers(kFileName);
    try {
        Load();
    } catch (const FileError& error) {
        // They may be read at the next start.
        _unread = true;
        Log::Warning("LocalNotifications: The planned notifications are left unread and not written in this run. {}",
                     error.what());
    } catch (const DataError& error) {
        Log::Warning("LocalNotifications: The planned notifications are dropped. {}", error.what());
    }
    Listen(Application::OnPause, [this] { Flush(); });
}

LocalNotifications::~LocalNotifications() {
    Flush();
}

void LocalNotifications::Schedule(const DeviceNotification& notification, std::optional<int> id) {
    // The lowest unused id from 1 up: with 1, 2 and 4 planned it is 3. A given id is used instead
    // and replaces what is planned under it.
    int freeId = 1;
    while (_planned.contains(freeId)) ++freeId;
    _planned[id.value_or(freeId)] = notification;
    NoteChange();
}

void LocalNotifications::Cancel(int id) {
    // An unknown id changes nothing and so causes no write.
    if (_planned.erase(id) > 0) NoteChange();
}

void LocalNotifications::CancelAll() {
    if (!std::exchange(_planned, {}).empty()) NoteChange();
}

void LocalNotifications::Load() {
    std::map<int, StoredNotification> stored;
    if (const auto text = Files::Read(kFileName)) ReadJson(ParseJson(*text, kFileName), stored, kFileName);
    for (auto& [id, notification] : stored) {
        // A time that cannot be parsed becomes the zero time, which is past, so the next line
        // drops that notification.
        notification.fireTime = ParseDateTime(notification.fireTimeText).value_or(LocalTime());
        // Dropping past ones does not count as a change: they stay in the file until something
        // else causes a write.
        if (notification.fireTime > Clock::LocalNow()) _planned[id] = notification;
    }
}

/// A frame's changes are written together, but in the background no further frame may come.
void LocalNotifications::NoteChange() {
    _changed = true;
    if (Application::IsPaused()) Flush();
}

void LocalNotifications::Flush() {
    // Clears the flag first, so a failed write is not repeated each frame but waits for the next
    // change. Writing after an unread start would wipe the plans still in the file.
    if (!std::exchange(_changed, false) || _unread) return;
    std::map<int, StoredNotification> stored;
    for (const auto& [id, notification] : _planned) stored[id] = {notification, FormatDateTime(notification.fireTime)};
    try {
        Files::Replace(kFileName, ToText(WriteJson(stored), /*indent=*/2) + '\n');
    } catch (const DataError& error) {
        Log::Warning("LocalNotifications: {}", error.what());
    }
}

}  // namespace pitchmoor
