/*
 * Turns the bytes of a WAV file into samples. Parse checks the file header, then searches the
 * chunks behind it from the start for the format and again for the data, so their order does not
 * matter. A missing, cut-off or unsupported part ends in a DataError.
 */
#include "engine/audio/audio_clip.h"

#include "engine/io/fields.h"

namespace pitchmoor {
namespace {

constexpr std::size_t kFileHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kFormatSize = 16;
constexpr std::uint32_t kPlainSamples = 1;
constexpr std::uint32_t kMaxSampleRate = 192000;

// Works from the last byte down to the first: 44 AC gives AC, then AC44, which is 44100. The cast
// keeps bytes above 127 from being sign-extended.
std::uint32_t ReadLittleEndian(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[at + size]);
    return value;
}

std::string_view FindChunk(std::string_view chunks, std::string_view id) {
    while (chunks.size() >= kChunkHeaderSize) {
        const std::size_t size = ReadLittleEndian(chunks, 4, 4);
        // The loop condition keeps this subtraction from wrapping below zero.
        if (size > chunks.size() - kChunkHeaderSize) break;
        if (chunks.starts_with(id)) return chunks.substr(kChunkHeaderSize, size);
        // Chunks are padded to an even length, so one of 5 bytes moves on by 8 + 5 + 1 = 14. The
        // minimum covers a last chunk without its padding byte.
        chunks.remove_prefix(std::min(chunks.size(), kChunkHeaderSize + size + size % 2));
    }
    throw DataError("the sound is incomplete");
}

int ReadSampleRate(std::string_view format) {
    if (format.size() < kFormatSize) throw DataError("the sound is incomplete");
    const std::uint32_t encoding = ReadLittleEndian(format, 0, 2);
    const std::uint32_t channels = ReadLittleEndian(format, 2, 2);
    const std::uint32_t rate = ReadLittleEndian(format, 4, 4);
    const std::uint32_t bits = ReadLittleEndian(format, 14, 2);
    // Rejecting a zero rate also keeps AudioClip::GetSeconds from dividing by zero.
    if (encoding != kPlainSamples || channels != 1 || bits != 16 || rate == 0 || rate > kMaxSampleRate) {
        throw DataError("the sound is not one channel of 16-bit samples");
    }
    return static_cast<int>(rate);
}

}  // namespace

AudioClip AudioClip::Parse(std::string_view wav) {
    if (wav.size() < kFileHeaderSize || !wav.starts_with("RIFF") || wav.substr(8, 4) != "WAVE") {
        throw DataError("this is no WAV file");
    }
    wav.remove_prefix(kFileHeaderSize);

    AudioClip clip;
    clip.sampleRate = ReadSampleRate(FindChunk(wav, "fmt "));
    const std::string_view data = FindChunk(wav, "data");
    // An odd last byte is dropped: 7 bytes give 3 samples.
    clip.samples.resize(data.size() / 2);
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        clip.samples[i] = static_cast<std::int16_t>(ReadLittleEndian(data, 2 * i, 2));
    }
    return clip;
}

}  // namespace pitchmoor
