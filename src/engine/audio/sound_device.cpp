/*
 * Plays clips through OpenAL. Open makes a context current and the other calls work on that one,
 * so the class stores no handle to it. Each clip is uploaded once, into a buffer that all voices
 * can share.
 */
#include "engine/audio/sound_device.h"

#include <span>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace pitchmoor {

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (!context) {
        if (device) alcCloseDevice(device);
        Log::Warning("No sound device; the game stays silent.");
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<SoundDevice>(new SoundDevice());
}

SoundDevice::~SoundDevice() {
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses.
    for (const Voice& voice : _voices) alDeleteSources(1, &voice);
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);

    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = alcGetContextsDevice(context);
    // The context is released before it is destroyed, and the device can close only once its
    // contexts are gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

SoundDevice::Voice SoundDevice::AddVoice() {
    alGenSources(1, &_voices.emplace_back());
    return _voices.back();
}

void SoundDevice::Play(Voice voice, const AudioClip& clip, float pitch, bool loop) {
    // A source that is playing or paused does not accept another buffer, so it is stopped first.
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(GetBuffer(clip)));
    alSourcef(voice, AL_PITCH, pitch);
    alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(voice);
}

void SoundDevice::Stop(Voice voice) {
    alSourceStop(voice);
}

void SoundDevice::SetVolume(Voice voice, float volume) {
    alSourcef(voice, AL_GAIN, volume);
}

void SoundDevice::SetSilenced(bool silenced) {
    // The listener's gain scales all voices together and leaves each one's own volume as it was.
    alListenerf(AL_GAIN, silenced ? 0.0f : 1.0f);
}

unsigned SoundDevice::GetBuffer(const AudioClip& clip) {
    // The key is the clip's address, so a clip must stay in place and unchanged once it has been
    // played.
    const auto [entry, isNew] = _buffers.try_emplace(&clip);
    if (isNew) {
        const auto bytes = std::as_bytes(std::span(clip.samples));
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, AL_FORMAT_MONO16, bytes.data(), static_cast<ALsizei>(bytes.size()),
                     clip.sampleRate);
    }
    return entry->second;
}

}  // namespace pitchmoor
