/*
 * Checks which crowd and effect sounds play during a match, and that a replay moves the ball while
 * game time stands still. Sounds are judged by the clip, volume and state of the two sources after
 * some time has been run.
 */
#include "match/audio_manager.h"

#include "match/replay_manager.h"
#include "support/engine_test.h"

namespace pitchmoor {
namespace {

class MatchAudioTest : public EngineTest {
protected:
    // Made after the base class, whose engine the spawn needs, and anew for each test.
    AudioManager& audio = Spawn<AudioManager>();
};

TEST_F(MatchAudioTest, ACheerReplacesAGroanButNotTheReverseAndThenTheMurmurReturns) {
    audio.StartPlayAmbient();
    audio.FadeToHighlightOutcomeSound(SoundType::MissCrowd);
    RunFor(0.2f);
    audio.FadeToHighlightOutcomeSound(SoundType::GoalCrowd);
    RunFor(1);
    // Comes while the cheer is playing and has to be ignored, unlike the cheer above, which cut
    // the groan short.
    audio.FadeToHighlightOutcomeSound(SoundType::MissCrowd);
    RunFor(1);
    EXPECT_EQ(audio.GetCrowdSource().clip, "crowd_goal");
    EXPECT_EQ(audio.GetCrowdSource().GetVolume(), 1);

    // Long enough for the reaction to end and the murmur to come back.
    RunFor(20);
    EXPECT_EQ(audio.GetCrowdSource().clip, "crowd");
    EXPECT_TRUE(audio.GetCrowdSource().IsPlaying());
}

TEST_F(MatchAudioTest, TheMurmurFollowsTheBallExceptDuringAReaction) {
    Node& ball = Scene::Root().AddChild();
    audio.SetBall(ball);
    audio.StartPlayAmbient();
    // The volume rises in a straight line with y: -5 is halfway between -20 and 10, and 0.175
    // halfway between 0.1 and 0.25.
    for (const auto& [y, volume] : {std::pair{-20.0f, 0.1f}, {-5.0f, 0.175f}, {10.0f, 0.25f}}) {
        ball.localPosition.y = y;
        Step(2);
        EXPECT_FLOAT_EQ(audio.GetCrowdSource().GetVolume(), volume);
    }
    audio.FadeToHighlightOutcomeSound(SoundType::GoalCrowd);
    RunFor(1);
    // The ball still lies at 10, which would give 0.25, so the reaction overrides the murmur's
    // volume.
    EXPECT_EQ(audio.GetCrowdSource().GetVolume(), 1);
}

TEST_F(MatchAudioTest, TheFinalWhistleOutlastsTheCrowd) {
    audio.StartPlayAmbient();
    audio.PlayWhistle(AudioManager::kFinalWhistle);
    // Stops the crowd but must leave the effect source alone, or the whistle would be cut off.
    audio.StopAllSounds();
    RunFor(1);
    EXPECT_FALSE(audio.GetCrowdSource().IsPlaying());
    EXPECT_TRUE(audio.GetEffectSource().IsPlaying());
}

TEST_F(MatchAudioTest, EveryEffectHasItsClip) {
    for (const SoundType type : {SoundType::Ball, SoundType::Post, SoundType::Net, SoundType::Whistle}) {
        for (int draw = 0; draw < 20; ++draw) {
            audio.PlayClip(type, 0.9f, 1, 1, 1);
            EXPECT_TRUE(audio.GetEffectSource().IsPlaying()) << audio.GetEffectSource().clip;
        }
    }
}

TEST_F(MatchAudioTest, AReplayRetracesTheBallWhileGameTimeStandsStill) {
    Node& figure = Scene::Root().AddChild();
    Node& ball = Scene::Root().AddChild();
    auto& replay = Spawn<ReplayManager>(figure, ball, figure);
    for (int x = 1; x <= 3; ++x) {
        ball.localPosition.x = static_cast<float>(x);
        Step();
    }
    replay.WatchReplay();
    // The replay starts at the oldest recorded place and sets the scale to 0, so it has to advance
    // without scaled time.
    EXPECT_EQ(ball.localPosition.x, 1);
    EXPECT_EQ(Time::Scale(), 0);

    Step(20);
    EXPECT_EQ(ball.localPosition.x, 3);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace pitchmoor
