/*
 * Runs the attribution services with a local client that records events in a file, then judges
 * them by reading that file back. A launch restarts the engine with the given settings and adds
 * the services; events tracked straight after it are held until the following steps complete the
 * start. The file outlives a relaunch, so a test can compare what several launches have recorded.
 */
#include <gmock/gmock.h>

#include "services/attribution/attribution_manager.h"
#include "services/attribution/local_attribution.h"
#include "services/services.h"
#include "support/engine_test.h"
#include "support/recorded_events.h"

namespace pitchmoor {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

class AttributionTest : public EngineTest {
protected:
    void Launch(std::string_view settings = "{}") {
        Restart();
        // The settings have to be in place before the services are added, which start up with
        // them.
        Files::Replace("services.json", settings);
        AddServices(Scene::Root());
    }

    static std::vector<std::string> Names() { return RecordedEventNames(LocalAttribution::kFileName); }
    // Needs at least one recorded event, since the last one is taken without a check.
    static Json LastProperties() { return RecordedEvents(LocalAttribution::kFileName).back()["parameters"]; }
};

TEST_F(AttributionTest, InstallComesOnceAndEarlyEventsWaitForTheLaunch) {
    Launch();
    AttributionManager::TrackPlayerCreated(3, 40);
    // Spending 0 gems records nothing: gems_spent appears once in the list below, from the call
    // with 20.
    AttributionManager::TrackGemsSpent(0, 50);
    AttributionManager::TrackGemsSpent(20, 30);
    Step(2);
    EXPECT_EQ(LastProperties(), Json::parse(R"({"currency": "GEM", "value": 20, "remaining_balance": 30})"));
    Launch();
    Step(2);

    // The list covers both launches: the second adds launch_app but no further install_app. The
    // events tracked before the first steps come after launch_app, in the order of their calls.
    EXPECT_THAT(Names(), ElementsAre("install_app", "launch_app", "player_created", "gems_spent", "launch_app"));
    const auto events = RecordedEvents(LocalAttribution::kFileName);
    EXPECT_THAT(events[0]["id"].get<std::string>(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(events[0]["id"], events[1]["id"]);
}

TEST_F(AttributionTest, AFailedStartLosesItsQueueAndTheNextEventTriesAgain) {
    Launch(R"({"attribution": {"initializeOnAwake": false}})");
    // Put in place after the launch, which does not start the client with these settings. The
    // first tracked event does, and then every operation on the event file fails.
    Files::InjectFaults([](Files::Operation, std::string_view name) { return name == LocalAttribution::kFileName; });
    AttributionManager::TrackSeasonCompleted(1);
    Step(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("failed with code 1")));

    Files::InjectFaults({});
    AttributionManager::TrackMatchSimmed(1, 0, "Cup", false);
    Step(2);
    // The season event is gone for good, while install_app is still recorded because the failed
    // start never got to write it.
    EXPECT_THAT(Names(), ElementsAre("install_app", "launch_app", "match_simmed"));
}

TEST_F(AttributionTest, AdvertEventsDifferInAbsentTextsAndTheTestCode) {
    // The spaces around the test code are deliberate: it is recorded trimmed.
    Launch(R"({"attribution": {"enableTestEvents": true, "testEventCode": " ABCD12345 "}})");
    Step(2);
    AttributionManager::TrackRewardedAd(std::nullopt, 0.5, {.network = "net"});
    EXPECT_EQ(LastProperties(), Json::parse(R"({"ad_platform": "local", "ad_source": "net", "ad_format": "rewarded",
        "ad_unit_name": "", "creative_id": "", "revenue_precision": "", "currency": "USD", "value": 0.5,
        "reward_type": "custom", "test_event_code": "ABCD12345"})"));

    // With the same absent texts, this event leaves their keys out, where the rewarded one writes
    // empty strings. It also carries no test code, although test events are enabled.
    AttributionManager::TrackAdRevenue("rewarded", 0.5, {.network = "net"});
    EXPECT_EQ(LastProperties(), Json::parse(R"({"ad_platform": "local", "ad_source": "net", "ad_format": "rewarded",
        "currency": "USD", "value": 0.5})"));
}

TEST_F(AttributionTest, WithoutAManagerOrCredentialsEventsAreLostWithAWarning) {
    // No manager exists yet to hold this event, so it is lost with a warning of its own and does
    // not turn up after the launch.
    AttributionManager::TrackSeasonCompleted(1);
    // An id made only of spaces counts as missing.
    Launch(R"({"attribution": {"android": {"appId": " "}}})");
    AttributionManager::TrackSeasonCompleted(2);
    Step(2);
    EXPECT_THAT(Names(), ElementsAre());
    EXPECT_THAT(warnings,
                ElementsAre(HasSubstr("no tracking manager"), HasSubstr("incomplete"), HasSubstr("incomplete")));
}

TEST_F(AttributionTest, ATokenIsNeverShownEvenFromBrokenSettings) {
    // The settings are, in turn, valid with verbose logging, of the wrong type for android, and
    // cut off in the middle of a text. The last two each cause one warning about services.json,
    // and all three still lead to a started manager.
    for (const char* settings : {R"({"attribution": {"logLevel": "Verbose", "android": {"accessToken": "s3cret"}}})",
                                 R"({"attribution": {"android": "s3cret"}})", R"({"accessToken": "s3cret)"}) {
        Launch(settings);
        Step(2);
        EXPECT_TRUE(AttributionManager::Instance->IsInitialized());
    }
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("services.json"), HasSubstr("services.json")));
    for (const auto& lines : {infos, warnings, {*Files::Read(LocalAttribution::kFileName)}}) {
        EXPECT_THAT(lines, Each(testing::Not(HasSubstr("s3cret"))));
    }
}

TEST_F(AttributionTest, ASecondManagerRemovesItself) {
    Launch();
    const AttributionManager* first = AttributionManager::Instance;
    Spawn<AttributionManager>(*Scene::Find<IAttributionClient>(), AttributionSettings());
    Step();
    // Inactive managers are counted too, so the second one must be gone and not merely switched
    // off.
    EXPECT_THAT(Scene::FindAll<AttributionManager>(Inactive::Include), ElementsAre(first));
    EXPECT_EQ(AttributionManager::Instance, first);
}

}  // namespace
}  // namespace pitchmoor
