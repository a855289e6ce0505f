#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// All text is UTF-8.
namespace pitchmoor {

/// Without the white space, in any script, at both ends.
std::string Trim(std::string_view text);
bool IsBlank(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces: "a,,b" has three and "" has one.
std::vector<std::string> Split(std::string_view text, char separator);
/// Lines end in "\n" or "\r\n". The last one need not.
std::vector<std::string> SplitLines(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// "%41" gives "A"; a percent sign without two hexadecimal digits stays.
std::string PercentDecode(std::string_view text);

// Case follows the rules common to all languages.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view piece);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);

// The whole text must be one finite number that fits, with an optional sign and no white space.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Reads the code point at `offset`, which must be inside the text, and moves past it. Bad bytes give U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);
int CountCodePoints(std::string_view text);
/// A view of at most `count` code points from the start.
std::string_view FirstCodePoints(std::string_view text, int count);
std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(char32_t codePoint);
std::string ToUtf8(std::u32string_view codePoints);

bool IsWhiteSpace(char32_t codePoint);
bool IsLetter(char32_t codePoint);
bool IsDigit(char32_t codePoint);

}  // namespace pitchmoor
