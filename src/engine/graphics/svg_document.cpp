/*
 * Reads an SVG text once, keeps it in a simpler form, and draws that at whatever size is asked
 * for. The constructor parses the XML, works out size and view box, and has the flattener write
 * the tree back as plain groups and shapes with each `<use>` replaced by a copy of its target.
 * `Rasterize` wraps this content in a new `<svg>` element and hands it to SDL_image. The flattener
 * holds views and pointers into the parsed tree, so it must not outlive the root.
 */
#include "engine/graphics/svg_document.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/graphics/xml.h"
#include "engine/io/fields.h"

namespace pitchmoor {
namespace {

/// Small pictures are drawn larger and reduced, which hides the seams between shapes that touch.
constexpr int kSupersampledSide = 384;
constexpr int kMaxSupersampling = 4;

/// SDL_image's own stack of styles is 128 deep.
constexpr int kMaxDepth = 100;
// The depth alone does not bound the output: ten groups that each use the one before twice already
// hold 1024 copies of the first.
constexpr std::size_t kMaxContentBytes = 8 << 20;

// Skipped where they stand, but still indexed, so a `<use>` can reach a symbol or a shape inside
// one of them.
constexpr std::string_view kUndrawn[] = {"metadata", "clipPath", "mask", "marker", "pattern", "symbol", "text"};
constexpr std::string_view kPlacement[] = {"x", "y", "width", "height", "viewBox"};

/// Takes the next number of a list; 0 when there is none.
float TakeNumber(std::string_view& text) {
    // At the end of the list the search gives `npos`, which the minimum turns into the whole rest.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" ,\t\r\n")));
    float number = 0;
    text.remove_prefix(std::from_chars(text.data(), text.data() + text.size(), number).ptr - text.data());
    return number;
}

/// 0 for a percentage.
float LengthOf(const XmlElement& element, std::string_view attribute) {
    std::string_view text = element.Get(attribute);
    return text.ends_with('%') ? 0 : TakeNumber(text);
}

class Flattener {
public:
    explicit Flattener(const XmlElement& root) {
        // The whole tree is indexed before anything is written, as a `<use>` may point to an
        // element further on. Where an id occurs twice, the first one counts.
        Index(root);
        WriteGroup(root, 0);
    }

    std::string TakeContent() { return std::move(_content); }

private:
    void Index(const XmlElement& element) {
        if (const std::string_view id = element.Get("id"); !id.empty()) _byId.emplace(id, &element);
        for (const XmlElement& child : element.children) Index(child);
    }

    void Write(const XmlElement& element, int depth) {
        // This is also what ends a `<use>` that lies inside its own target.
        if (depth > kMaxDepth || _content.size() > kMaxContentBytes) throw DataError("it repeats itself without end");
        if (std::ranges::count(kUndrawn, element.name) > 0) return;
        if (element.name == "use") return WriteUse(element, depth);
        if (element.name == "svg") return WriteGroup(element, depth);

        OpenTag(element.name, element);
        for (const XmlElement& child : element.children) Write(child, depth + 1);
        _content += fmt::format("</{}>", element.name);
    }

    void WriteGroup(const XmlElement& element, int depth) {
        OpenTag("g", element);
        for (const XmlElement& child : element.children) Write(child, depth + 1);
        _content += "</g>";
    }

    void WriteUse(const XmlElement& use, int depth) {
        const std::string_view link = use.Get("href").empty() ? use.Get("xlink:href") : use.Get("href");
        const auto found = link.starts_with('#') ? _byId.find(link.substr(1)) : _byId.end();
        if (found == _byId.end()) return;

        // The outer group carries the style and transform of the `<use>`, and the inner one its
        // `x` and `y`, so that the shift happens inside the transform. These two groups are why
        // the depth grows by 2.
        OpenTag("g", use);
        _content += fmt::format("<g transform='translate({} {})'>", LengthOf(use, "x"), LengthOf(use, "y"));
        const XmlElement& target = *found->second;
        // A symbol goes straight to `WriteGroup`, because `Write` would skip it.
        target.name == "symbol" ? WriteGroup(target, depth + 2) : Write(target, depth + 2);
        _content += "</g></g>";
    }

    void OpenTag(std::string_view name, const XmlElement& element) {
        _content += fmt::format("<{}", name);
        for (const auto& [attribute, value] : element.attributes) {
            if (name == "g" && std::ranges::count(kPlacement, attribute) > 0) continue;
            const char quote = value.find('"') == std::string_view::npos ? '"' : '\'';
            _content += fmt::format(" {0}={1}{2}{1}", attribute, quote, value);
        }
        _content += '>';
    }

    std::unordered_map<std::string_view, const XmlElement*> _byId;
    std::string _content;
};

}  // namespace

SvgDocument::SvgDocument(std::string_view text) {
    const XmlElement root = ParseXml(text);
    if (root.name != "svg") throw DataError("it is not an SVG document");

    _size = {LengthOf(root, "width"), LengthOf(root, "height")};
    std::string_view box = root.Get("viewBox");
    // Elements in braces are evaluated from left to right, so the four calls take x, y, width and
    // height in turn. Numbers that are missing become 0.
    _viewBox = box.empty() ? Rect{0, 0, _size.x, _size.y}
                           : Rect{TakeNumber(box), TakeNumber(box), TakeNumber(box), TakeNumber(box)};
    if (_viewBox.IsEmpty()) throw DataError("it has no size");
    // With a view box of `0 0 24 16` and a width of `100%`, the size becomes 24 by 16. One
    // unusable side replaces both.
    if (_size.x <= 0 || _size.y <= 0) _size = _viewBox.Size();
    _content = Flattener(root).TakeContent();
}

Bitmap SvgDocument::Rasterize(PixelSize size) const {
    // A longest side of 24 is drawn 4 times as large, 100 is drawn 3 times, and 200 as it is. The
    // 1 in the list prevents a division by zero.
    const int factor = Clamp(kSupersampledSide / std::max({size.width, size.height, 1}), 1, kMaxSupersampling);
    const std::string text = fmt::format(
        "<svg width='{}' height='{}' viewBox='{} {} {} {}' preserveAspectRatio='none'>{}</svg>", size.width * factor,
        size.height * factor, _viewBox.x, _viewBox.y, _viewBox.width, _viewBox.height, _content);

    // SDL reads from `text` without copying it, so the string has to stay until the source is
    // closed.
    SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!source) return {};
    Bitmap bitmap = Bitmap::Adopt(IMG_LoadSVG_RW(source));
    SDL_RWclose(source);
    return factor > 1 ? bitmap.Reduced(factor) : std::move(bitmap);
}

}  // namespace pitchmoor
