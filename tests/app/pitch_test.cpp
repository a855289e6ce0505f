#include "app/game_test.h"
#include "driver/moment_trial.h"
#include "match/pitch/ball.h"
#include "match/pitch/new_player_controller.h"

namespace pitchmoor {
namespace {

class PitchTest : public GameTest {
protected:
    void StartMomentOnTheBall(bool advanced) {
        const MomentTrial trial{.advanced = advanced};
        trial.Prepare();
        trial.SetUpMoment(0);
        game->Step();
        const Node& user = NewPlayerController::Instance->GetNode();
        Ball::Instance->PlaceAt(user.GetPosition() + user.GetUp() * 0.8f);
        game->Step();
    }
};

TEST_F(PitchTest, EveryOutcomeOccursInBothDribblingModesAndTheFrameHolds) {
    StartCareer();
    for (const bool advanced : {false, true}) {
        SCOPED_TRACE(advanced);
        const MomentTrial::Result result = MomentTrial{.count = 150, .advanced = advanced}.Run(*game);
        EXPECT_GT(result.moments.goal, 0);
        EXPECT_GT(result.moments.assist, 0);
        EXPECT_GT(result.moments.save, 0);
        EXPECT_GT(result.moments.lost, 0);
        EXPECT_EQ(result.throughTheFrame, 0);
        EXPECT_LT(result.longestSeconds, 60);
    }
}

TEST_F(PitchTest, TurningAwayDoesNotTakeBackAShot) {
    StartCareer();
    for (const bool advanced : {false, true}) {
        StartMomentOnTheBall(advanced);
        game->Stick({0, -1});
        game->Key("W");
        game->Wait(0.1);
        EXPECT_GT(Length(Ball::Instance->GetVelocity()), 14) << advanced;
        game->Stick({0, 0});
    }
}

TEST_F(PitchTest, ABallThatTheKeeperHoldsCannotBeKicked) {
    StartCareer();
    StartMomentOnTheBall(/*advanced=*/false);
    ASSERT_TRUE(NewPlayerController::Instance->CanKick(/*isPass=*/false));
    Ball::Instance->Stop();
    Ball::Instance->SetState(Ball::State::HeldByKeeper);
    game->Key("W");
    game->Key("Space");
    EXPECT_EQ(Ball::Instance->GetVelocity(), Vec2(0));
}

}  // namespace
}  // namespace pitchmoor
