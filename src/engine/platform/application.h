#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/core/singleton.h"

namespace pitchmoor {

struct EngineOptions;

/// The running program as the device sees it.
class Application : public Singleton<Application> {
public:
    /// A link was opened while the game was running.
    static inline Signal<const std::string&> OnLinkOpened;
    /// True on going to the background, false on coming back.
    static inline Signal<bool> OnPause;
    /// The engine is about to end; the scene is still whole.
    static inline Signal<> OnQuit;

    explicit Application(const EngineOptions& options);

    static std::string GetVersion();
    static std::string GetPlatformName();
    /// The device's locale as a language tag, such as "en-US".
    static std::string GetLocale();
    /// The locale's two-letter region; empty when it has none.
    static std::string GetRegion();

    /// The link that started the game; empty when there was none.
    static const std::string& GetLaunchLink() { return Instance->_launchLink; }
    /// Shows a web, mail or store link outside the game. Any other kind is refused.
    static void OpenUrl(const std::string& url);

    /// How often the window draws. The simulation's step does not depend on it.
    static int GetTargetFrameRate() { return Instance->_targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { Instance->_targetFrameRate = framesPerSecond; }

    /// Hands memory that the game has freed back to the system, after a large piece of work such as a season's end.
    static void ReleaseFreeMemory();

    /// For the window and the driver. Pausing tells the listeners and then saves the preferences.
    static void SetPaused(bool paused);
    static bool IsPaused() { return Instance->_paused; }

private:
    std::string _locale;
    std::string _launchLink;
    std::function<void(const std::string&)> _openUrl;
    int _targetFrameRate = 60;
    bool _paused = false;
};

// What `main` puts into `EngineOptions` on a real device.

/// Such as "en_US", which is also the answer when the device names none.
std::string DetectDeviceLocale();
std::string DefaultDataFolder();
void OpenInBrowser(const std::string& url);

}  // namespace pitchmoor
