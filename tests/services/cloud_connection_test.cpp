/*
 * Tests how remote values, readiness and analytics work together when the remote side is a local
 * file. Each launch writes that file and adds the services, after which some frames must pass
 * before the values are in force. Until then, and after a failed fetch or dependency check, the
 * built-in defaults answer. Events go to a journal that the tests read back.
 */
#include "services/cloud_connection.h"

#include <gmock/gmock.h>

#include "engine/io/preferences.h"
#include "services/disable_based_on_remote_config.h"
#include "services/game_services.h"
#include "services/local_analytics.h"
#include "services/local_remote_config.h"
#include "services/services.h"
#include "support/engine_test.h"
#include "support/recorded_events.h"

namespace pitchmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Enough frames after a launch for readiness to arrive, whether the fetch succeeds or fails.
constexpr int kFramesToReady = 5;

class CloudConnectionTest : public EngineTest {
protected:
    void Launch(std::string_view remoteValues) {
        Restart();
        Files::Replace(LocalRemoteConfig::kFileName, remoteValues);
        AddServices(Scene::Root());
    }

    // The launches that use this give at least one of these settings another value, as otherwise a
    // remote value in force could pass for a default.
    static void ExpectDefaults() {
        EXPECT_EQ(CloudConnection::GetAdIntervalSeconds(), 120);
        EXPECT_EQ(CloudConnection::GetFirstSessionAdFreeMinutes(), 6);
        EXPECT_EQ(CloudConnection::GetReturningSessionAdFreeMinutes(), 3);
        EXPECT_TRUE(CloudConnection::UseNewCreatePlayerFlow());
        EXPECT_EQ(RemoteConfig::GetFloat(RemoteConfig::kObjectiveRewardDivision), 3.5f);
        EXPECT_EQ(RemoteConfig::GetString(RemoteConfig::kStarterPackWeek), "8");
    }
};

TEST_F(CloudConnectionTest, DefaultsAnswerUntilTheRemoteValuesAreInForce) {
    int raised = 0;
    // Adds 1 only when the connection already reports ready, so a signal raised too early would
    // leave the count at 0.
    const auto listening = CloudConnection::RemoteConfigReady.Subscribe([&] { raised += CloudConnection::IsReady(); });
    // Each value tests a conversion: -5 is raised to 0, 1e30 is held at INT32_MAX, the text "9" is
    // read as 9, "lots" is no number and leaves the default 3.5, and an object asked for as text
    // comes back as compact JSON.
    Launch(R"({"forced_ad_interval_seconds": -5, "first_session_ad_free_minutes": 1e30,
               "returning_session_ad_free_minutes": "9", "newplayercreationflow": false,
               "objective_reward_division": "lots", "document": {"version": 1}})");
    ExpectDefaults();

    Step(kFramesToReady);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(CloudConnection::GetAdIntervalSeconds(), 0);
    EXPECT_EQ(CloudConnection::GetFirstSessionAdFreeMinutes(), INT32_MAX);
    EXPECT_EQ(CloudConnection::GetReturningSessionAdFreeMinutes(), 9);
    EXPECT_FALSE(CloudConnection::UseNewCreatePlayerFlow());
    EXPECT_EQ(RemoteConfig::GetFloat(RemoteConfig::kObjectiveRewardDivision), 3.5f);
    EXPECT_EQ(RemoteConfig::GetString("document"), R"({"version":1})");
}

TEST_F(CloudConnectionTest, AFailedFetchIsReadyWithTheDefaults) {
    // The closing brace is missing, so the fetch fails as a whole and even the readable interval
    // of 1 is not used.
    Launch(R"({"forced_ad_interval_seconds": 1,)");
    Step(kFramesToReady);
    EXPECT_TRUE(CloudConnection::IsReady());
    EXPECT_THAT(warnings, Contains("Remote Config fetch failed, using default values."));
    ExpectDefaults();

    // Getting ready after a failed fetch stores no assignment; the first question does.
    EXPECT_FALSE(Preferences::HasKey(CloudConnection::kLegacyMatchAIAssignmentKey));
    EXPECT_FALSE(CloudConnection::UseLegacyMatchAI());
    EXPECT_TRUE(Preferences::HasKey(CloudConnection::kLegacyMatchAIAssignmentKey));
}

TEST_F(CloudConnectionTest, AFailedDependencyCheckNeverGetsReady) {
    Launch(R"({"forced_ad_interval_seconds": 1})");
    // Set between the launch and the first frame, in time for the dependency check.
    Scene::Find<LocalRemoteConfig>()->SetDependencyStatus(DependencyStatus::UnavailableDisabled);
    RunFor(1);
    EXPECT_FALSE(CloudConnection::IsReady());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("UnavailableDisabled")));
    ExpectDefaults();
}

TEST_F(CloudConnectionTest, TheFirstMatchAIAssignmentSticks) {
    Launch(R"({"legacy_match_ai": true})");
    // This early answer is not kept, or the next launch would answer false too.
    EXPECT_FALSE(CloudConnection::UseLegacyMatchAI());
    Step(kFramesToReady);

    Launch(R"({"legacy_match_ai": false})");
    // Asked before any frame of this launch, whose remote value is false, so the true can only be
    // the assignment stored when the first launch got ready.
    EXPECT_TRUE(CloudConnection::UseLegacyMatchAI());
    Step(kFramesToReady);
    EXPECT_TRUE(CloudConnection::UseLegacyMatchAI());
}

TEST_F(CloudConnectionTest, EventsBeforeReadinessAreDroppedUnlessUngated) {
    Launch("{}");
    // Dropped, not queued: it is still absent once the connection is ready, whereas the ungated
    // event after it is recorded at once.
    CloudConnection::LogCreatePlayerFlowEvent("early", "steps");
    Analytics::LogEventUngated("purchase");
    Step(kFramesToReady);
    CloudConnection::LogCreatePlayerFlowEvent("late", "steps");

    ASSERT_THAT(RecordedEventNames(), ElementsAre("purchase", "late"));
    EXPECT_EQ(RecordedEvents().back()["parameters"], Json({{"flow", "steps"}}));
}

TEST_F(CloudConnectionTest, TheEventFileStaysBounded) {
    Launch("{}");
    // The texts alone come to 1.5 million characters, enough to make the journal move earlier
    // events to the .old file.
    for (int i = 0; i < 30; ++i) Analytics::LogEventUngated("bulky", {{"text", std::string(50'000, 'x')}});
    // A missing file counts as empty.
    EXPECT_LT(Files::Read(LocalAnalytics::kFileName).value_or("").size(), EventJournal::kMaxBytes);
    EXPECT_FALSE(RecordedEvents("analytics.jsonl.old").empty());
}

TEST_F(CloudConnectionTest, ANodeShowsOnlyWhileItsRemoteFlagIsTrue) {
    Launch(R"({"shown": true})");
    Step(kFramesToReady);
    EXPECT_TRUE(Spawn<DisableBasedOnRemoteConfig>("shown").GetNode().IsActiveSelf());
    // A flag that the remote values do not contain hides the node just as false would.
    EXPECT_FALSE(Spawn<DisableBasedOnRemoteConfig>("unknown").GetNode().IsActiveSelf());
}

TEST_F(CloudConnectionTest, AFailingListenerOfTheGameServicesIsSwallowed) {
    int raised = 0;
    const auto listening = InitializeGameServices::OnGameServicesInitialized.Subscribe([&] {
        // Counted before the throw, so the test can tell a swallowed exception from a listener
        // that was never called.
        ++raised;
        throw std::runtime_error("listener");
    });
    Launch("{}");
    Step(kFramesToReady);
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace pitchmoor
