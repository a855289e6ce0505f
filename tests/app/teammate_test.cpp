/*
 * Plays staged moments through the running game and checks how a team-mate moves, receives,
 * passes, shoots and loses the ball, for the newer AI, the older one or both. SetUp writes the
 * choice of generation to the remote config and then starts a career. Stage sets up a moment,
 * strips it down to two figures and a ball, and leaves a test to press keys, let time run and read
 * the ball and the figures. The static helpers look the figures up again on each call, so a moment
 * must be set up before they are used.
 */
#include <algorithm>
#include <fstream>

#include "app/game_test.h"
#include "driver/bot.h"
#include "driver/moment_trial.h"
#include "engine/canvas/virtual_joystick.h"
#include "engine/core/scene.h"
#include "match/ai/legacy/legacy_opponent_behaviour.h"
#include "match/ai/legacy/legacy_teammate_behaviour.h"
#include "match/ai/legacy/player_controller.h"
#include "match/ai/teammate_behaviour.h"
#include "match/pitch/ball.h"
#include "match/pitch/dribbling_mode_toggle.h"
#include "match/pitch/ingame_events.h"
#include "match/pitch/new_player_controller.h"

namespace pitchmoor {
namespace {

/// The parameter says whether the older generation plays.
class TeammateTest : public GameTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // With the parameter true this writes {"legacy_match_ai": true}; the doubled braces are
        // fmt's escape for single ones. The stream is a temporary that closes at the end of the
        // statement, so the file is complete on disk before StartCareer runs.
        std::ofstream(options.dataFolder + "/remote_config.json")
            << fmt::format(R"({{"legacy_match_ai": {}}})", GetParam());
        StartCareer();
    }

    /// The user and one team-mate, with no keeper and the defenders standing idle out of the way.
    void Stage(Vec2 user, Vec2 teammate, Vec2 ball) {
        const MomentTrial trial;
        trial.Prepare();
        trial.SetUpMoment(0);
        // Disabling stops their play and the move takes them out of the passing lanes. A test that
        // wants a tackle has to place and enable them again itself.
        for (OpponentBehaviour* opponent : Scene::FindAll<OpponentBehaviour>()) {
            opponent->SetEnabled(false);
            opponent->GetNode().SetPosition({-8, 9});
        }
        for (Node* keeper : PitchFigure::FindActive(Role::Goalkeeper)) keeper->SetActive(false);
        User().SetPosition(user);
        Figure().SetPosition(teammate);
        // The figure faces along its up vector, so this turns him to the ball: from {2, 0} to a
        // ball at {2, 0.7} that is {0, 0.7}, straight up the pitch. The two positions must differ,
        // or there is no direction to face.
        Figure().SetUp(ball - teammate);
        // So that he does not take the user's jump for a run.
        Teammate().SetEnabled(false);
        Teammate().SetEnabled(true);
        Ball::Instance->PlaceAt(ball);
    }

    static Node& User() { return NewPlayerController::Instance->GetNode(); }
    // Takes the first active team-mate. A moment with at least one must be set up, because front()
    // of an empty list is undefined.
    static Node& Figure() { return *PitchFigure::FindActive(Role::Teammate).front(); }
    // Returns the behaviour of the generation under test through the common base, so that one test
    // body serves both.
    static TeammateBase& Teammate() {
        if (GetParam()) return *Figure().Get<LegacyTeammateBehaviour>();
        return *Figure().Get<TeammateBehaviour>();
    }
    // True for a ball faster than 3 whose course is within about 26 degrees of the line to the
    // target (cosine above 0.9). For a target straight ahead, a velocity of {2, 8} gives 0.97 and
    // passes, {5, 5} gives 0.71 and fails. The speed is tested first, so a ball at rest is never
    // normalized. The line starts at the ball's present place, so ask soon after the kick.
    static bool IsBallGoingTo(Vec2 target) {
        const Vec2 velocity = Ball::Instance->GetVelocity();
        return Length(velocity) > 3 &&
               Dot(Normalized(velocity), Normalized(target - Ball::Instance->GetPosition())) > 0.9f;
    }
};

// Bool() yields false and true, so each test of this suite runs twice, with the suffix Newer or
// Older.
INSTANTIATE_TEST_SUITE_P(, TeammateTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Older" : "Newer"; });

TEST_P(TeammateTest, OnlyTheInstallationsGenerationRuns) {
    const MomentTrial trial;
    trial.Prepare();
    trial.SetUpMoment(0);
    // The newer behaviours are on the figures in both runs and are only disabled when the older
    // ones play. The older ones are found only when the flag asks for them.
    EXPECT_EQ(Scene::Find<TeammateBehaviour>()->IsEnabled(), !GetParam());
    EXPECT_EQ(Scene::Find<OpponentBehaviour>()->IsEnabled(), !GetParam());
    EXPECT_EQ(Scene::FindAll<LegacyTeammateBehaviour>().size(), GetParam() ? 1 : 0);
    EXPECT_EQ(Scene::FindAll<LegacyOpponentBehaviour>().size(), GetParam() ? 2 : 0);
    EXPECT_EQ(Defence::Instance->GetDefenders().size(), 2);
}

TEST_P(TeammateTest, AnOlderDefenderPlaysWithTheSettingsOfTheNewerOnHisFigure) {
    const MomentTrial trial;
    trial.Prepare();
    trial.SetUpMoment(0);
    const auto older = Scene::FindAll<LegacyOpponentBehaviour>(Inactive::Include);
    // Under the newer generation the loop below has nothing to check; this line makes sure that
    // the list is empty in that run only.
    EXPECT_EQ(older.empty(), !GetParam());
    for (const LegacyOpponentBehaviour* twin : older) {
        const auto sameFigure = twin->GetNode().GetAllInChildren<OpponentBehaviour>(Inactive::Include);
        // The lookup by the newer type can return the older behaviour too, so the cast filters
        // that one out.
        const auto newer = std::ranges::find_if(sameFigure, [](const OpponentBehaviour* one) {
            return !dynamic_cast<const LegacyOpponentBehaviour*>(one);
        });
        ASSERT_NE(newer, sameFigure.end());
        EXPECT_EQ(twin->GetSettings(), (*newer)->GetSettings());
        // Two untouched default settings would also be equal, so they must differ from the
        // defaults as well.
        EXPECT_NE(twin->GetSettings(), OpponentSettings{});
    }
}

TEST_P(TeammateTest, AnOlderTeammateControlsTheBallWithTheCollidersOfTheNewer) {
    const MomentTrial trial;
    trial.Prepare();
    trial.SetUpMoment(0);
    const TeammateBehaviour& newer = *Figure().Get<TeammateBehaviour>();
    // Without this check two null influences would compare equal below and prove nothing.
    ASSERT_NE(newer.GetDribbleInfluence(), nullptr);
    // Compares addresses: the older behaviour has to use the very same collider, not a copy. A
    // second set of colliders on the figure would also push the count below past three.
    EXPECT_EQ(&Teammate().GetTurningCheck(), &newer.GetTurningCheck());
    EXPECT_EQ(Teammate().GetDribbleInfluence(), newer.GetDribbleInfluence());
    EXPECT_EQ(Figure().GetAllInChildren<Collider>(Inactive::Include).size(), 3);
}

TEST_P(TeammateTest, HeTakesAPassAndScoresForAnAssist) {
    int assists = 0;
    const Subscription counting = IngameEvents::OnAssistGiven.Subscribe([&](HighlightOutcome) { ++assists; });
    Stage({0, -3}, {1, 4}, {0, -1.8f});
    User().SetUp({0, 1});
    game->Key("Space");
    ASSERT_TRUE(game->WaitUntil([] { return Teammate().HasBall(); }, 1));
    game->Key("W");
    game->Wait(2);
    EXPECT_EQ(assists, 1);
}

TEST_P(TeammateTest, HePlaysARequestedPassOrShotFirstTime) {
    for (const auto& [key, target] : {std::pair{"Space", Vec2(-6, -2)}, std::pair{"W", Pitch::kGoal}}) {
        Stage({-6, -2}, {2, -2}, {7, -12});
        game->Key(key);
        Ball::Instance->PlaceAt(Figure().GetPosition() + Vec2(-0.5f, 0.4f));
        game->Wait(0.1);
        EXPECT_TRUE(IsBallGoingTo(target)) << key;
        EXPECT_FALSE(NewPlayerController::HasActivePassRequest() || NewPlayerController::HasActiveShotRequest());
    }
}

// The ball is 0.6 in front of him and a shot is requested, yet its state alone must keep him off;
// Stage has switched the keeper's figure off.
TEST_P(TeammateTest, HeLeavesTheKeepersBallAlone) {
    Stage({-6, -2}, {0, 7}, {0, 7.6f});
    Ball::Instance->SetState(Ball::State::HeldByKeeper);
    game->Key("W");
    EXPECT_FALSE(game->WaitUntil([] { return Teammate().HasBall(); }, 0.5));
    EXPECT_EQ(Ball::Instance->GetPosition(), Vec2(0, 7.6f));
}

TEST_P(TeammateTest, ATackleTakesTheBallOffHimAndAShorterStunDoesNotEndALongerOne) {
    Stage({-6, -2}, {2, 0}, {2, 0.7f});
    ASSERT_TRUE(game->WaitUntil([] { return Teammate().HasBall(); }, 0.1));
    for (OpponentBehaviour* opponent : Scene::FindAll<OpponentBehaviour>()) {
        // Each defender is placed beside the ball before he is enabled, so that he acts from there
        // at once.
        opponent->GetNode().SetPosition(Ball::Instance->GetPosition() + Vec2(0.2f, 0.4f));
        opponent->SetEnabled(true);
    }
    game->Wait(0.2);
    EXPECT_FALSE(Teammate().HasBall());
    EXPECT_GT(Distance(Ball::Instance->GetPosition(), Figure().GetPosition()), 1.5f);

    const Vec2 place = Figure().GetPosition();
    Teammate().ApplyTackleStun(1);
    // If the second stun replaced the first, he would be free after 0.2 seconds and gone from his
    // place by 0.9. At 1.1 seconds the longer one must be over.
    Teammate().ApplyTackleStun(0.2f);
    game->Wait(0.9);
    EXPECT_EQ(Figure().GetPosition(), place);
    game->Wait(0.2);
    EXPECT_FALSE(Teammate().IsStunned());
}

TEST_P(TeammateTest, ABallKnockedFromHisFeetIsNotSwungRoundOnALongArm) {
    if (GetParam()) GTEST_SKIP() << "the older team-mate kicks the ball along instead of carrying it";
    Stage({-6, -2}, {2, 0}, {2, 0.7f});
    ASSERT_TRUE(game->WaitUntil([] { return Ball::Instance->IsAttachedTo(&Figure()); }, 0.1));
    // This is about 2.55 from the carrier, well past the limit of 1.5 checked below.
    Ball::Instance->GetNode().localPosition = {-2.5f, -0.5f};  // where pushes by other bodies once left it
    game->Wait(0.02);
    const Node* carrier = Ball::Instance->GetCarrier();
    // Either outcome will do: the ball is released, or it is brought back within reach.
    EXPECT_TRUE(!carrier || Distance(carrier->GetPosition(), Ball::Instance->GetPosition()) < 1.5f);
}

using OlderGenerationTest = TeammateTest;
// The alias gives these tests a suite name of their own, so they are instantiated with the older
// generation only.
INSTANTIATE_TEST_SUITE_P(, OlderGenerationTest, testing::Values(true));

TEST_P(OlderGenerationTest, HeSeesTheDefendersAfterAPenaltyAndComesBackFromOffside) {
    const MomentTrial penalty{.penalties = true};
    penalty.Prepare();
    penalty.SetUpMoment(0);
    // An ordinary moment follows the penalty in the same scene, so anything the penalty left
    // switched off would show in the offside check.
    MomentTrial().SetUpMoment(0);
    Figure().SetPosition({6, 8.4f});
    EXPECT_TRUE(Figure().Get<LegacyTeammateBehaviour>()->CheckIfOffside());
    game->Wait(0.2);
    EXPECT_LT(Figure().GetPosition().y, 7.5f);
}

TEST_P(OlderGenerationTest, TheOlderControllerKicksOnlyABallAtItsFeetAndCountsTouches) {
    Stage({-6, -10}, {5, 0}, {0, -6});
    Node& figure = User().GetParent()->AddChild();
    figure.Add<PitchFigure>(Role::User, 9);
    auto& controller = figure.Add<PlayerController>(*Scene::Find<VirtualJoystick>());
    controller.SetMaxTouches(3);
    // The ball at {0, -6} is out of the new figure's reach, so the pass must leave it exactly at
    // rest.
    controller.OnPass();
    EXPECT_EQ(Ball::Instance->GetVelocity(), Vec2(0));

    Ball::Instance->PlaceAt({0, 1.1f});
    controller.OnPass();
    EXPECT_TRUE(IsBallGoingTo(Figure().GetPosition()));
    // No game time passes after the pass, so the ball is still within reach and the shot overrides
    // its course. With a limit of 3, the refused pass, the pass and the shot must leave the count
    // at 1.
    controller.OnShoot();
    EXPECT_TRUE(IsBallGoingTo(Pitch::kGoal));
    EXPECT_EQ(controller.GetTouches(), 1);
}

TEST_P(OlderGenerationTest, HeDoesNotStandRootedWhileTheUserHoversByALooseBall) {
    // The ball lies loose before the user, too near him for the team-mate to go for it.
    Stage({0, -3}, {1.2f, -1}, {0, -1.5f});
    DribblingModeToggle::SetCurrentMode(DribblingMode::Advanced);
    User().SetUp({0, 1});
    const Vec2 place = Figure().GetPosition();
    game->Wait(0.5);
    // Any direction counts; he only has to have left his place.
    EXPECT_GT(Distance(Figure().GetPosition(), place), 0.5f);
}

using LongTeammateTest = TeammateTest;
// A separate suite name lets a test filter pick or leave out this long run.
INSTANTIATE_TEST_SUITE_P(, LongTeammateTest, testing::Values(true));

TEST_P(LongTeammateTest, TheBotPlaysASeasonAndScoresAndAssistsAgainstTheOlderGeneration) {
    Bot bot(*game, /*playsMatches=*/true);
    EXPECT_GT(bot.PlaySeasons(1).moments.goal, 0);
    game->Wait(60);  // The season's newspapers would cover the pitch.
    bot.PlayUntil([&] { return game->CanTap("advance"); });
    const MomentTrial::Result result = MomentTrial{.count = 400, .attributes = 70}.Run(*game);
    EXPECT_GT(result.moments.assist, 0);
    EXPECT_EQ(result.throughTheFrame, 0);
}

}  // namespace
}  // namespace pitchmoor
