/*
 * Plays clips on stepped engine time with no audio device, and feeds the WAV parser files cut
 * short.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/io/resources.h"
#include "support/engine_test.h"

namespace pitchmoor {
namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, WithoutADeviceAClipStillTakesItsTimeWhateverTheTimeScale) {
    AudioSource source;
    source.clip = "crowd";
    source.pitch = 2;
    source.Play();
    Time::SetScale(0);
    EXPECT_EQ(Audio::GetDevice(), nullptr);

    // At pitch 2 the clip lasts half its length, even at time scale 0. One step short of that it
    // still plays; two more pass the end despite the rounding down.
    Step(static_cast<int>(Audio::GetClip("crowd")->GetSeconds() / 2 * Time::kStepsPerSecond) - 1);
    EXPECT_TRUE(source.IsPlaying());
    Step(2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, AMissingClipIsReportedOnceAndADamagedOneIsRefused) {
    AudioSource source;
    source.clip = "nothing";
    source.Play();
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(TakeErrors().size(), 1);

    const std::string wav = Resources::Read("sounds/kick_1.wav");
    // Every cut from 0 to 59 bytes must throw, the empty string included.
    for (std::size_t size = 0; size < 60; ++size)
        EXPECT_THROW(AudioClip::Parse(wav.substr(0, size)), DataError) << size;
}

}  // namespace
}  // namespace pitchmoor
