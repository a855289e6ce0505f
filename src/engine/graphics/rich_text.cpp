/*
 * Splits a marked-up text into spans of one style, and can strip or escape markup. The parser eats
 * the text from the front, trying a tag, then an entity, then one character, so a tag that is
 * refused appears as typed. Tags change the style state and set `_styleChanged`; a span is started
 * when the next character arrives, and takes its style from that state. Stripping runs the same
 * parser, so both agree on what counts as a tag.
 */
#include "engine/graphics/rich_text.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/text/strings.h"

namespace pitchmoor {
namespace {

constexpr float kMinSize = 1;
constexpr float kMaxSize = 1000;
// Counted in bytes from the `<`. When the `>` lies further away, the `<` is plain text.
constexpr std::size_t kMaxTagLength = 128;

/// Numeric, so that they survive a change of case.
constexpr std::pair<char, std::string_view> kEntities[] = {{'<', "&#60;"}, {'{', "&#123;"}, {'&', "&#38;"}};

constexpr std::pair<std::string_view, std::uint32_t> kColorNames[] = {
    {"white", 0xffffff},  {"black", 0x000000},  {"grey", 0x93a1ba}, {"gray", 0x93a1ba},
    {"red", 0xff5d6c},    {"green", 0x3ddc84},  {"blue", 0x4f8dff}, {"yellow", 0xffc53d},
    {"orange", 0xff9a3d}, {"purple", 0x8e5cf7}, {"cyan", 0x4fd1ff}};

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, hex] : kColorNames) {
        if (text == name) return Color::Rgb(hex);
    }
    if (text.starts_with('#')) text.remove_prefix(1);
    // The short forms have one digit for each channel, which is doubled: `f00` becomes `#ff0000`,
    // while `ffc53d` stays as it is.
    const std::size_t repeats = text.size() <= 4 ? 2 : 1;
    std::string hex = "#";
    for (const char digit : text) hex.append(repeats, digit);
    return Color::Parse(hex);
}

// With a base size of 20, `+4` gives 24, `-4` gives 16, `80%` gives 16 and `+50%` gives 30.
// Relative sizes start from the base size and not from the enclosing tag, so nesting does not add
// them up.
std::optional<float> ParseSize(std::string_view text, float baseSize) {
    const bool relative = text.starts_with('+') || text.starts_with('-');
    // `std::from_chars` reads a minus sign but refuses a plus.
    if (text.starts_with('+')) text.remove_prefix(1);

    float number = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, number);
    const std::string_view unit(rest, end);
    // `std::from_chars` also accepts `inf` and `nan`, which would get past the clamp or spoil the
    // layout. Trailing text other than a percent sign, as in `4px`, refuses the tag.
    if (error != std::errc() || !std::isfinite(number) || (!unit.empty() && unit != "%")) return std::nullopt;

    const float amount = unit.empty() ? number : baseSize * number / 100;
    return Clamp(relative ? baseSize + amount : amount, kMinSize, kMaxSize);
}

/// One `name` or `name=value` of a tag. The first of them names the tag.
struct Attribute {
    std::string_view name;
    std::string_view value;
};

/// Empty when a quotation is left open.
std::vector<Attribute> ParseAttributes(std::string_view tag) {
    const auto takeUntil = [&tag](std::string_view stops) {
        const std::string_view taken = tag.substr(0, tag.find_first_of(stops));
        tag.remove_prefix(taken.size());
        return taken;
    };
    const auto skip = [&tag](char c) { return tag.starts_with(c) && (tag.remove_prefix(1), true); };

    std::vector<Attribute> attributes;
    while (!tag.empty()) {
        // A leading space gives a first attribute without a name, which `Open` refuses. That keeps
        // the middle of `a < b > c` as plain text.
        Attribute attribute{takeUntil("= ")};
        if (skip('=')) {
            const std::string_view quote = skip('"') ? "\"" : skip('\'') ? "'" : "";
            attribute.value = takeUntil(quote.empty() ? " " : quote);
            if (!quote.empty() && !skip(quote.front())) return {};
        }
        attributes.push_back(attribute);
        while (skip(' ')) continue;
    }
    return attributes;
}

class MarkupParser {
public:
    explicit MarkupParser(float baseSize) : _baseSize(baseSize) {}

    std::vector<TextSpan> Parse(std::string_view text) && {
        while (!text.empty()) {
            if (!TakeTag(text) && !TakeEntity(text)) TakeCharacter(text);
        }
        return std::move(_spans);
    }

private:
    bool TakeTag(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        // The search also stops at another `<`, so in `1 < 2 <b>` the first one is plain and the
        // `<b>` still works. Quotation marks are not looked at here: a `>` inside a quoted value
        // ends the tag.
        const std::size_t end = text.substr(0, kMaxTagLength).find_first_of("<>", 1);
        if (end == std::string_view::npos || text[end] != '>') return false;

        // The values are lowered along with the names, so a sprite is looked up by its name in
        // lower case. The attributes are views into this string, which must live until `Open`
        // returns.
        std::string tag = ToLower(text.substr(1, end - 1));
        if (tag.ends_with('/')) tag.pop_back();
        if (!(tag.starts_with('/') ? Close(tag.substr(1)) : Open(ParseAttributes(tag)))) return false;
        text.remove_prefix(end + 1);
        // Needed after a sprite as well: without it, the text that follows would be appended to
        // the sprite's name.
        _styleChanged = true;
        return true;
    }

    bool TakeEntity(std::string_view& text) {
        for (const auto& [character, entity] : kEntities) {
            if (!text.starts_with(entity)) continue;
            Append(static_cast<char32_t>(character));
            text.remove_prefix(entity.size());
            return true;
        }
        return false;
    }

    void TakeCharacter(std::string_view& text) {
        std::size_t length = 0;
        Append(NextCodePoint(text, length));
        text.remove_prefix(length);
    }

    bool Open(const std::vector<Attribute>& attributes) {
        if (attributes.empty()) return false;
        const auto [name, value] = attributes.front();
        if (name == "sprite") return AddSprite(attributes);
        if (attributes.size() > 1) return false;
        if (name == "size") return Push(_sizes, ParseSize(value, _baseSize));
        if (name == "color") return Push(_colors, ParseColor(value));

        if (name == "b") {
            ++_boldDepth;
        } else if (name == "s") {
            ++_struckDepth;
        } else if (name == "br") {
            Append(U'\n');
        } else {
            return false;
        }
        return true;
    }

    // Bold and struck are counted, and sizes and colours are stacked, separately. Tags may
    // therefore close in another order than they were opened, and a closing tag too many has no
    // effect but still disappears from the text.
    bool Close(std::string_view name) {
        if (name == "b") {
            _boldDepth = std::max(0, _boldDepth - 1);
        } else if (name == "s") {
            _struckDepth = std::max(0, _struckDepth - 1);
        } else if (name == "size") {
            if (!_sizes.empty()) _sizes.pop_back();
        } else if (name == "color") {
            if (!_colors.empty()) _colors.pop_back();
        } else {
            return name == "sprite";
        }
        return true;
    }

    template <class T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    // Takes both `<sprite=gem>` and `<sprite name=gem>`; the last name given wins. A colour that
    // cannot be read is dropped and the sprite kept, whereas a sprite without a name leaves the
    // tag as plain text.
    bool AddSprite(const std::vector<Attribute>& attributes) {
        TextSpan sprite = EmptySpan();
        sprite.isSprite = true;
        for (const auto& [name, value] : attributes) {
            if (name == "name" || name == "sprite") sprite.text = value;
            if (name == "color") sprite.spriteColor = ParseColor(value);
        }
        if (sprite.text.empty()) return false;
        _spans.push_back(std::move(sprite));
        return true;
    }

    void Append(char32_t code) {
        if (std::exchange(_styleChanged, false)) _spans.push_back(EmptySpan());
        _spans.back().text += ToUtf8(code);
    }

    TextSpan EmptySpan() const {
        return {.size = _sizes.empty() ? _baseSize : _sizes.back(),
                .bold = _boldDepth > 0,
                .struck = _struckDepth > 0,
                .color = _colors.empty() ? std::nullopt : std::optional(_colors.back())};
    }

    float _baseSize;
    int _boldDepth = 0;
    int _struckDepth = 0;
    std::vector<float> _sizes;
    std::vector<Color> _colors;
    // True from the start, so that the first character opens a span before `back()` is used.
    bool _styleChanged = true;
    std::vector<TextSpan> _spans;
};

}  // namespace

std::vector<TextSpan> ParseMarkup(std::string_view text, float baseSize) {
    return MarkupParser(baseSize).Parse(text);
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    // The base size does not affect which tags are accepted, so any value does here.
    for (const TextSpan& span : ParseMarkup(text, kMinSize)) {
        if (!span.isSprite) plain += span.text;
    }
    return plain;
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    for (; !text.empty(); text.remove_prefix(1)) {
        const auto entity = std::ranges::find(kEntities, text.front(), &std::pair<char, std::string_view>::first);
        // An ampersand matters only where it could begin an entity. `R&D` stays as it is, while
        // `&#60;` becomes `&#38;#60;`, which is read back as `&#60;`.
        const bool plainAmpersand = text.starts_with('&') && !text.starts_with("&#");
        escaped += entity == std::end(kEntities) || plainAmpersand ? text.substr(0, 1) : entity->second;
    }
    return escaped;
}

}  // namespace pitchmoor
