/*
 * Checks when a rewarded advert pays its gems, what happens when none can be shown, and how
 * ad-free time is kept. Requests go through the single manager instance, the local service plays
 * the advert, and a fake placeholder stands in for the screen, so a test can close it early or
 * late.
 */
#include <gmock/gmock.h>

#include "economy/adverts/admob_ad_manager.h"
#include "economy/economy_fixture.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "services/adverts/local_adverts.h"
#include "services/local_analytics.h"
#include "world/clock_events.h"

namespace pitchmoor {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// Counts the notices that an advert has ended. The count is raised before the comparison, so the
// answer is true from the first notice on.
struct AdEndCounter : Component, IAdEndListener {
    using Component::Component;

    bool NotifyAdEnded() override { return ++count > 0; }

    int count = 0;
};

AdmobAdManager& Adverts() {
    return *AdmobAdManager::Instance;
}

using AdvertsTest = EconomyTest;

TEST_F(AdvertsTest, OnlyAnAdvertWatchedToTheEndPays) {
    Launch();
    const auto& ended = Spawn<AdEndCounter>();
    const int before = Gems();

    Adverts().ShowRewardedAd(10, GemsGoWith::Preferences);
    // Half a second remains, which the placeholder shows as 1. Closing now pays nothing, yet
    // listeners still hear that the advert ended.
    RunFor(LocalAdverts::kAdvertSeconds - 0.5f);
    EXPECT_EQ(advert->secondsLeft, 1);
    advert->Close();
    RunFor(2);
    EXPECT_EQ(Gems(), before);
    EXPECT_EQ(ended.count, 1);
    EXPECT_FALSE(Adverts().GetAdFreeUntil());

    Adverts().SetAdFreeMinutes(30);
    Adverts().ShowRewardedAd(10, GemsGoWith::Preferences);
    // Asked for while the first advert is running, so it is ignored: the balance rises by 10 and
    // one more end is counted.
    Adverts().ShowRewardedAd(999, GemsGoWith::Preferences);
    RunFor(LocalAdverts::kAdvertSeconds + 2);
    advert->Close();
    Settle();
    EXPECT_EQ(Gems(), before + 10);
    EXPECT_EQ(ended.count, 2);
    // The finished advert replaces the 30 minutes set above with three at most.
    EXPECT_LE(Adverts().GetAdFreeUntil().value(), Clock::LocalNow() + 3min);
    EXPECT_THAT(Files::Read(LocalAnalytics::kFileName).value(),
                testing::AllOf(HasSubstr("ad_impression"), HasSubstr("ad_reward_earned")));
}

TEST_F(AdvertsTest, ARewardIsDroppedWhenNoAdvertCanBeShown) {
    const auto reward = [] { ADD_FAILURE() << "Nothing was watched."; };
    auto& service = Spawn<LocalAdverts>();
    Spawn<AdmobAdManager>(AdmobAdManager::Settings{._initializeOnAwake = false, ._loadAdsOnInitialize = false});
    // The first request leaves no advert ready, the second does. Neither reward may be kept and
    // paid later.
    for (const bool readyAfterwards : {false, true}) {
        Adverts().ShowRewardedAd(reward);
        Settle();
        EXPECT_EQ(Adverts().IsRewardedReady(), readyAfterwards);
    }

    // An advert is ready now, but no placeholder exists to show it, so an error is logged. The
    // completion raised afterwards must find no reward waiting.
    Adverts().ShowRewardedAd(reward);
    Settle();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("could not be shown")));
    service.OnCompleted.Raise();
}

TEST_F(AdvertsTest, TheFirstManagerStaysAndKeepsTheAdFreeTimeUntilTheSeasonEnds) {
    const auto spawnManager = [this] {
        return &Spawn<AdmobAdManager>(AdmobAdManager::Settings{._initializeOnAwake = false});
    };
    spawnManager()->SetAdFreeMinutes(30);
    const LocalTime until = Clock::LocalNow() + 30min;

    // The ad-free time has to come from the saved preferences, since the manager that set it is
    // gone.
    Restart();
    const AdmobAdManager* first = spawnManager();
    spawnManager();
    Step();
    ASSERT_EQ(AdmobAdManager::Instance, first);
    EXPECT_EQ(Adverts().GetAdFreeUntil(), until);

    ClockEvents::OnSeasonEnded.Raise(false);
    EXPECT_FALSE(Preferences::HasKey(AdFreeTime::kUntilKey));
}

}  // namespace
}  // namespace pitchmoor
