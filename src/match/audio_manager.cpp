/*
 * Plays the crowd on two sources that take turns and short effects on a third. The murmur loops on
 * the source in use and follows the ball's height on the pitch. A reaction fades in on the other
 * source, which then becomes the one in use, and once it has played out StartPlayAmbient() brings
 * back the murmur. While a reaction is active the fade alone sets the crowd's volume. Effects
 * share one source, so a new one takes the place of the last.
 */
#include "match/audio_manager.h"

#include <algorithm>
#include <span>

#include "engine/core/random.h"

namespace pitchmoor {
namespace {

constexpr const char* kBallSounds[] = {"kick_1", "kick_2", "kick_3"};
constexpr const char* kPostSounds[] = {"post_1", "post_2"};
constexpr const char* kNetSounds[] = {"net_1", "net_2"};
// The order matters: kFinalWhistle and kShortWhistle are indices into this array.
constexpr const char* kWhistleSounds[] = {"whistle_final", "whistle_short"};
constexpr const char* kCrowdMurmur = "crowd";
constexpr const char* kCrowdGroan = "crowd_miss";
constexpr const char* kCrowdCheer = "crowd_goal";

constexpr float kWhistleVolume = 0.2f;
constexpr float kQuietCrowdVolume = 0.1f;
// Added to the quiet volume at full excitement, so the murmur runs from 0.1 to 0.25. A ball at y =
// -5 is halfway between the two heights and gives 0.175.
constexpr float kCrowdSwell = 0.15f;
/// The heights on the pitch between which the crowd swells.
constexpr float kCalmY = -16;
constexpr float kExcitingY = 6;

constexpr int kMissPriority = 50;
constexpr int kGoalPriority = 100;
constexpr float kFadeSeconds = 0.5f;
constexpr float kShortestFade = 0.01f;

std::span<const char* const> EffectClips(SoundType type) {
    switch (type) {
        case SoundType::Ball: return kBallSounds;
        case SoundType::Post: return kPostSounds;
        case SoundType::Net: return kNetSounds;
        case SoundType::Whistle: return kWhistleSounds;
        default: return {};
    }
}

void Begin(AudioSource& source, const char* clip, float volume, bool loop) {
    source.clip = clip;
    source.loop = loop;
    source.SetVolume(volume);
    source.Play();
}

}  // namespace

void AudioManager::StartPlayAmbient() {
    StopAllSounds();
    _sourceInUse = 0;
    Begin(_ambientSources[_sourceInUse], kCrowdMurmur, kQuietCrowdVolume, /*loop=*/true);
}

void AudioManager::StopAllSounds() {
    // The fade goes first, or it would go on setting volumes and later start the murmur again.
    // Clearing the two flags hands the volume back to the ball's position.
    _outcomeFadeRoutine.Stop();
    for (AudioSource& source : _ambientSources) source.Stop();
    _outcomeSoundPriority = 0;
    _outcomeSoundActive = false;
}

void AudioManager::ChangeVolumeDependingOnBallLocation() {
    if (_outcomeSoundActive || !_ball || !_ball->IsActiveInHierarchy()) return;
    const float excitement = InverseLerp(kCalmY, kExcitingY, _ball->GetPosition().y);
    _ambientSources[_sourceInUse].SetVolume(kQuietCrowdVolume + kCrowdSwell * excitement);
}

int AudioManager::GetOutcomeSoundPriority(SoundType type) {
    return type == SoundType::GoalCrowd ? kGoalPriority : type == SoundType::MissCrowd ? kMissPriority : 0;
}

void AudioManager::FadeToHighlightOutcomeSound(SoundType type) {
    const int priority = GetOutcomeSoundPriority(type);
    // An equal priority is turned away as well, so a second cheer does not restart the first. A
    // goal can interrupt a groan, but not the other way round.
    if (_outcomeSoundActive && _outcomeSoundPriority >= priority) return;

    _outcomeSoundPriority = priority;
    _outcomeSoundActive = true;
    // If the old fade had not finished, the murmur is still in use and the new reaction takes over
    // the source that was fading in. If it had, the groan is in use and is faded out itself.
    _outcomeFadeRoutine.Stop();
    _outcomeFadeRoutine = StartRoutine(FadeClips(type, kFadeSeconds));
}

Routine AudioManager::FadeClips(SoundType type, float duration) {
    // The references keep to their sources while the routine waits, even after _sourceInUse is
    // switched below.
    AudioSource& current = _ambientSources[_sourceInUse];
    AudioSource& next = _ambientSources[1 - _sourceInUse];
    // Must not loop, because the wait below ends only when the clip stops playing.
    Begin(next, type == SoundType::MissCrowd ? kCrowdGroan : kCrowdCheer, /*volume=*/0, /*loop=*/false);

    // Fades from whatever volume the ball had given the murmur. From 0.2, halfway through, the old
    // source is at 0.1 and the new one at 0.5.
    const float startVolume = current.GetVolume();
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::DeltaTime();
        const float progress = Clamp01(elapsed / std::max(duration, kShortestFade));
        current.SetVolume(startVolume * (1 - progress));
        next.SetVolume(progress);
        co_await NextFrame();
    }
    // Sets the end state outright, which a duration of 0 depends on, as the loop is then skipped.
    current.SetVolume(0);
    current.Stop();
    next.SetVolume(1);
    _sourceInUse = 1 - _sourceInUse;

    while (next.IsPlaying()) co_await NextFrame();
    // Must come before StartPlayAmbient(), which stops the routine in this handle; that would be
    // the one now running.
    _outcomeFadeRoutine = {};
    StartPlayAmbient();
}

void AudioManager::PlayClip(SoundType type, float minPitch, float maxPitch, float minVolume, float maxVolume,
                            int clipIndex) {
    _effectSource.pitch = Random::Range(minPitch, maxPitch);
    const float volume = Random::Range(minVolume, maxVolume);
    // A whistle ignores the volumes passed in: PlayWhistle() asks for 1 and gets 0.2.
    _effectSource.SetVolume(type == SoundType::Whistle ? kWhistleVolume : volume);
    if (const auto clips = EffectClips(type); !clips.empty()) {
        // An index other than kRandomClip is not checked, so it must be below the number of clips
        // of that type.
        _effectSource.clip = clipIndex == kRandomClip ? Random::Pick(clips) : clips[clipIndex];
    }
    _effectSource.Play();
}

// Muting stops nothing, so fades and reactions run on unheard. The sources must be muted together
// because IsMuted() asks only the effect source.
void AudioManager::ToggleMute() {
    const bool muted = !IsMuted();
    for (AudioSource& source : _ambientSources) source.SetMuted(muted);
    _effectSource.SetMuted(muted);
}

}  // namespace pitchmoor
