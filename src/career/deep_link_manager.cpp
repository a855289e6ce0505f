/*
 * Takes the link that launched or reopened the game and grants the rewards named in its query. A
 * launch link waits in a routine until the scene has started, while later links arrive by signal;
 * both end in `onDeepLinkActivated`. That remembers the link in the preferences, checks each key
 * and amount against `Rewards`, and passes what is allowed to `Grant`.
 */
#include "career/deep_link_manager.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "career/announcements.h"
#include "career/game_manager.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/io/preferences.h"
#include "engine/platform/application.h"
#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

constexpr const char* kCheckIfUsedKey = "PREVIOUS_DEEPLINK";

bool IsAbsoluteAddress(std::string_view link) {
    const std::size_t colon = link.find(':');
    // An empty link has no colon, so `front` is never reached for it. The cast matters because the
    // character tests are undefined for negative values.
    if (colon == std::string_view::npos || !std::isalpha(static_cast<unsigned char>(link.front()))) return false;
    return std::ranges::all_of(link.substr(0, colon),
                               [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; });
}

/// What lies between the question marks and the fragment.
std::string_view QueryOf(std::string_view link) {
    link = link.substr(0, link.find('#'));
    const std::size_t start = link.find_first_not_of('?', link.find('?'));
    return start == std::string_view::npos ? std::string_view() : link.substr(start);
}

void Grant(BenefitType type, int amount) {
    const std::vector<Placeholder> placeholders{Counted("AMOUNT", amount)};
    if (type == BenefitType::Gems) {
        // The link is marked as used beside the gems, in the preferences.
        if (!GameManager::Instance->GetBalance().AddToInstallationGems(amount)) return;
        AnnounceInToast("notification_freegemsgiven", placeholders);
    } else if (auto* adverts = Scene::Find<IAdFreeTime>(); adverts && type == BenefitType::Pro) {
        adverts->SetAdFreeMinutes(amount);
        AnnounceInToast("notification_freeprogiven", placeholders);
    }
}

}  // namespace

void ProcessDeepLinkManager::OnCreate() {
    // The first instance stays; a later one removes its node before it listens, so a link is not
    // handled twice.
    if (Instance) return GetNode().Destroy();
    Instance = this;
    Listen(Application::OnLinkOpened, this, &ProcessDeepLinkManager::onDeepLinkActivated);
    if (!Application::GetLaunchLink().empty()) StartRoutine(WaitForInit(Application::GetLaunchLink()));
}

void ProcessDeepLinkManager::OnStart() {
    // The whole scene has been created, so the wallet is loaded.
    _initialized = true;
}

void ProcessDeepLinkManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the instance that stays.
    if (Instance == this) Instance = nullptr;
}

// The link is taken by value because the routine outlives the call that started it, and a
// reference could dangle by the time it resumes.
Routine ProcessDeepLinkManager::WaitForInit(std::string link) {
    while (!_initialized) co_await NextFrame();
    onDeepLinkActivated(link);
}

void ProcessDeepLinkManager::onDeepLinkActivated(const std::string& link) {
    deeplinkURL = link;
    if (Preferences::GetString(kCheckIfUsedKey) == link) return;
    // A link whose rewards cannot be kept stays unused, for when it is opened again.
    if (AnnounceIfGemsCannotBeKept()) return;
    // Set before any reward, because adding gems saves the preferences: the mark is then written
    // together with the gems. Set afterwards, it would miss that write, and the link could pay
    // again after a restart.
    Preferences::SetString(kCheckIfUsedKey, link);
    if (!IsAbsoluteAddress(link)) return;

    std::set<std::string> granted;
    for (const std::string& part : Split(QueryOf(link), '&')) {
        const std::vector<std::string> pieces = Split(part, '=');
        if (pieces.size() != 2) continue;
        const std::string& key = pieces[0];
        const auto reward = Rewards.find(key);
        if (reward == Rewards.end()) {
            Log::Warning("Reward key '{}' not found in dictionary.", key);
            continue;
        }
        Log::Info("Applying reward: {} = {}", key, pieces[1]);
        // Text that is no number becomes 0, which the lower bound then refuses.
        const int amount = ParseInt(pieces[1]).value_or(0);
        // An amount above the reward's own is refused outright, not cut down to it.
        const bool allowed = amount >= 1 && amount <= reward->second.GetAmount();
        // A key is noted only once its amount is allowed, so with `k=0&k=5` the second still
        // counts, while `k=5&k=5` pays once.
        if (allowed && granted.insert(key).second) Grant(reward->second.GetBenefitType(), amount);
    }
}

}  // namespace pitchmoor
