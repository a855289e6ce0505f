#pragma once

#include <string_view>
#include <vector>

#include "engine/io/files.h"
#include "engine/text/localization.h"
#include "shell/canvas_key.h"
#include "shell/celebration.h"
#include "shell/settable.h"

namespace pitchmoor {

// How the career's rules reach the player. Each does nothing in a scene without that part of the shell. The values of
// the placeholders show as they stand: the texts' own markup is in their terms.

void AnnounceInToast(std::string_view term, const std::vector<Placeholder>& placeholders = {});

/// One text for each reason why the data folder could not be written, as its check at start tells them apart.
struct StorageTerms {
    std::string_view full;
    std::string_view notPermitted;
    std::string_view failing;

    /// Empty for `No`.
    std::string_view For(Files::Unwritable cause) const;
};

inline constexpr StorageTerms kPreferencesNotSaved{"preferences_save_error", "preferences_save_error_not_permitted",
                                                   "preferences_save_error_failing"};
/// A read does not fill a disk.
inline constexpr StorageTerms kPreferencesUnread{"preferences_unread_failing", "preferences_unread_not_permitted",
                                                 "preferences_unread_failing"};

/// Tries a write in the data folder, as at start, and the preferences' write again when their last one failed. When
/// either fails, or the preferences are not written in this run because they could not be read, says why gems cannot
/// be kept and gives true.
bool AnnounceIfGemsCannotBeKept();

/// Both texts also get "{LASTNAME}" and "{CLUB}" of the user's player, who must exist.
void AnnounceInNewspaper(NewsType newsType, std::string_view titleTerm, std::string_view subtitleTerm,
                         std::vector<Placeholder> placeholders = {});

void OpenScreen(CanvasKey key, const ScreenData& data = {});

}  // namespace pitchmoor
