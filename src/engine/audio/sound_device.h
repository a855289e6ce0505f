#pragma once

#include <map>
#include <memory>
#include <vector>

namespace pitchmoor {

struct AudioClip;

/// The loudspeaker, as the current OpenAL context. Each voice plays one clip at a time.
class SoundDevice {
public:
    using Voice = unsigned;

    /// Null, with a warning, when there is none.
    static std::unique_ptr<SoundDevice> Open();

    SoundDevice(const SoundDevice&) = delete;
    ~SoundDevice();

    /// It lasts as long as the device.
    Voice AddVoice();
    /// The clip must outlive the device.
    void Play(Voice voice, const AudioClip& clip, float pitch, bool loop);
    void Stop(Voice voice);
    void SetVolume(Voice voice, float volume);
    void SetSilenced(bool silenced);

private:
    SoundDevice() = default;

    unsigned GetBuffer(const AudioClip& clip);

    std::vector<Voice> _voices;
    std::map<const AudioClip*, unsigned> _buffers;
};

}  // namespace pitchmoor
