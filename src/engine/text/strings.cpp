#include "engine/text/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace pitchmoor {
namespace {

std::string Narrow(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

std::string FoldCase(std::string_view text) {
    return Narrow(icu::UnicodeString::fromUTF8(text).foldCase());
}

template <class Number, class... Base>
std::optional<Number> ParseAll(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string_view WithoutPlus(std::string_view text) {
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

}  // namespace

std::string Trim(std::string_view text) {
    std::size_t begin = text.size();
    std::size_t end = text.size();
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (IsWhiteSpace(NextCodePoint(text, offset))) continue;
        begin = std::min(begin, start);
        end = offset;
    }
    return std::string(text.substr(begin, end - begin));
}

bool IsBlank(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        if (!IsWhiteSpace(NextCodePoint(text, offset))) return false;
    }
    return true;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
        pieces.emplace_back(text.substr(0, at));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines = Split(text, '\n');
    if (lines.back().empty()) lines.pop_back();
    for (std::string& line : lines) {
        if (line.ends_with('\r')) line.pop_back();
    }
    return lines;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (std::size_t i = 0; i < pieces.size(); ++i) result.append(i == 0 ? "" : separator).append(pieces[i]);
    return result;
}

std::string PercentDecode(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool escape = text[i] == '%' && i + 2 < text.size();
        const auto byte = escape ? ParseAll<unsigned char>(text.substr(i + 1, 2), 16) : std::nullopt;
        result += byte ? static_cast<char>(*byte) : text[i];
        if (byte) i += 2;
    }
    return result;
}

std::string ToUpper(std::string_view text) {
    return Narrow(icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()));
}

std::string ToLower(std::string_view text) {
    return Narrow(icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return FoldCase(a) == FoldCase(b);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view piece) {
    return FoldCase(text).find(FoldCase(piece)) != std::string::npos;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return FoldCase(text).starts_with(FoldCase(prefix));
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseAll<int>(WithoutPlus(text));
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseAll<std::int64_t>(WithoutPlus(text));
}

std::optional<double> ParseDouble(std::string_view text) {
    const auto number = ParseAll<double>(WithoutPlus(text));
    return number && std::isfinite(*number) ? number : std::nullopt;
}

char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
    UChar32 codePoint = 0;
    U8_NEXT_OR_FFFD(text.data(), offset, text.size(), codePoint);  // NOLINT(bugprone-inc-dec-in-conditions)
    return static_cast<char32_t>(codePoint);
}

int CountCodePoints(std::string_view text) {
    int count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) NextCodePoint(text, offset);
    return count;
}

std::string_view FirstCodePoints(std::string_view text, int count) {
    std::size_t offset = 0;
    for (; count > 0 && offset < text.size(); --count) NextCodePoint(text, offset);
    return text.substr(0, offset);
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < text.size();) codePoints += NextCodePoint(text, offset);
    return codePoints;
}

std::string ToUtf8(char32_t codePoint) {
    return Narrow(icu::UnicodeString(static_cast<UChar32>(codePoint)));
}

std::string ToUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) text += ToUtf8(codePoint);
    return text;
}

bool IsWhiteSpace(char32_t codePoint) {
    return u_isUWhiteSpace(static_cast<UChar32>(codePoint));
}

bool IsLetter(char32_t codePoint) {
    return u_isalpha(static_cast<UChar32>(codePoint));
}

bool IsDigit(char32_t codePoint) {
    return u_isdigit(static_cast<UChar32>(codePoint));
}

}  // namespace pitchmoor
