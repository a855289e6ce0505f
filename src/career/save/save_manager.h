#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/singleton.h"
#include "engine/io/files.h"

namespace pitchmoor {

class Balance;
class Player;

/// Writes the running career to its save and preview files, and restores it from them. It saves by itself at the end
/// of a frame in which gems changed, since a change of gems that goes with the career is kept only with its save, and
/// at once when the game goes to the background or quits with a save still to come.
class SaveManager : public Component, public Singleton<SaveManager> {
public:
    using Component::Component;

    const std::string& GetFileName() const { return _fileName; }
    const std::string& GetPreviewFileName() const { return _previewFileName; }
    bool HasSaveGame(int index) const;
    /// The clock has moved to another week since the last save or load.
    bool GetCanSave() const;

    // Saving, always to slot 0. Nothing is written unless a career is running.
    /// The first of a run of failures is announced even without `showNotification`, and so is the first of the
    /// preferences, which are also saved on their own, unless the career's has just said as much.
    void SaveData(bool showNotification);
    /// Saves half a second from now, without a notification.
    void StartDelayedSave();
    void SaveNextFrame();

    // Loading. A file that is damaged or from a newer version is reported to the player and changes nothing.
    /// False when no career was loaded.
    bool LoadGame(int index);
    /// The saved player, who takes no part in the clock; null when the slot is empty or unreadable.
    std::shared_ptr<Player> LoadPreview(int index) const;

    void DeleteSaveGame();
    /// At start: the saved career hands `wallet` the change of gems that the preferences could not take after its save,
    /// and the save of a career that retired and was paid, though it could not be deleted then, is deleted now.
    void HandOverGemsOfSavedCareer(Balance& wallet);

private:
    void OnCreate() override;
    void LateUpdate() override;

    /// `No` when it was written, else why not.
    Files::Unwritable TryWriteCareer();
    void SavePending();
    Routine SaveDataWithDelay();
    Routine SaveDataAfterFrame();

    std::string _fileName = "career";
    std::string _previewFileName = "preview";
    std::string _scratch;
    int _lastSavedSeason = 0;
    int _lastSavedWeek = 0;
    bool _gemsChanged = false;
    bool _isFailing = false;
    /// A delayed or next-frame save is on its way.
    bool _savePending = false;
};

}  // namespace pitchmoor
