/*
 * Supplies the plain, non-template half of packing and unpacking. Output gives the packer raw
 * buffer space and enlarges it on demand; Parse turns bytes into an object tree within limits, and
 * FieldFinder looks up a record's fields in that tree. Vectors, colours and curves are packed as
 * lists, so the Write and Read of each must agree on order and length. Failures in reading leave
 * as DataError, gaining field names on their way out through nested records.
 */
#include "engine/io/packed_fields.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace pitchmoor::packed_fields {
namespace {

constexpr std::size_t kMaxElements = 1 << 20;
constexpr std::size_t kMaxDepth = 32;

template <class Number>
Number FiniteOrZero(Number value) {
    if (std::isfinite(value)) return value;
    Log::Error("Pack: {} is written as 0.", value);
    return 0;
}

}  // namespace

// Takes the written size first, because resizing may move the buffer and leave _next dangling.
// Called only when extra exceeds the room left, so the new size is always larger and no written
// byte is cut off: 100 written and 28 more give 256. Doubling keeps repeated growth cheap.
void Output::Grow(std::size_t extra) {
    const std::size_t written = GetWritten().size();
    _buffer.resize(2 * (written + extra));
    _next = _buffer.data() + written;
    _end = _buffer.data() + _buffer.size();
}

void Refuse(std::string_view expectation) {
    throw DataError(fmt::format("expected {}.", expectation));
}

// Each enclosing record adds its own field, so a bad x inside size reads "size: x: expected a
// number."
void RefuseField(std::string_view name, const DataError& error) {
    throw DataError(fmt::format("{}: {}", name, error.what()));
}

Object Parse(std::string_view bytes, msgpack::zone& zone) {
    // Room for a list is taken when its size is read, so a size that the bytes cannot hold is refused first.
    const std::size_t elements = std::min(bytes.size(), kMaxElements);
    // Each element takes at least one byte, so a five-byte input that claims a million elements
    // fails before memory is reserved for them.
    const msgpack::unpack_limit limit(elements, elements, bytes.size(), bytes.size(), bytes.size(), kMaxDepth);
    const auto referToBytes = [](msgpack::type::object_type, std::size_t, void*) { return true; };
    try {
        std::size_t end = 0;
        const Object tree = msgpack::unpack(zone, bytes.data(), bytes.size(), end, referToBytes, nullptr, limit);
        // This form of unpack stops after the first object, so trailing bytes would otherwise go
        // unnoticed.
        if (end != bytes.size()) throw msgpack::parse_error("bytes after the end");
        return tree;
    } catch (const std::exception& error) {
        throw DataError(fmt::format("The packed data is damaged: {}.", error.what()));
    }
}

FieldFinder::FieldFinder(const Object& record) {
    if (record.type != msgpack::type::MAP) Refuse("a record");
    _fields = record.via.map;
}

// Resumes behind the last match and goes round at most once. With a, b, c packed and a just found,
// asking for c tries b and c; asking for b then wraps to a and b. An absent name costs a full
// round but ends where it began, so later lookups in order stay quick.
const Object* FieldFinder::Find(std::string_view name) {
    for (std::uint32_t tried = 0; tried < _fields.size; ++tried) {
        if (_next == _fields.size) _next = 0;
        const auto& [key, value] = _fields.ptr[_next++];
        if (key.type == msgpack::type::STR && name == std::string_view(key.via.str.ptr, key.via.str.size))
            return &value;
    }
    return nullptr;
}

void Write(Packer& packer, float value) {
    packer.pack_float(FiniteOrZero(value));
}

void Write(Packer& packer, double value) {
    packer.pack_double(FiniteOrZero(value));
}

void Write(Packer& packer, Vec2 value) {
    Write(packer, std::array{value.x, value.y});
}

void Write(Packer& packer, const Color& value) {
    Write(packer, std::array{value.r, value.g, value.b, value.a});
}

void Write(Packer& packer, const Curve& value) {
    Write(packer, value.GetPoints());
}

void Read(const Object& object, bool& value) {
    if (object.type != msgpack::type::BOOLEAN) Refuse("true or false");
    value = object.via.boolean;
}

void Read(const Object& object, float& value) {
    double number = 0;
    Read(object, number);
    if (std::abs(number) > std::numeric_limits<float>::max()) Refuse("a smaller number");
    value = static_cast<float>(number);
}

void Read(const Object& object, double& value) {
    switch (object.type) {
        // The library widens a 32-bit float while unpacking, so both kinds are held in f64.
        case msgpack::type::FLOAT32:
        case msgpack::type::FLOAT64: value = object.via.f64; break;
        case msgpack::type::POSITIVE_INTEGER: value = static_cast<double>(object.via.u64); break;
        case msgpack::type::NEGATIVE_INTEGER: value = static_cast<double>(object.via.i64); break;
        default: Refuse("a number");
    }
    if (!std::isfinite(value)) Refuse("a finite number");
}

void Read(const Object& object, std::string& value) {
    if (object.type != msgpack::type::STR) Refuse("a text");
    // Copies the text out of the packed bytes, so the record does not depend on their lifetime.
    value = std::string_view(object.via.str.ptr, object.via.str.size);
}

void Read(const Object& object, Vec2& value) {
    std::array<float, 2> coordinates{};
    Read(object, coordinates);
    value = {coordinates[0], coordinates[1]};
}

void Read(const Object& object, Color& value) {
    std::array<float, 4> channels{};
    Read(object, channels);
    value = {channels[0], channels[1], channels[2], channels[3]};
}

void Read(const Object& object, Curve& value) {
    std::vector<Vec2> points;
    Read(object, points);
    value = Curve(std::move(points));
}

}  // namespace pitchmoor::packed_fields
