/*
 * Turns JSON text into a checked tree and supplies the plain readers and error wording that the
 * header's templates build on. ParseJson refuses excessive nesting before it parses, and ReadJson
 * then wraps the tree in a root Entry. Readers of simple values test the kind through
 * Entry::Expect before converting, so a mismatch becomes a DataError that names the place. Nested
 * entries point back at their parents, which must stay alive while a child is read.
 */
#include "engine/io/json_fields.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/io/resources.h"
#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

constexpr int kMaxDepth = 64;
constexpr int kMaxQuotedLength = 40;

/// Copying, comparing and printing a document all recurse, so one that is too deep is never built.
bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            // An escaped quote must not end the text, or brackets after it would be counted: in
            // "a\"[" the bracket is still quoted.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            // Level 64 still passes; a 65th open bracket ends the scan.
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

std::string Describe(const Json& json) {
    if (json.is_array()) return fmt::format("a list of {}", json.size());
    if (json.is_object()) return "an object";
    return std::string(FirstCodePoints(ToText(json), kMaxQuotedLength));
}

}  // namespace

Json ParseJson(std::string_view text, std::string_view where) {
    if (IsTooDeep(text)) throw DataError(fmt::format("{}: nested deeper than {} levels.", where, kMaxDepth));
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        // Drops the library's error code in front and its quotation of the input behind.
        std::string_view reason = error.what();
        // Without a space, find gives npos, and npos + 1 wraps to 0, so the whole message stays.
        reason = reason.substr(reason.find(' ') + 1);
        throw DataError(fmt::format("{}: {}.", where, reason.substr(0, reason.find("; last read"))));
    }
}

Json ParseAsset(std::string_view path) {
    return ParseJson(Resources::Read(path), path);
}

std::string ToText(const Json& json, int indent) {
    return json.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

namespace json_fields {

// Recurses to the root and appends one step per level: document a.json, field size, index 2 and
// field x give "a.json: size[2].x". An index joins directly, except right below the document,
// where a space always follows the colon.
std::string Entry::Path() const {
    if (!_parent) return fmt::format("{}:", _key);
    const char* separator = !_parent->_parent ? " " : _index ? "" : ".";
    return _parent->Path() + separator + (_index ? fmt::format("[{}]", *_index) : std::string(_key));
}

void Entry::Expect(bool holds, std::string_view expectation) const {
    if (!holds) throw DataError(fmt::format("{} should be {}, not {}.", Path(), expectation, Describe(json)));
}

std::int64_t Entry::Integer(std::int64_t min, std::int64_t max) const {
    Expect(json.is_number(), "a whole number");
    const auto approximate = json.get<double>();
    // Decided before any conversion to int64: an unsigned 9223372036854775808 would turn negative,
    // and a float of 2^63 or more has no defined result. So 1e3 reads as 1000, 3.5 is not whole,
    // and 1e19 is reported as out of range.
    const bool fits = json.is_number_unsigned() ? json.get<std::uint64_t>() <= INT64_MAX
                      : json.is_number_float()  ? std::abs(approximate) < 0x1p63
                                                : true;
    Expect(approximate == std::trunc(approximate), "a whole number");
    if (!fits || json.get<std::int64_t>() < min || json.get<std::int64_t>() > max) {
        Expect(false, fmt::format("from {} to {}", min, max));
    }
    return json.get<std::int64_t>();
}

// JSON keys are texts, so "7" has to become 7 before an integer key can pass Integer, while an
// enumeration's name stays text for ReadName.
Json Entry::KeyAsValue(const std::string& key) {
    const auto number = ParseInt64(key);
    return number ? Json(*number) : Json(key);
}

void Read(const Entry& entry, bool& value) {
    entry.Expect(entry.json.is_boolean(), "true or false");
    value = entry.json.get<bool>();
}

void Read(const Entry& entry, float& value) {
    double number = 0;
    Read(entry, number);
    // Compared while still a double, since converting one beyond float's range, such as 1e39, is
    // undefined.
    entry.Expect(std::abs(number) <= std::numeric_limits<float>::max(), "a smaller number");
    value = static_cast<float>(number);
}

void Read(const Entry& entry, double& value) {
    entry.Expect(entry.json.is_number(), "a number");
    value = entry.json.get<double>();
}

void Read(const Entry& entry, std::string& value) {
    entry.Expect(entry.json.is_string(), "a text");
    value = entry.json.get_ref<const std::string&>();
}

void Read(const Entry& entry, Vec2& value) {
    std::array<float, 2> coordinates{};
    Read(entry, coordinates);
    value = {coordinates[0], coordinates[1]};
}

void Read(const Entry& entry, Color& value) {
    const auto color = entry.json.is_string() ? Color::Parse(entry.json.get<std::string>()) : std::nullopt;
    entry.Expect(color.has_value(), "a colour such as \"#1a2b3c\"");
    // Expect has thrown if there is no colour, so the optional is never empty here.
    value = *color;
}

void Read(const Entry& entry, Curve& value) {
    std::vector<Vec2> points;
    Read(entry, points);
    value = Curve(std::move(points));
}

void Read(const Entry& entry, Json& value) {
    value = entry.json;
}

}  // namespace json_fields
}  // namespace pitchmoor
