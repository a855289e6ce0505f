#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include <msgpack.hpp>

#include "engine/core/enum_names.h"
#include "engine/io/field_kinds.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"

/// Records as MessagePack, each a map of its fields by name, so that versions can read each other's: an unknown field
/// is skipped and an absent one keeps its value. An enumeration is its number. A shared pointer is written as its
/// target, so two that shared one come back apart; any pointer may come back null.
namespace pitchmoor {
namespace packed_fields {

/// Where the packer writes: over the start of a buffer, which grows as needed.
class Output {
public:
    explicit Output(std::string& buffer) : _buffer(buffer), _next(buffer.data()), _end(_next + buffer.size()) {}

    // Inlined, most writes are of a size known at compile time.
    [[gnu::always_inline]] void write(const char* bytes, std::size_t size) {
        if (size > static_cast<std::size_t>(_end - _next)) Grow(size);
        std::char_traits<char>::copy(std::exchange(_next, _next + size), bytes, size);
    }
    std::string_view GetWritten() const { return {_buffer.data(), _next}; }

private:
    void Grow(std::size_t extra);

    std::string& _buffer;
    char* _next;
    char* _end;
};

using Packer = msgpack::packer<Output>;
using Object = msgpack::object;

[[noreturn]] void Refuse(std::string_view expectation);
/// Throws the same error again, with the field's name in front.
[[noreturn]] void RefuseField(std::string_view name, const DataError& error);
/// The tree lives in the zone, and its texts point into the bytes.
Object Parse(std::string_view bytes, msgpack::zone& zone);

/// Finds the fields of a packed record, quickest when they are asked for in the order of writing.
class FieldFinder {
public:
    explicit FieldFinder(const Object& record);
    const Object* Find(std::string_view name);

private:
    msgpack::object_map _fields{};
    std::uint32_t _next = 0;
};

template <class Enum>
void CheckEnum(Enum value) {
    if constexpr (NamedEnum<Enum>) {
        if (NameOf(value).empty()) Refuse("a known value");
    }
}

inline void Write(Packer& packer, std::string_view text) {
    packer.pack_str(static_cast<std::uint32_t>(text.size()));
    packer.pack_str_body(text.data(), static_cast<std::uint32_t>(text.size()));
}
void Write(Packer& packer, float value);
void Write(Packer& packer, double value);
void Write(Packer& packer, Vec2 value);
void Write(Packer& packer, const Color& value);
void Write(Packer& packer, const Curve& value);

template <class T>
void Write(Packer& packer, const T& value) {
    using namespace field_kinds;
    if constexpr (Record<T>) {
        std::uint32_t count = 0;
        VisitFields(value, [&](const char*, const auto&) { ++count; });
        packer.pack_map(count);
        VisitFields(value, [&](std::string_view name, const auto& member) {
            Write(packer, name);
            Write(packer, member);
        });
    } else if constexpr (std::is_same_v<T, bool>) {
        value ? packer.pack_true() : packer.pack_false();
    } else if constexpr (std::is_enum_v<T>) {
        CheckEnum(value);
        Write(packer, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        std::is_signed_v<T> ? packer.pack_int64(value) : packer.pack_uint64(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        Write(packer, std::string_view(value));
    } else if constexpr (Nullable<T>) {
        value ? Write(packer, *value) : void(packer.pack_nil());
    } else if constexpr (Map<T>) {
        packer.pack_map(static_cast<std::uint32_t>(value.size()));
        for (const auto& [key, mapped] : value) {
            Write(packer, key);
            Write(packer, mapped);
        }
    } else {
        static_assert(Vector<T> || Array<T> || Set<T>, "This type cannot be a field.");
        packer.pack_array(static_cast<std::uint32_t>(value.size()));
        for (const typename T::value_type& element : value) Write(packer, element);
    }
}

void Read(const Object& object, bool& value);
void Read(const Object& object, float& value);
void Read(const Object& object, double& value);
void Read(const Object& object, std::string& value);
void Read(const Object& object, Vec2& value);
void Read(const Object& object, Color& value);
void Read(const Object& object, Curve& value);

template <class Integer>
Integer ReadInteger(const Object& object) {
    if (object.type == msgpack::type::POSITIVE_INTEGER && std::in_range<Integer>(object.via.u64)) {
        return static_cast<Integer>(object.via.u64);
    }
    if (object.type == msgpack::type::NEGATIVE_INTEGER && std::in_range<Integer>(object.via.i64)) {
        return static_cast<Integer>(object.via.i64);
    }
    Refuse("a whole number that fits");
}

template <class T>
void Read(const Object& object, T& value) {
    using namespace field_kinds;
    if constexpr (Record<T>) {
        auto field = [finder = FieldFinder(object)](std::string_view name, auto& member) mutable {
            try {
                if (const Object* found = finder.Find(name)) Read(*found, member);
            } catch (const DataError& error) {
                RefuseField(name, error);
            }
        };
        value.Fields(field);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(object));
        CheckEnum(value);
    } else if constexpr (std::is_integral_v<T>) {
        value = ReadInteger<T>(object);
    } else if constexpr (Nullable<T>) {
        object.is_nil() ? value.reset() : Read(object, Emplace(value));
    } else if constexpr (Map<T>) {
        if (object.type != msgpack::type::MAP) Refuse("a map");
        value.clear();
        for (std::uint32_t i = 0; i < object.via.map.size; ++i) {
            auto key = typename T::key_type();
            Read(object.via.map.ptr[i].key, key);
            Read(object.via.map.ptr[i].val, value[key]);
        }
    } else if constexpr (Array<T>) {
        if (object.type != msgpack::type::ARRAY || object.via.array.size != value.size())
            Refuse("a list of fixed size");
        for (std::size_t i = 0; i < value.size(); ++i) Read(object.via.array.ptr[i], value[i]);
    } else {
        if (object.type != msgpack::type::ARRAY) Refuse("a list");
        value.clear();
        if constexpr (Vector<T>) value.reserve(object.via.array.size);
        for (std::uint32_t i = 0; i < object.via.array.size; ++i) {
            auto element = typename T::value_type();
            Read(object.via.array.ptr[i], element);
            value.insert(value.end(), std::move(element));
        }
    }
}

}  // namespace packed_fields

/// Never writes what `Unpack` would refuse: a number that is not finite is logged and written as 0, and a value that
/// its named enumeration does not have is a `DataError`.
/// The result lies in `scratch`. Keep that for the next call: for a large record, fresh memory costs more than packing.
template <class T>
std::string_view Pack(const T& record, std::string& scratch) {
    packed_fields::Output output(scratch);
    packed_fields::Packer packer(output);
    packed_fields::Write(packer, record);
    return output.GetWritten();
}

template <class T>
std::string Pack(const T& record) {
    std::string bytes;
    bytes.resize(Pack(record, bytes).size());
    return bytes;
}

/// Throws `DataError` for anything that is damaged or of the wrong type; the record may then be filled in part.
template <class T>
void Unpack(std::string_view bytes, T& record) {
    msgpack::zone zone;
    packed_fields::Read(packed_fields::Parse(bytes, zone), record);
}

}  // namespace pitchmoor
