#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/enum_names.h"
#include "engine/io/field_kinds.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"

/// Records as JSON. A key is the field's name without its leading underscore. A named enumeration is its name (its
/// number is read too), a `Vec2` is [x, y], a `Color` "#rrggbb", a `Curve` a list of points and a map an object.
/// Unknown keys are ignored, and a null counts as absent. Every failure is a `DataError`.
namespace pitchmoor {

using Json = nlohmann::json;

/// `where` names the document in messages.
Json ParseJson(std::string_view text, std::string_view where);
Json ParseAsset(std::string_view path);
/// One line, or indented. Bytes that are not UTF-8 are replaced.
std::string ToText(const Json& json, int indent = -1);

namespace json_fields {

/// A value and the way to it, which is spelled out only when something is wrong.
class Entry {
public:
    Entry(const Json& json, std::string_view document) : json(json), _key(document) {}
    Entry(const Json& json, const Entry& parent, std::string_view key) : json(json), _parent(&parent), _key(key) {}
    Entry(const Entry& parent, std::size_t index) : json(parent.json[index]), _parent(&parent), _index(index) {}

    void Expect(bool holds, std::string_view expectation) const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    /// A map's key as the number that it spells, or else as text.
    static Json KeyAsValue(const std::string& key);

    const Json& json;

private:
    std::string Path() const;

    const Entry* _parent = nullptr;
    std::string_view _key;
    std::optional<std::size_t> _index;
};

constexpr std::string_view KeyOf(std::string_view field) {
    return field.starts_with('_') ? field.substr(1) : field;
}

void Read(const Entry& entry, bool& value);
void Read(const Entry& entry, float& value);
void Read(const Entry& entry, double& value);
void Read(const Entry& entry, std::string& value);
void Read(const Entry& entry, Vec2& value);
void Read(const Entry& entry, Color& value);
void Read(const Entry& entry, Curve& value);
void Read(const Entry& entry, Json& value);

template <NamedEnum Enum>
Enum ReadName(const Entry& entry) {
    std::string names;
    for (const auto& [value, name] : EnumNames(Enum{})) {
        if (entry.json.is_string() ? entry.json.get_ref<const std::string&>() == name
                                   : entry.json == static_cast<std::int64_t>(value)) {
            return value;
        }
        names.append(names.empty() ? "one of " : ", ").append(name);
    }
    entry.Expect(false, names);
    return {};
}

template <class T>
void Read(const Entry& entry, T& value) {
    using namespace field_kinds;
    const Json& json = entry.json;
    if constexpr (Record<T>) {
        entry.Expect(json.is_object(), "an object");
        auto field = [&]<class Field>(const char* name, Field& member) {
            const auto found = json.find(KeyOf(name));
            if (found == json.end() || (found->is_null() && !Nullable<Field>)) return;
            Read(Entry(*found, entry, KeyOf(name)), member);
        };
        value.Fields(field);
    } else if constexpr (NamedEnum<T>) {
        value = ReadName<T>(entry);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number;
        Read(entry, number);
        value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        constexpr auto kMax = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(entry.Integer(std::numeric_limits<T>::min(), kMax));
    } else if constexpr (Nullable<T>) {
        json.is_null() ? value.reset() : Read(entry, Emplace(value));
    } else if constexpr (Array<T>) {
        entry.Expect(json.is_array() && json.size() == value.size(), "a list of " + std::to_string(value.size()));
        for (std::size_t i = 0; i < value.size(); ++i) Read(Entry(entry, i), value[i]);
    } else if constexpr (Map<T>) {
        entry.Expect(json.is_object(), "an object");
        value.clear();
        for (auto item = json.begin(); item != json.end(); ++item) {
            if constexpr (std::is_same_v<typename T::key_type, std::string>) {
                Read(Entry(*item, entry, item.key()), value[item.key()]);
            } else {
                typename T::key_type key{};
                Read(Entry(Entry::KeyAsValue(item.key()), entry, item.key()), key);
                Read(Entry(*item, entry, item.key()), value[key]);
            }
        }
    } else {
        static_assert(Vector<T> || Set<T>, "This type cannot be a field.");
        entry.Expect(json.is_array(), "a list");
        value.clear();
        for (std::size_t i = 0; i < json.size(); ++i) {
            auto element = typename T::value_type();
            Read(Entry(entry, i), element);
            value.insert(value.end(), std::move(element));
        }
    }
}

}  // namespace json_fields

/// Fills a record, or any other value that a field may be. After a failure it may be filled in part.
template <class T>
void ReadJson(const Json& json, T& record, std::string_view where) {
    json_fields::Read(json_fields::Entry(json, where), record);
}

template <class T>
void LoadAsset(std::string_view path, T& record) {
    ReadJson(ParseAsset(path), record, path);
}

template <class T>
T LoadAsset(std::string_view path) {
    T record = T();
    LoadAsset(path, record);
    return record;
}

template <class T>
Json WriteJson(const T& value) {
    using namespace field_kinds;
    if constexpr (Record<T>) {
        Json object = Json::object();
        VisitFields(value, [&](const char* name, const auto& member) {
            object[std::string(json_fields::KeyOf(name))] = WriteJson(member);
        });
        return object;
    } else if constexpr (NamedEnum<T>) {
        return NameOf(value).empty() ? Json(static_cast<std::int64_t>(value)) : Json(NameOf(value));
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return Json::array({value.x, value.y});
    } else if constexpr (std::is_same_v<T, Color>) {
        return value.ToHex();
    } else if constexpr (std::is_same_v<T, Curve>) {
        return WriteJson(value.GetPoints());
    } else if constexpr (Nullable<T>) {
        return value ? WriteJson(*value) : Json();
    } else if constexpr (Map<T>) {
        Json object = Json::object();
        for (const auto& [key, mapped] : value) {
            const Json name = WriteJson(key);
            object[name.is_string() ? name.get<std::string>() : name.dump()] = WriteJson(mapped);
        }
        return object;
    } else if constexpr (Vector<T> || Array<T> || Set<T>) {
        Json list = Json::array();
        for (const typename T::value_type& element : value) list.push_back(WriteJson(element));
        return list;
    } else {
        return Json(value);
    }
}

}  // namespace pitchmoor
