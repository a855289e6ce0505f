#include "career/announcements.h"

#include <utility>

#include "career/game_manager.h"
#include "engine/io/preferences.h"
#include "shell/navigation.h"
#include "shell/notification_bar.h"

namespace pitchmoor {

void AnnounceInToast(std::string_view term, const std::vector<Placeholder>& placeholders) {
    const std::string text = Localization::Translate(term, EscapeValues(placeholders));
    if (NotificationBar::Instance) NotificationBar::Instance->ShowNotification(text);
}

std::string_view StorageTerms::For(Files::Unwritable cause) const {
    switch (cause) {
        case Files::Unwritable::No: return {};
        case Files::Unwritable::Full: return full;
        case Files::Unwritable::NotPermitted: return notPermitted;
        case Files::Unwritable::Failing: break;
    }
    return failing;
}

bool AnnounceIfGemsCannotBeKept() {
    Files::CheckWritable();
    Files::Unwritable cause = Files::WhyUnwritable();
    // The folder takes a byte where a sync of the file may still fail. A write that has not failed is not tried here,
    // so that the change on its way is written whole, with its gems.
    if (cause == Files::Unwritable::No && Preferences::WhyNotSaved() != Files::Unwritable::No && !Preferences::Save())
        cause = Preferences::WhyNotSaved();
    std::string_view why = kPreferencesNotSaved.For(cause);
    if (why.empty()) why = kPreferencesUnread.For(Preferences::WhyUnread());
    if (why.empty()) return false;
    // The preferences may have said so as they began to fail, in the same tap.
    const std::string text = Localization::Translate(why);
    if (NotificationBar::Instance && !NotificationBar::Instance->Holds(text))
        NotificationBar::Instance->ShowNotification(text);
    return true;
}

void AnnounceInNewspaper(NewsType newsType, std::string_view titleTerm, std::string_view subtitleTerm,
                         std::vector<Placeholder> placeholders) {
    placeholders.push_back({"LASTNAME", GameManager::Instance->GetMyPlayer()->GetLastName()});
    placeholders.push_back({"CLUB", GameManager::Instance->GetCurrentClubName()});
    placeholders = EscapeValues(std::move(placeholders));
    const std::string title = Localization::Translate(titleTerm, placeholders);
    const std::string subtitle = Localization::Translate(subtitleTerm, placeholders);
    if (Celebration::Instance) Celebration::Instance->ShowCelebration(newsType, title, subtitle);
}

void OpenScreen(CanvasKey key, const ScreenData& data) {
    if (Navigation::Instance) Navigation::Instance->OpenMenu(key, data);
}

}  // namespace pitchmoor
