/*
 * Runs a countdown on a placeholder screen where a rewarded advert would play, and raises the
 * matching signals. Load sets the flag that Show checks, and the Play coroutine uses it up, so
 * each showing needs a new Load.
 */
#include "services/adverts/local_adverts.h"

#include <memory>

#include "engine/core/scene.h"
#include "services/adverts/advert_placeholder.h"

namespace pitchmoor {

void LocalAdverts::Build(int managerIdIndex, Completion completion) {
    AdConfiguration configuration{.manager = this};
    if (managerIdIndex != 0) configuration = {.error = "There is no such manager id."};
    AnswerLater([configuration, completion] { completion(&configuration); });
}

void LocalAdverts::Load() {
    AnswerLater([this] { _loaded = true; });
}

void LocalAdverts::Show(const std::string& placement) {
    auto* placeholder = Scene::Find<IAdvertPlaceholder>(Inactive::Include);
    if (!IsReady()) {
        AnswerLater([this] { OnFailedToShow.Raise("No advert is loaded."); });
    } else if (!placeholder) {
        AnswerLater([this] { OnFailedToShow.Raise("There is no screen to show the advert on."); });
    } else {
        StartRoutine(Play(*placeholder, placement));
    }
}

Routine LocalAdverts::Play(IAdvertPlaceholder& placeholder, std::string placement) {
    _loaded = false;
    _showing = true;
    // Shared by this routine and the callback, so the flag outlives whichever of the two ends
    // first.
    const auto closed = std::make_shared<bool>(false);
    placeholder.ShowAdvert(kAdvertSeconds, [closed] { *closed = true; });

    co_await NextFrame();
    OnImpression.Raise({.source = {.network = GetPlatformName(),
                                   .adUnitId = placement,
                                   .creativeId = "placeholder",
                                   .revenuePrecision = "Exact"}});

    for (int secondsLeft = kAdvertSeconds; secondsLeft > 0;) {
        // Closing cuts the wait short and forfeits the reward: closed during the third second, the
        // countdown stops at 3 and OnCompleted is not raised.
        for (const Wait second = RealSeconds(1); !second.IsOver() && !*closed;) co_await NextFrame();
        if (*closed) break;
        placeholder.SetSecondsLeft(--secondsLeft);
        if (secondsLeft == 0) OnCompleted.Raise();
    }
    while (!*closed) co_await NextFrame();
    // Cleared before the signal, so a handler of OnClosed that asks IsReady already sees an advert
    // loaded during the showing.
    _showing = false;
    OnClosed.Raise();
}

}  // namespace pitchmoor
