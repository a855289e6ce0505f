/*
 * Puts single moments of a match on the pitch, places or launches the ball and the figures by
 * hand, lets game time run, and checks which outcome is reported or where things come to rest. The
 * fixture listens to the events for goals, assists, saves and lost possession and gathers what
 * they report in one list. A test therefore calls Begin first, which empties that list, then
 * arranges the pitch, and only then waits for an outcome. A wait that ends without one is a result
 * too: the moment is still going on. Ball, user and career are reached through global instances,
 * and the random generator and the dribbling mode are shared in the same way.
 */
#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "app/game_test.h"
#include "career/game_manager.h"
#include "driver/moment_trial.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "match/ai/goalkeeper_tuning.h"
#include "match/ai/opponent_behaviour.h"
#include "match/ai/teammate_base.h"
#include "match/pitch/ball.h"
#include "match/pitch/highlight_generator.h"
#include "match/pitch/moment_squad.h"
#include "match/pitch/new_player_controller.h"
#include "match/pitch/pitch_figure.h"
#include "match/pitch/pitch_plan.h"
#include "world/club.h"

namespace pitchmoor {
namespace {

using namespace Pitch;
using enum IngameSituation;
using Outcome = HighlightOutcome;

// Derived fixtures that want another window must set windowSize before they call this SetUp, since
// the career is started there.
class MomentTest : public GameTest {
protected:
    void SetUp() override {
        StartCareer();
        MomentTrial{.attributes = 70}.Prepare();
        // All four events feed the same list, so its order is the order in which they fired. The
        // handles stay in _subscriptions as long as the fixture lives.
        for (auto* event : {&IngameEvents::OnGoalScored, &IngameEvents::OnAssistGiven, &IngameEvents::OnGoalkeeperSave,
                            &IngameEvents::OnPossessionLost})
            _subscriptions.push_back(event->Subscribe([this](Outcome outcome) { outcomes.push_back(outcome); }));
    }

    // May be called several times in one test. The list is cleared last, so that nothing reported
    // while the previous moment is put away or the new one is built counts for the new one.
    void Begin(IngameSituation situation, int teammates = 0, int opponents = 0) {
        HighlightGenerator& generator = *Scene::Find<HighlightGenerator>();
        // Switching the node off and on takes the generator through its deactivation and
        // activation before it builds the next moment.
        generator.GetNode().SetActive(false);
        generator.GetNode().SetActive(true);
        generator.GenerateHighlight(false, teammates, opponents, OwnClub(), OwnClub(), situation);
        outcomes.clear();
    }

    // Gives the first outcome since Begin, not the latest, and gives it at once if it is already
    // there. With Save and then None in the list it returns Save; nullopt means that the time ran
    // out with nothing reported.
    std::optional<Outcome> AwaitOutcome(double seconds = 3) {
        if (!game->WaitUntil([this] { return !outcomes.empty(); }, seconds)) return std::nullopt;
        return outcomes.front();
    }

    // The velocity must come after the placing: PlaceAt alone is used further down to stop a
    // kicked ball dead.
    static void Launch(Vec2 from, Vec2 velocity) {
        TheBall().PlaceAt(from);
        TheBall().SetVelocity(velocity);
    }

    static const Club& OwnClub() { return *GameManager::Instance->GetPlayingTeam(false); }
    static Ball& TheBall() { return *Ball::Instance; }
    static NewPlayerController& User() { return *NewPlayerController::Instance; }
    // Ask only for a role that Begin has put on the pitch: at(0) fails when no such figure is
    // active.
    static Node& Figure(Role role) { return *PitchFigure::FindActive(role).at(0); }

    // One moment can report more than one outcome, so a test that must rule out a second one
    // compares or counts the whole list.
    std::vector<Outcome> outcomes;

private:
    std::vector<Subscription> _subscriptions;
};

TEST_F(MomentTest, TheFirstMomentIsTheUserAloneAndWaitsForItsTutorial) {
    Preferences::SetInt("TUT_Match", 0);
    // A penalty with a team-mate and two opponents is asked for, but while the tutorial is unseen
    // the ball lies at the open-play start and no opponent appears.
    Begin(Penalty, 1, 2);
    game->Key("W");
    game->Wait(1);
    // Time stands still, so neither the key press nor the second of waiting has moved the ball.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(TheBall().GetPosition(), kBallStart);
    EXPECT_TRUE(PitchFigure::FindActive(Role::Opponent).empty());

    game->Tap("tutorial_continue");
    EXPECT_EQ(Time::Scale(), 1);
    Begin(OpenPlayLeft, 1, 2);
    EXPECT_NEAR(TheBall().GetPosition().x, -7, 1);
    // The ball's x may vary by up to 1 around -7, so the user is compared with where the ball
    // really lies: he must stand straight below it.
    EXPECT_EQ(User().GetNode().GetPosition(), Vec2(TheBall().GetPosition().x, kUserStart.y));
    EXPECT_EQ(TheBall().GetPosition().y, kBallStart.y);
    EXPECT_EQ(PitchFigure::FindActive(Role::Opponent).size(), 2);
    EXPECT_EQ(Figure(Role::Teammate).Get<PitchFigure>()->GetPlayerID(), GetClubTeammates(OwnClub())[0]->GetPersonID());
}

TEST_F(MomentTest, OnlyATeammatesFinishFromTheUsersTouchIsAnAssist) {
    using enum Role;
    // Touches are listed oldest first, so the last is the scorer. Two touches by the team-mate
    // still leave the user his assist, but an opponent's touch in between takes it away.
    const std::pair<std::vector<Role>, Outcome> cases[] = {{{Teammate, User}, Outcome::Goal},
                                                           {{User, Teammate, Teammate}, Outcome::Assist},
                                                           {{User, Opponent, Teammate}, Outcome::Goal}};
    for (const auto& [touches, expected] : cases) {
        Begin(OpenPlayCenter, 1, 1);
        for (const Role role : touches) TheBall().SetLastTouched(&Figure(role));
        // The ball starts already past the goal line, so that nobody on the way can add a touch to
        // the list just made.
        Launch({3, kGoalLine + 0.25f}, {0, 40});
        game->Wait(1);
        // Comparing the whole list also shows that a goal is not reported twice, nor as a goal and
        // an assist together.
        EXPECT_EQ(outcomes, std::vector{expected});
        // A second at 40 would carry the ball far away, so it is the net that must have stopped
        // it.
        EXPECT_LT(TheBall().GetPosition().y, kGoalLine + kNetDepth);
    }
}

TEST_F(MomentTest, ABallOverALineIsLost) {
    // Below the lowest line of play the ball would be under the controls, where nobody goes for it.
    for (const Vec2 from :
         {Vec2(8, 0), Vec2(-8, 0), Vec2(7, 9.9f), Vec2(4, kPlayBottom + 1), Vec2(-5, kPlayBottom + 1)}) {
        Begin(OpenPlayCenter);
        // The start, taken as a direction from the origin, sends each ball outwards over its
        // nearest line: from (8, 0) it leaves at (20, 0).
        Launch(from, Normalized(from) * 20.0f);
        EXPECT_EQ(AwaitOutcome(0.5), Outcome::None) << from.x << ", " << from.y;
    }
}

TEST_F(MomentTest, AFreeBallThatStaysBeyondWhereTheUserCanWalkIsLostAndOneAtHisFeetIsNot) {
    // Nobody might ever come for a free one there, and the moment would never end.
    struct Case {
        const char* where;
        Vec2 ball;
        /// He stands still facing it, or far from it.
        bool atHisFeet;
        // False means that the moment must still be going on when the wait ends, not that some
        // other outcome is expected.
        bool lost;
    };
    const Case cases[] = {{"in the play", {5, 0}, false, false},
                          {"beyond the side", {kUserHighestCorner.x + 1, 0}, false, true},
                          {"by the side line", {9, 0}, true, false},
                          {"by the side line", {9, 0}, false, true},
                          {"just before the goal line", {6, 9.9f}, true, false},
                          {"just before the goal line", {6, 9.9f}, false, true}};
    for (const Case& test : cases) {
        Begin(OpenPlayCenter);
        // For a ball too far to the side he faces the side line, otherwise the goal line, so that
        // the ball lies between him and the line.
        const Vec2 facing = std::abs(test.ball.x) > kUserHighestCorner.x ? Vec2(1, 0) : Vec2(0, 1);
        Node& user = User().GetNode();
        user.SetUp(facing);
        // He stands 1.4 short of the ball: for one at (9, 0) at (7.6, 0), for one at (6, 9.9) at
        // (6, 8.5). In the other cases he stays where Begin put him.
        if (test.atHisFeet) user.SetPosition(test.ball - facing * 1.4f);
        TheBall().PlaceAt(test.ball);
        EXPECT_EQ(AwaitOutcome(4), test.lost ? std::optional(Outcome::None) : std::nullopt)
            << test.where << (test.atHisFeet ? ", at his feet" : ", free");
        // That nothing was reported is not enough; the ball must also have stayed where it was,
        // not been pushed back into play.
        if (test.atHisFeet) {
            EXPECT_LT(Distance(TheBall().GetPosition(), test.ball), 0.2f) << test.where;
        }
    }
}

// Each case names the edge, the point on it where he stands, and the way from there to the ball.
// The corner's (0.8, 0.8) is about 1.13 long, much like the 1.1 of the straight edges.
TEST_F(MomentTest, InAdvancedDribblingABallAtRestBeyondWhereHeMayWalkIsLostThoughHeComesWithinReachOfIt) {
    // He touched it last, and it came to rest a metre beyond where he may walk, where his kick reaches from the edge.
    const std::tuple<const char*, Vec2, Vec2> cases[] = {
        {"the goal line", {6, kUserHighestCorner.y}, {0, 1.1f}},
        {"the side line", {kUserLowestCorner.x, 2}, {-1.1f, 0}},
        {"a corner", kUserHighestCorner, {0.8f, 0.8f}},
    };
    DribblingModeToggle::SetCurrentMode(DribblingMode::Advanced);
    for (const auto& [edge, from, beyond] : cases) {
        Begin(OpenPlayCenter, 0, 1);
        Node& user = User().GetNode();
        user.SetPosition(from);
        user.SetUp(beyond);
        TheBall().PlaceAt(from + Normalized(beyond) * 0.8f);
        // One step with the ball close ahead makes him its last toucher, which the next line
        // requires before the ball is moved out.
        game->Step();
        ASSERT_EQ(TheBall().GetLastTouched(), &user) << edge;
        TheBall().PlaceAt(from + beyond);
        // Without this the case would prove little: the ball must be lost although his kick can
        // still reach it.
        ASSERT_TRUE(User().CanKick(/*isPass=*/false)) << edge;

        // He walks away from the edge and back to it, 0.3 s each way, and plays it no more.
        for (int step = 0; step < 34 && outcomes.empty(); ++step) {
            // Even steps lead away from the edge and odd ones back to it. 34 steps of 0.3 s make
            // 10.2 s, and the loop ends early once something is reported.
            game->Stick(Normalized(beyond) * (step % 2 == 0 ? -1.0f : 1.0f));
            game->Wait(0.3);
        }
        // Let go of the stick, so that he does not start the next case running.
        game->Stick({0, 0});
        EXPECT_EQ(outcomes.empty() ? std::nullopt : std::optional(outcomes.front()), Outcome::None)
            << edge << ": within 10 s";
    }
    DribblingModeToggle::SetCurrentMode(DribblingMode::Standard);
}

/// Has the ball and does nothing with it, as an older team-mate who pushes it along without carrying it.
class PushingTeammate : public Component, public ITeammateAI {
public:
    using Component::Component;
    void RefreshWorld(bool) override {}
    void ApplyTackleStun(float) override {}
    void LoseBall() override {}
    // True wherever the ball is, so the test alone decides how far from him it lies.
    bool HasBall() const override { return true; }
};

TEST_F(MomentTest, ABallThatATeammateHoldsByTheSideLineIsNeverOutOfReach) {
    Begin(OpenPlayCenter, /*teammates=*/1);
    Node& teammate = Figure(Role::Teammate);
    // With his own behaviours off he neither walks nor plays the ball, and only the component
    // added next speaks for him.
    for (TeammateBase* ai : teammate.GetAllInChildren<TeammateBase>()) ai->SetEnabled(false);
    teammate.Add<PushingTeammate>();
    teammate.SetPosition({7.6f, 0});
    // The same spot at which a free ball is lost within the same 4 s in the test above; here the
    // team-mate 1.4 away claims it.
    TheBall().PlaceAt({9, 0});
    EXPECT_EQ(AwaitOutcome(4), std::nullopt);
}

class TallWindowMomentTest : public MomentTest {
protected:
    void SetUp() override {
        windowSize = {540, 1170};
        MomentTest::SetUp();
    }
};

TEST_F(TallWindowMomentTest, PlayGoesOnDownToTheControlsWhichSitLower) {
    // Nothing lays the screen out, as drawing it would: the rule is the same without.
    Begin(OpenPlayCenter);
    game->Step();
    // Already a metre below the usual lowest line. At 0.5 a second it sinks no more than a quarter
    // of a metre during the wait, so it stays on the grass that the taller window adds.
    Launch({4, kPlayBottom - 1}, {0, -0.5f});
    EXPECT_EQ(AwaitOutcome(0.5), std::nullopt) << "open grass above the controls";
    Launch({4, kPlayBottom - 1}, {0, -20});
    EXPECT_EQ(AwaitOutcome(0.5), Outcome::None);
    // The ball was lost only well below kPlayBottom, so the line itself has moved down and not
    // just the first metre been let through.
    EXPECT_LT(TheBall().GetPosition().y, kPlayBottom - 5);
}

class WindowSizeMomentTest : public MomentTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        std::tie(windowSize.x, windowSize.y) = GetParam();
        MomentTest::SetUp();
    }

    // The zones are found by name among the ball's siblings and keep the order of the children, so
    // two lists are equal only if each zone lies where it did.
    static std::vector<Vec2> OutZones() {
        std::vector<Vec2> zones;
        for (const auto& child : TheBall().GetNode().GetParent()->GetChildren())
            if (child->GetName() == "Out") zones.push_back(child->GetPosition());
        return zones;
    }
};

TEST_P(WindowSizeMomentTest, TheLinesOfPlayLieAlikeWhetherOrNotTheScreenIsDrawn) {
    Begin(OpenPlayCenter);
    game->Step();
    // Taken after a step but before the first See, so that it holds what the game lays out without
    // drawing.
    const std::vector<Vec2> undrawn = OutZones();
    game->See();
    game->Step();
    EXPECT_EQ(OutZones(), undrawn);
}

// Height over width runs from 1.78 through 1.85 and 2.17 to 2.22; the narrower last window has the
// tallest shape although it is not the highest.
INSTANTIATE_TEST_SUITE_P(NineBySixteenAndTaller, WindowSizeMomentTest,
                         testing::Values(std::pair(540, 960), std::pair(540, 1000), std::pair(540, 1170),
                                         std::pair(450, 1000)));

TEST_F(MomentTest, AHardKickBesideTheMiddleBendsBackAndASoftOneDoesNot) {
    for (const auto& [speed, bends] : {std::pair(50.0f, true), std::pair(25.0f, false)}) {
        Begin(OpenPlayCenter);
        TheBall().PlaceAt({-3, 0});
        // Start and target share the same x, so any sideways speed comes from the bend alone. As
        // the ball is left of the middle, a positive x leads back towards it.
        TheBall().MoveToTarget({-3, kGoalLine}, speed);
        game->Wait(0.1);
        EXPECT_EQ(TheBall().GetVelocity().x > 0, bends) << speed;
    }
}

TEST_F(MomentTest, TheKeeperParriesAHardShotAndHoldsASoftOneForGood) {
    Begin(OpenPlayCenter);
    Launch({0, 5}, {0, 30});
    game->Wait(0.25);
    // A parry ends nothing: the ball is in play again, sent back down the pitch at more than 12
    // and with the keeper as its last toucher.
    EXPECT_TRUE(outcomes.empty());
    EXPECT_LT(TheBall().GetVelocity().y, -12);
    EXPECT_EQ(TheBall().GetLastTouched(), &Figure(Role::Goalkeeper));

    Begin(OpenPlayCenter);
    Launch({0, 5}, {0, 9});
    ASSERT_EQ(AwaitOutcome(), Outcome::Save);
    // Right below the held ball the user would have it within reach, yet his shot must neither
    // free it nor add a second outcome.
    User().GetNode().SetPosition(TheBall().GetPosition() - Vec2(0, 1));
    game->Tap("shoot");
    game->Wait(1);
    EXPECT_EQ(outcomes, std::vector{Outcome::Save});
    EXPECT_LT(Distance(TheBall().GetPosition(), Figure(Role::Goalkeeper).GetPosition()), 1);
}

TEST_F(MomentTest, InEitherModeHeRunsWithTheBallAndCanFetchItFromTheFarEnd) {
    for (const DribblingMode mode : {DribblingMode::Standard, DribblingMode::Advanced}) {
        SCOPED_TRACE(static_cast<int>(mode));
        DribblingModeToggle::SetCurrentMode(mode);
        Begin(OpenPlayCenter);
        game->Stick({0, 1});
        game->Wait(1.5);
        EXPECT_GT(User().GetNode().GetPosition().y, -1);
        EXPECT_TRUE(User().HasBallControl());

        // The far corner of the play, just above the controls.
        Begin(OpenPlayCenter);
        const Vec2 corner(6, kPlayBottom + 0.6f);
        TheBall().PlaceAt(corner);
        // The direction is worked out once from where he starts and not corrected on the way, so
        // he has to run straight to the corner.
        game->Stick(Normalized(corner - User().GetNode().GetPosition()));
        EXPECT_TRUE(game->WaitUntil([] { return User().CanKick(/*isPass=*/true); }, 3));
    }
}

TEST_F(MomentTest, InAdvancedDribblingHeKicksABallAStrideAheadButNotOneBehindOrBeyond) {
    DribblingModeToggle::SetCurrentMode(DribblingMode::Advanced);
    // Distances along the way he faces, negative behind him. His reach ahead ends somewhere
    // between 1.6 and 1.9.
    const std::pair<float, bool> balls[] = {{1.6f, true}, {-1.6f, false}, {1.9f, false}};
    for (const auto& [ahead, kickable] : balls) {
        SCOPED_TRACE(ahead);
        Begin(OpenPlayCenter);
        const Node& user = User().GetNode();
        TheBall().PlaceAt(user.GetPosition() + user.GetUp() * ahead);
        EXPECT_EQ(User().CanKick(/*isPass=*/false), kickable);
        EXPECT_EQ(User().CanKick(/*isPass=*/true), kickable);
    }
    DribblingModeToggle::SetCurrentMode(DribblingMode::Standard);
}

TEST_F(MomentTest, APassGoesToTheTeammateAndAButtonWithoutTheBallAsksForAMoment) {
    Begin(OpenPlayCenter, 1);
    game->Step();
    Figure(Role::Teammate).SetPosition({7, 2});
    // Measured from the ball and before the pass, since the ball moves off at once. A dot product
    // within 1e-4 of 1 allows less than one degree of error.
    const Vec2 toTeammate = Normalized(Vec2(7, 2) - TheBall().GetPosition());
    User().OnPass();
    EXPECT_NEAR(Dot(Normalized(TheBall().GetVelocity()), toTeammate), 1, 1e-4);

    Begin(OpenPlayCenter);
    // Out of his reach, so that the buttons ask a team-mate instead of kicking.
    TheBall().PlaceAt({5, 0});
    game->Tap("pass");
    EXPECT_TRUE(NewPlayerController::HasActivePassRequest());
    game->Tap("shoot");
    // The two requests exclude each other: asking for a shot withdraws the pass asked for just
    // before.
    EXPECT_FALSE(NewPlayerController::HasActivePassRequest());
    EXPECT_TRUE(NewPlayerController::HasActiveShotRequest());
    game->Wait(0.9);
    EXPECT_FALSE(NewPlayerController::HasActiveShotRequest());
}

TEST_F(MomentTest, AKickGoesWhereItWentAndASecondPressMeanwhileAsksATeammate) {
    // A pass back across his feet, so that it is still within his reach when his zones come back.
    const std::pair<const char*, double> secondPresses[] = {{"Space", 0.05}, {"W", 0.15}};
    for (const DribblingMode mode : {DribblingMode::Standard, DribblingMode::Advanced}) {
        for (const auto& [key, after] : secondPresses) {
            SCOPED_TRACE(std::string(key) + (mode == DribblingMode::Advanced ? " advanced" : " standard"));
            DribblingModeToggle::SetCurrentMode(mode);
            Begin(OpenPlayCenter, 1);
            Node& user = User().GetNode();
            // He faces up and left with the ball near (-1, 3), and the team-mate stands at (6, 0).
            // The pass therefore comes back past him at about half a metre.
            user.SetPosition({0, 2});
            user.SetUp(Normalized(Vec2(-1, 1)));
            Node& teammate = Figure(Role::Teammate);
            teammate.SetPosition({6, 0});
            TheBall().PlaceAt(user.GetPosition() + user.GetUp() * 1.4f);
            game->Step();
            game->Key("Space");
            const Vec2 course = Normalized(TheBall().GetVelocity());
            // Within about 26 degrees of the team-mate, which shows that the first press really
            // was a pass to him.
            ASSERT_GT(Dot(course, Normalized(teammate.GetPosition() - user.GetPosition())), 0.9f);

            game->Wait(after);
            game->Key(key);
            // The key is a plain C string; making one side a std::string compares the text rather
            // than the pointers.
            EXPECT_TRUE(key == std::string("W") ? NewPlayerController::HasActiveShotRequest()
                                                : NewPlayerController::HasActivePassRequest());
            float mostDegreesOff = 0;
            const bool touched = game->WaitUntil(
                [&] {
                    // Stop before measuring once another has touched the ball, or the team-mate's
                    // own play would count as a bend in the pass.
                    if (TheBall().GetLastTouched() != &user) return true;
                    mostDegreesOff = std::fmax(mostDegreesOff, std::abs(AngleBetween(course, TheBall().GetVelocity())));
                    return false;
                },
                1.5);
            EXPECT_TRUE(touched);
            EXPECT_EQ(TheBall().GetLastTouched(), &teammate);
            EXPECT_LT(mostDegreesOff, 5);
        }
    }
}

TEST_F(MomentTest, AKickStoppedDeadIsHisToKickAgainAtOnce) {
    // As by a block in the last step of play, before his next frame: the button comes between frames.
    Begin(OpenPlayCenter);
    const Node& user = User().GetNode();
    TheBall().PlaceAt(user.GetPosition() + user.GetUp() * 1.4f);
    game->Step();
    game->Key("Space");
    ASSERT_GT(Length(TheBall().GetVelocity()), 2);
    // Neither Step nor Wait follows, so CanKick has to judge by the ball as it lies now, with no
    // frame in between to bring anything up to date.
    TheBall().PlaceAt(user.GetPosition() + user.GetUp() * 1.2f);
    EXPECT_TRUE(User().CanKick(/*isPass=*/true));
}

TEST_F(MomentTest, APenaltyIsOneKickForWhichTheKeeperWaits) {
    Random::Generator().Script({0, 0, 0});  // The whistle's pitch and volume, then a dive to the larger x.
    Begin(Penalty, 1, 2);
    // The aim goes left of the middle while the scripted dive goes right. The pass button pressed
    // next must not take the kick.
    game->Stick({-0.25f, 1});
    game->Tap("pass");
    game->Wait(6);
    EXPECT_EQ(TheBall().GetPosition(), kPenaltySpot);
    EXPECT_EQ(Figure(Role::Goalkeeper).GetPosition(), kKeeperStart);
    // The match waits for the kick as long as he aims.
    const IMomentStage& stage = *Scene::Find<HighlightGenerator>();
    EXPECT_TRUE(stage.IsAimingPenalty());

    game->Key("W");
    EXPECT_EQ(AwaitOutcome(), Outcome::Goal);
    EXPECT_FALSE(stage.IsAimingPenalty());
    EXPECT_NEAR(Figure(Role::Goalkeeper).GetPosition().x, Keeper::kPenaltyDiveReach, 0.06);
    // He started behind the spot and must not run on after the ball.
    EXPECT_LT(Distance(User().GetNode().GetPosition(), kPenaltySpot), 0.85f);  // He struck it and stopped.
}

TEST_F(MomentTest, EveryPressOfAnArrowKeyLeansAPenaltysAimAlikeHoweverShort) {
    // Held this long, from the aim at the goal; 0 is a press let go before the next frame.
    for (const double seconds : {0.0, 0.005, 0.01, 0.02, 0.08}) {
        Begin(Penalty);
        game->Wait(0.1);
        game->HoldKey("Right", true);
        game->Wait(seconds);
        game->HoldKey("Right", false);
        game->Wait(0.2);
        // A turn to the right counts as negative, hence the sign. The lean must be the same 20
        // degrees for a press of no length as for one of 80 ms, and must still be there 0.2 s
        // after the key is let go.
        EXPECT_NEAR(-RotationFromUp(User().GetNode().GetUp()), 20, 1e-3) << seconds * 1000 << " ms";
        EXPECT_TRUE(User().IsAimingPenalty());
    }
}

TEST_F(MomentTest, APenaltyTheKeeperGetsToIsHeldAndReadsAsASave) {
    // From the weakest to nearly the strongest shot, as the power must not decide what happens
    // when the keeper gets there.
    for (const int shotPower : {1, 50, 99}) {
        Random::Generator().Script({0, 0, 0});  // The whistle's pitch and volume, then a dive to the larger x.
        GameManager::Instance->GetMyPlayer()->GetPlayerStats() = PlayerStats(shotPower);
        Begin(Penalty);
        // Straight at where he dives to, a little short of the line.
        game->Stick(Normalized(Vec2(Keeper::kPenaltyDiveReach, Keeper::kLineY) - kPenaltySpot));
        // Lets the stick turn his aim before the key sends the ball.
        game->Step();
        game->Key("W");
        EXPECT_EQ(AwaitOutcome(), Outcome::Save) << shotPower;
    }
}

TEST_F(MomentTest, APenaltysReboundIsLostAndPuttingItInIsNoGoal) {
    Random::Generator().Script({0, 0, 0});  // The keeper dives out of the middle.
    Begin(Penalty);
    game->Key("W");
    // With no touches left his one kick is spent; only then is the ball sent back to him.
    ASSERT_TRUE(game->WaitUntil([] { return User().GetTouches() == 0; }, 1));
    Launch(kPenaltySpot + Vec2(0, 3), {0, -6});
    ASSERT_EQ(AwaitOutcome(), Outcome::None);

    User().OnShoot();
    // Two radii past the line the whole ball is over it, so the goal that must not count really
    // was scored.
    ASSERT_TRUE(game->WaitUntil([] { return TheBall().GetPosition().y > kGoalLine + 2 * kBallRadius; }, 2));
    game->Wait(0.5);
    EXPECT_EQ(std::ranges::count(outcomes, Outcome::Goal), 0);
}

TEST_F(MomentTest, DefendersShareTheirRolesAndDispossessAUserWhoStandsStill) {
    Begin(OpenPlayCenter, 1, 3);
    game->Wait(0.2);
    std::vector<PressingMode> roles;
    for (const auto* defender : Scene::FindAll<OpponentBehaviour>()) roles.push_back(defender->GetPressingMode());
    // Which defender takes which role does not matter. Sorting puts the roles in the order of the
    // enumeration, and the expected list has to be written in that order.
    std::ranges::sort(roles);
    EXPECT_EQ(roles, (std::vector{PressingMode::Contain, PressingMode::BlockPassLane, PressingMode::CoverGoal}));
    EXPECT_EQ(AwaitOutcome(15), Outcome::None);
}

TEST_F(MomentTest, ADefenderOutOfPatienceWinsTheBallOfAUserWhoStandsStill) {
    // From where he waits in front of the user, a lunge would fall short of it, every time.
    struct Case {
        const char* where;
        Vec2 facing;
        // From the user to the ball, in pitch directions and not turned with the way he faces.
        Vec2 offset;
    };
    const Case cases[] = {{"loose beside him", {0, 1}, {1.7f, 0.85f}},
                          {"loose to his side", {0, 1}, {2.2f, 0}},
                          {"loose behind him", {0, 1}, {0.1f, -1.45f}},
                          {"at his feet, facing the side line", {1, 0}, {1.4f, 0}}};
    for (const Case& test : cases) {
        Begin(OpenPlayCenter, 0, 1);
        Node& user = User().GetNode();
        user.SetUp(test.facing);
        TheBall().PlaceAt(user.GetPosition() + test.offset);
        // Each case starts the defender from the same place, up and to the left of the user's
        // start, so that only the ball's place and the facing differ.
        Figure(Role::Opponent).SetPosition({-1, 2});
        EXPECT_EQ(AwaitOutcome(12), Outcome::None) << test.where;
    }
}

TEST_F(MomentTest, ANationalSquadIsMadeUpToFiveOnce) {
    // Any nation but the player's own: 0, or 1 if his is 0.
    const int nation = GameManager::Instance->GetMyPlayer()->GetNationalityID() == 0 ? 1 : 0;
    const std::vector<Player*> squad = CreateInternationalTeammates(nation, OwnClub());
    EXPECT_GE(squad.size(), 5);
    for (const Player* player : squad) EXPECT_EQ(player->GetNationalityID(), nation);
    // The lists hold pointers, so equality means the very same players and not new ones of the
    // same kind.
    EXPECT_EQ(CreateInternationalTeammates(nation, OwnClub()), squad);
}

}  // namespace
}  // namespace pitchmoor
