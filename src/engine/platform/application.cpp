/*
 * Answers questions about the device and its locale, opens links and passes pausing on to
 * listeners. The static methods that read Instance need an Application built from EngineOptions
 * first. The free functions at the end do without one, so they can fill those options beforehand.
 */
#include "engine/platform/application.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <SDL.h>
#include <unicode/locid.h>

#include "engine/engine.h"
#include "engine/io/preferences.h"
#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

constexpr std::array kOpenableSchemes = {"https://", "http://", "mailto:", "market://", "itms-apps://"};

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable reads like an empty one.
    return value ? value : "";
}

}  // namespace

Application::Application(const EngineOptions& options)
    : _locale(options.locale), _launchLink(options.launchLink), _openUrl(options.openUrl) {}

std::string Application::GetVersion() {
    return PITCHMOOR_VERSION;
}

std::string Application::GetPlatformName() {
    return SDL_GetPlatform();
}

std::string Application::GetLocale() {
    return ReplaceAll(Instance->_locale, "_", "-");
}

std::string Application::GetRegion() {
    return icu::Locale(Instance->_locale.c_str()).getCountry();
}

void Application::OpenUrl(const std::string& url) {
    if (std::ranges::none_of(kOpenableSchemes, [&](const char* scheme) { return StartsWithIgnoreCase(url, scheme); })) {
        Log::Warning("Application: '{}' is not a link that can be opened.", url);
    } else if (Instance->_openUrl) {
        Instance->_openUrl(url);
    } else {
        Log::Info("Application: Asked to open {}", url);
    }
}

void Application::ReleaseFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void Application::SetPaused(bool paused) {
    // Listeners hear of changes only, and IsPaused already gives the new state when they run.
    if (std::exchange(Instance->_paused, paused) == paused) return;
    OnPause.Raise(paused);
    // Saved last, so that preferences written by a listener are included.
    if (paused) Preferences::Save();
}

std::string DetectDeviceLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view value = Environment(variable);
        // Drops encoding and variant: "de_DE.UTF-8" becomes "de_DE".
        const std::string_view locale = value.substr(0, value.find_first_of(".@"));
        // "C" in an earlier variable ends the search even if a later one names a language, and the
        // engine's default is returned; an empty one is passed over.
        if (locale == "C" || locale == "POSIX") break;
        if (!locale.empty()) return std::string(locale);
    }
    return EngineOptions().locale;
}

std::string DefaultDataFolder() {
    if (const auto data = Environment("XDG_DATA_HOME"); !data.empty()) return fmt::format("{}/pitchmoor", data);
    if (const auto home = Environment("HOME"); !home.empty()) return fmt::format("{}/.local/share/pitchmoor", home);
    return "pitchmoor-data";
}

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Application: Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace pitchmoor
