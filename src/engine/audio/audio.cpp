/*
 * Loads clips and opens the sound device on first demand and keeps the outcome, failures included,
 * so neither is tried twice.
 */
#include "engine/audio/audio.h"

#include "engine/audio/sound_device.h"
#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/platform/application.h"

namespace pitchmoor {

Audio::Audio(bool useDevice) : _mayOpenDevice(useDevice) {
    _pause = Application::OnPause.Subscribe([this](bool paused) {
        if (_device) _device->SetSilenced(paused);
    });
}

// Members go in reverse order of declaration, so the device is gone before the clips that its
// buffers are keyed by.
Audio::~Audio() = default;

const AudioClip* Audio::GetClip(const std::string& name) {
    const auto [entry, isNew] = Instance->_clips.try_emplace(name);
    std::optional<AudioClip>& clip = entry->second;
    if (isNew) {
        try {
            clip = AudioClip::Parse(Resources::Read("sounds/" + name + ".wav"));
        } catch (const DataError& error) {
            Log::Error("Cannot play the sound '{}': {}", name, error.what());
        }
    }
    return clip ? &*clip : nullptr;
}

SoundDevice* Audio::GetDevice() {
    // The flag is cleared before opening, so a failed attempt leaves the device null for good.
    if (std::exchange(Instance->_mayOpenDevice, false)) Instance->_device = SoundDevice::Open();
    return Instance->_device.get();
}

}  // namespace pitchmoor
