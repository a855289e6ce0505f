#include "career/save/save_manager.h"

#include <exception>
#include <utility>

#include "career/announcements.h"
#include "career/game_manager.h"
#include "career/save/career_snapshot.h"
#include "career/save/save_file.h"
#include "career/time_controller.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/platform/application.h"
#include "world/people/person_database.h"

namespace pitchmoor {
namespace {

constexpr int kCareerSlot = 0;
constexpr float kSaveDelay = 0.5f;

constexpr StorageTerms kCareerNotSaved{"save_error", "save_error_not_permitted", "save_error_failing"};
// A read does not fill a disk.
constexpr StorageTerms kCareerUnread{"load_error_failing", "load_error_not_permitted", "load_error_failing"};

std::string SlotFile(const std::string& baseName, int index) {
    return fmt::format("{}{}.pm", baseName, index);
}

bool HasManagers() {
    return TimeController::Instance && GameManager::Instance && PersonDatabase::Instance;
}

/// Why a file of the career cannot be used, as the player is told.
std::string_view LoadErrorTerm(const DataError& error) {
    if (dynamic_cast<const NewerSaveError*>(&error)) return "load_error_newer";
    // A file that could not be read is not damaged; it may be read at the next start.
    if (dynamic_cast<const FileError*>(&error)) return kCareerUnread.For(CauseOf(error));
    return "load_error_damaged";
}

/// The whole career in a file, checked. None when there is no file, or one that the player is told cannot be used.
std::optional<SaveData> ReadCareer(const std::string& name) {
    try {
        std::optional<SaveData> save = DeserializeFromFile(name);
        if (save) CheckCareer(*save);
        return save;
    } catch (const DataError& error) {
        Log::Warning("SaveManager: Cannot load '{}'. {}", name, error.what());
        AnnounceInToast(LoadErrorTerm(error));
        return std::nullopt;
    }
}

}  // namespace

void SaveManager::OnCreate() {
    Files::RemoveLeftovers(SlotFile(_fileName, kCareerSlot));
    Files::RemoveLeftovers(SlotFile(_previewFileName, kCareerSlot));
    Listen(Balance::OnBalanceChanged, [this](int oldValue, int newValue, BalanceType type) {
        if (type == BalanceType::Gem && newValue != oldValue) _gemsChanged = true;
    });
    // A phone may end a game in the background without a word, and a player may quit straight after an advance.
    Listen(Application::OnPause, [this](bool paused) {
        if (paused) SavePending();
    });
    Listen(Application::OnQuit, this, &SaveManager::SavePending);
    // As when a pack is bought: the gems are not his until they are written.
    Listen(Preferences::OnBeganFailing, [this](Files::Unwritable cause) {
        if (!_isFailing) AnnounceInToast(kPreferencesNotSaved.For(cause));
    });
}

void SaveManager::SavePending() {
    if ((_savePending || _gemsChanged) && HasManagers()) SaveData(/*showNotification=*/false);
}

void SaveManager::LateUpdate() {
    // By now the buyer has what he paid for, and a claim is marked as claimed.
    if (std::exchange(_gemsChanged, false)) SaveData(/*showNotification=*/false);
}

bool SaveManager::HasSaveGame(int index) const {
    return Files::Exists(SlotFile(_fileName, index));
}

bool SaveManager::GetCanSave() const {
    const TimeController* clock = TimeController::Instance;
    return clock && (clock->GetSeason() != _lastSavedSeason || clock->GetWeek() != _lastSavedWeek);
}

void SaveManager::SaveData(bool showNotification) {
    if (!HasManagers()) {
        Log::Warning("SaveManager: Cannot save because required managers are missing.");
        return;
    }
    _savePending = false;
    const bool running = GameManager::Instance->IsCareerRunning();
    const Files::Unwritable failure = running ? TryWriteCareer() : Files::Unwritable::No;
    const bool saved = failure == Files::Unwritable::No;
    const bool beginsToFail = running && !std::exchange(_isFailing, !saved) && !saved;
    if (running && (showNotification || beginsToFail))
        AnnounceInToast(saved ? "save_success" : kCareerNotSaved.For(failure));
    // The gems that were spent or won in this career are kept there.
    Preferences::Save();
}

Files::Unwritable SaveManager::TryWriteCareer() {
    try {
        const pitchmoor::SaveData save = CaptureCareer();
        SerializeToFile(save, SlotFile(_fileName, kCareerSlot), _scratch);
        GameManager::Instance->GetBalance().KeepGemChange(save.Balance);
        SerializeToFile(SavePreview(save), SlotFile(_previewFileName, kCareerSlot), _scratch);
        _lastSavedSeason = save.Season;
        _lastSavedWeek = save.Week;
        return Files::Unwritable::No;
    } catch (const std::exception& error) {
        // Each save of a run of failures fails alike; the first says why.
        if (!_isFailing) Log::Error("SaveManager: Cannot save. {}", error.what());
        return CauseOf(error);
    }
}

void SaveManager::StartDelayedSave() {
    // An advance that is stopped with the whole scene still asks.
    if (!GetNode().IsActiveInHierarchy()) return;
    _savePending = true;
    StartRoutine(SaveDataWithDelay());
}

Routine SaveManager::SaveDataWithDelay() {
    co_await Seconds(kSaveDelay);
    SaveData(/*showNotification=*/false);
}

void SaveManager::SaveNextFrame() {
    _savePending = true;
    StartRoutine(SaveDataAfterFrame());
}

Routine SaveManager::SaveDataAfterFrame() {
    co_await NextFrame();
    SaveData(/*showNotification=*/false);
}

bool SaveManager::LoadGame(int index) {
    std::optional<pitchmoor::SaveData> save = HasManagers() ? ReadCareer(SlotFile(_fileName, index)) : std::nullopt;
    if (!save) return false;
    if (GameManager::Instance->GetBalance().HasRetired(save->Balance)) {
        // It was paid when it retired; only its deletion failed.
        DeleteSaveGame();
        return false;
    }
    // As at start, for a save that could not be read then.
    GameManager::Instance->GetBalance().TakeOverGemChange(save->Balance);
    _lastSavedSeason = save->Season;
    _lastSavedWeek = save->Week;
    RestoreCareer(std::move(*save));
    return true;
}

std::shared_ptr<Player> SaveManager::LoadPreview(int index) const {
    const std::string name = SlotFile(_previewFileName, index);
    try {
        if (const auto preview = DeserializeFromFile(name); preview && preview->Player) return preview->Player;
    } catch (const DataError& error) {
        Log::Warning("SaveManager: Ignoring '{}'. {}", name, error.what());
    }
    const auto save = ReadCareer(SlotFile(_fileName, index));
    return save ? save->Player : nullptr;
}

void SaveManager::HandOverGemsOfSavedCareer(Balance& wallet) {
    const std::string name = SlotFile(_fileName, kCareerSlot);
    std::optional<pitchmoor::SaveData> save;
    try {
        save = DeserializeFromFile(name);
        if (save) CheckCareer(*save);
    } catch (const DataError& error) {
        // Continue tells the player; the change waits in the file for a start that can read it.
        return Log::Warning("SaveManager: Cannot read the gems of '{}'. {}", name, error.what());
    }
    if (!save) return;
    if (!wallet.HasRetired(save->Balance)) return wallet.TakeOverGemChange(save->Balance);
    Log::Info("SaveManager: The career in '{}' has retired and is deleted.", name);
    DeleteSaveGame();
}

void SaveManager::DeleteSaveGame() {
    try {
        Files::Remove(SlotFile(_fileName, kCareerSlot));
        Files::Remove(SlotFile(_previewFileName, kCareerSlot));
    } catch (const DataError& error) {
        Log::Error("SaveManager: Cannot delete the save. {}", error.what());
    }
}

}  // namespace pitchmoor
