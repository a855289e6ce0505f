#pragma once

#include <stdexcept>

namespace pitchmoor {

/// A record that is saved or authored names its fields once, and every reader and writer works from that list:
///
///     template <class Archive>
///     void Fields(Archive& field) {
///         field("_age", _age);
///         field("_stats", _stats);
///     }
///
/// A field may be a bool, number, enumeration, string, `Vec2`, `Color`, `Curve` or record, or a vector, array, map,
/// optional, unique or shared pointer of those. An absent field keeps the value that the default constructor gave it.
/// The archives are in `json_fields.h` and `packed_fields.h`; only loaders and save code include them.
struct FieldProbe {
    template <class Value>
    void operator()(const char* /*name*/, Value& /*value*/) {}
};

template <class T>
concept Record = requires(T& record, FieldProbe& field) {
    record.Fields(field);
};

/// A file could not be read, understood or written. The message names the file and, where it can, the entry.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace pitchmoor
