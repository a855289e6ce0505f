/*
 * Puts the footballers' decision rules to the test one at a time: shooting, passing, dribbling and
 * running off the ball. Each test fills in a shared context of positions, speeds and opponents,
 * calls an evaluator directly and checks the action, its target or its stated reason. No match is
 * played, and the context is changed step by step within a test, so what an earlier step set still
 * holds in the later ones.
 */
#include "engine/core/node.h"
#include "match/ai/dribbling_evaluator.h"
#include "match/ai/off_ball_run_evaluator.h"
#include "match/ai/passing_evaluator.h"
#include "match/ai/shooting_evaluator.h"
#include "support/engine_test.h"

namespace pitchmoor {
namespace {

using enum TeammateActionType;

class TeammateEvaluatorsTest : public EngineTest {
protected:
    Node user;
    Node other;
    // A pitch 18 wide and 32 long with its middle at the origin; the targets expected below depend
    // on these bounds.
    TeammateDecisionContext context{.LeftBound = -9, .RightBound = 9, .BottomBound = -16, .TopBound = 16};
};

TEST_F(TeammateEvaluatorsTest, AShotNeedsNearnessAndALaneAndAvoidsTheKeeper) {
    context.SelfPosition = {0, 5};
    TeammateActionDecision shot = ShootingEvaluator::Evaluate(context);
    EXPECT_EQ(FormatDecision(shot), "0.958 [Shoot]");
    EXPECT_NEAR(shot.Target.x, 0, 1e-5);

    // With the keeper a little to the right, the aim moves from the middle to beyond -1 on the
    // left.
    context.Goalkeeper = Vec2(1, 9.5f);
    EXPECT_LT(ShootingEvaluator::Evaluate(context).Target.x, -1);

    context.Opponents = {{0, 5.6f}};
    EXPECT_EQ(ShootingEvaluator::Evaluate(context).Type, None);

    // The opponent of the step before still stands in the lane, so the reason also shows that
    // distance is what gets reported when both rule the shot out.
    context.SelfPosition = {0, -0.2f};
    shot = ShootingEvaluator::Evaluate(context);
    EXPECT_EQ(FormatDecision(shot), "0.000 [None]");
    EXPECT_EQ(shot.Reason, "Too far from goal");
}

TEST_F(TeammateEvaluatorsTest, APassLeadsItsReceiverAndGoesToTheUserUnlessHeIsRuledOut) {
    // The two stand as mirror images and run alike, so only being the user can tip the choice.
    user.SetPosition({-6, 0});
    other.SetPosition({6, 0});
    context.Player = &user;
    context.PlayerVelocity = {0, 4};
    context.Teammates = {&other};
    context.ReceiverVelocities = {{&other, {0, 4}}};
    const auto best = [&] { return PassingEvaluator::EvaluateBestPass(context, /*forcePassBack=*/false); };
    EXPECT_EQ(best().Receiver, &user);
    // A speed of 4 leads the pass by 1, a quarter of a second's run.
    EXPECT_NEAR(best().Target.y, 1, 1e-5);

    context.TemporarilyExcludedReceiver = &user;
    EXPECT_EQ(best().Receiver, &other);
    EXPECT_EQ(PassingEvaluator::EvaluatePassBack(context).Type, None);

    // This is halfway from the origin to (6, 1), the other's led target; with the user excluded as
    // well, no pass is left.
    context.Opponents = {{3, 0.5f}};
    EXPECT_EQ(FormatDecision(best()), "not evaluated");
}

TEST_F(TeammateEvaluatorsTest, ADribbleMakesForTheGoalGoesRoundADefenderAndGivesUpWhenSurrounded) {
    DribblingEvaluator evaluator;
    // Repeated with the same evaluator, so the results must hold whatever it may carry over or
    // draw from call to call.
    for (int attempt = 0; attempt < 20; ++attempt) {
        context.Opponents = {};
        EXPECT_GT(evaluator.Evaluate(context).Target.y, 1.3f);
        context.Opponents = {{0, 2}};
        EXPECT_GT(Distance(evaluator.Evaluate(context).Target, {0, 2}), 2);
        context.Opponents = {{0, 1}, {1, 0}, {-1, 0}, {0, -1}};
        EXPECT_EQ(evaluator.Evaluate(context).Type, None);
    }
}

TEST_F(TeammateEvaluatorsTest, ARunFollowsHisPreferenceAndTheDefence) {
    const struct {
        SupportPreference preference;
        std::vector<Vec2> opponents;
        OffBallRunType type;
        Vec2 target;
    } cases[] = {
        {SupportPreference::StayWide, {}, OffBallRunType::StayWide, {-8.55f, 2.2f}},
        {SupportPreference::StayWide, {{-8, 2}}, OffBallRunType::StayWide, {8.55f, 2.2f}},
        {SupportPreference::Balanced, {{8, 9}}, OffBallRunType::StayWide, {-8.55f, 2.2f}},
        {SupportPreference::Balanced, {{-8, 2}, {8, 2}, {7, 6}}, OffBallRunType::RunInBehind, {1.1f, 7.6f}},
    };
    for (const auto& c : cases) {
        context.Opponents = c.opponents;
        const OffBallRunDecision run = OffBallRunEvaluator::Evaluate(context, c.preference, {0, 0});
        // The loop variable must stay a reference: its address less the array's start gives the
        // index of the failing case.
        EXPECT_EQ(run.Type, c.type) << &c - cases;
        EXPECT_NEAR(Distance(run.Target, c.target), 0, 1e-4) << &c - cases;
    }
}

}  // namespace
}  // namespace pitchmoor
