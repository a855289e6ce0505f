#pragma once

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/core/node.h"
#include "engine/core/singleton.h"

namespace pitchmoor {

enum class SoundType { Ball, Post, Net, Whistle, NormalCrowd, MissCrowd, GoalCrowd };

/// The sound of a match: a crowd that murmurs and reacts, and one short effect at a time.
class AudioManager : public Component, public Singleton<AudioManager> {
public:
    static constexpr int kRandomClip = -1;
    static constexpr int kFinalWhistle = 0;
    static constexpr int kShortWhistle = 1;

    using Component::Component;

    // The crowd
    void StartPlayAmbient();
    /// A reaction gives way only to one of a higher priority.
    void FadeToHighlightOutcomeSound(SoundType type);
    static int GetOutcomeSoundPriority(SoundType type);
    /// Leaves the effect playing.
    void StopAllSounds();
    /// The murmur swells as this node nears the goal.
    void SetBall(Node& ball) { _ball = &ball; }

    // Effects
    void PlayClip(SoundType type, float minPitch, float maxPitch, float minVolume, float maxVolume,
                  int clipIndex = kRandomClip);
    void PlayWhistle(int clipIndex = kShortWhistle) { PlayClip(SoundType::Whistle, 1, 1, 1, 1, clipIndex); }

    void ToggleMute();
    bool IsMuted() const { return _effectSource.IsMuted(); }

    const AudioSource& GetCrowdSource() const { return _ambientSources[_sourceInUse]; }
    const AudioSource& GetEffectSource() const { return _effectSource; }

private:
    void Update() override { ChangeVolumeDependingOnBallLocation(); }
    void ChangeVolumeDependingOnBallLocation();
    Routine FadeClips(SoundType type, float duration);

    AudioSource _effectSource;
    std::array<AudioSource, 2> _ambientSources;
    int _sourceInUse = 0;
    Weak<Node> _ball;
    RoutineHandle _outcomeFadeRoutine;
    int _outcomeSoundPriority = 0;
    bool _outcomeSoundActive = false;
};

}  // namespace pitchmoor
