// What lies behind a save's valid checksum. It must be refused, or else survive play.

#include <algorithm>
#include <climits>
#include <random>

#include "career/save/save_file.h"
#include "engine/io/files.h"
#include "engine/io/packed_fields.h"
#include "fuzz/fuzzed_game.h"

using namespace pitchmoor;

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr int kAbsurdNumbers[] = {INT_MIN, -100'000, -2, -1, 0, 1, 2, 7, 19, 101, 9'999, 100'000, INT_MAX};
/// One mutation in so many is left to libFuzzer, which works on bytes.
constexpr unsigned kByteMutationOdds = 8;
/// One walk in so many ends at a list or record that it could enter.
constexpr unsigned kStopOdds = 10;

/// Walks down at random, and makes what it arrives at absurd.
void Spoil(msgpack::object& object, std::minstd_rand& random) {
    const bool enters = random() % kStopOdds != 0;
    if (object.type == msgpack::type::MAP && object.via.map.size > 0 && enters) {
        Spoil(object.via.map.ptr[random() % object.via.map.size].val, random);
    } else if (object.type == msgpack::type::ARRAY && object.via.array.size > 0) {
        auto& list = object.via.array;
        enters ? Spoil(list.ptr[random() % list.size], random) : void(list.size = random() % 2 * list.size / 2);
    } else if (object.type == msgpack::type::BOOLEAN) {
        object.via.boolean = !object.via.boolean;
    } else if (object.type == msgpack::type::STR) {
        object.via.str.size /= 2;
    } else if (object.type == msgpack::type::MAP) {
        random() % 2 ? void(object.via.map.size = 0) : void(object = msgpack::object());
    } else {
        object = msgpack::object(kAbsurdNumbers[random() % std::size(kAbsurdNumbers)]);
    }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) try {
    std::minstd_rand random(seed);
    if (random() % kByteMutationOdds == 0) return LLVMFuzzerMutate(data, size, maxSize);

    msgpack::zone zone;
    msgpack::object tree = packed_fields::Parse(AsText(data, size), zone);
    Spoil(tree, random);
    msgpack::sbuffer packed;
    msgpack::pack(packed, tree);
    if (packed.size() > maxSize) return size;
    std::copy_n(packed.data(), packed.size(), data);
    return packed.size();
} catch (const DataError&) {
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedGame game;
    Files::Replace(FuzzedGame::kSaveFile, FrameAsSaveFile(AsText(data, size)));
    game.ContinueCareer();
    return 0;
}
