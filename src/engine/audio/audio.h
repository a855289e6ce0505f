#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/signal.h"
#include "engine/core/singleton.h"

namespace pitchmoor {

class SoundDevice;

/// The game's sounds and its loudspeaker. A clip is read, and the device opened, when it is first needed.
class Audio : public Singleton<Audio> {
public:
    explicit Audio(bool useDevice);
    ~Audio();

    /// The clip in `sounds/<name>.wav`. Null, with one logged error, when it cannot be read.
    static const AudioClip* GetClip(const std::string& name);
    /// Null when the game runs silently, or the machine has no sound.
    static SoundDevice* GetDevice();

private:
    std::map<std::string, std::optional<AudioClip>> _clips;
    std::unique_ptr<SoundDevice> _device;
    bool _mayOpenDevice;
    Subscription _pause;
};

}  // namespace pitchmoor
