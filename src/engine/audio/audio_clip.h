#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace pitchmoor {

/// A sound in memory: one channel of 16-bit samples.
struct AudioClip {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;

    /// Reads a WAV file of that form; throws `DataError` for anything else.
    static AudioClip Parse(std::string_view wav);

    double GetSeconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

}  // namespace pitchmoor
