#pragma once

#include <optional>
#include <string>

namespace pitchmoor {

/// Plays one clip at a time. It keeps time by the frame clock, so a clip ends on the same frame with or without a
/// loudspeaker, and whatever the time scale.
class AudioSource {
public:
    // These count from the next `Play` on.
    /// As `Audio::GetClip` names it.
    std::string clip;
    /// 2 is an octave higher and takes half as long.
    float pitch = 1;
    bool loop = false;

    AudioSource() = default;
    AudioSource(const AudioSource&) = delete;
    ~AudioSource() { Stop(); }

    /// From the start, cutting off what it was playing.
    void Play();
    void Stop();
    bool IsPlaying() const;

    float GetVolume() const { return _volume; }
    void SetVolume(float volume);
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted);

private:
    void ApplyVolume() const;

    std::optional<unsigned> _voice;
    double _endsAt = 0;
    float _volume = 1;
    bool _muted = false;
};

}  // namespace pitchmoor
