/*
 * Starts and stops clips by setting an end time on the clock, and drives a device voice alongside
 * when there is a device.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/audio/audio.h"
#include "engine/audio/sound_device.h"
#include "engine/core/time.h"

namespace pitchmoor {

void AudioSource::Play() {
    const AudioClip* sound = clip.empty() ? nullptr : Audio::GetClip(clip);
    // Without a readable clip, whatever was playing is still cut off.
    if (!sound) return Stop();

    // A 3-second clip at pitch 2 ends 1.5 seconds from now; a looping one never runs out.
    _endsAt = loop ? std::numeric_limits<double>::infinity() : Time::RealNow() + sound->GetSeconds() / pitch;
    if (SoundDevice* device = Audio::GetDevice()) {
        if (!_voice) _voice = device->AddVoice();
        // Gives a new voice the volume and muting that were set before it existed.
        ApplyVolume();
        device->Play(*_voice, *sound, pitch, loop);
    }
}

void AudioSource::Stop() {
    _endsAt = 0;
    if (_voice) Audio::GetDevice()->Stop(*_voice);
}

bool AudioSource::IsPlaying() const {
    return Time::RealNow() < _endsAt;
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
    _muted = muted;
    ApplyVolume();
}

void AudioSource::ApplyVolume() const {
    if (_voice) Audio::GetDevice()->SetVolume(*_voice, _muted ? 0 : _volume);
}

}  // namespace pitchmoor
