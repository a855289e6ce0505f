/*
 * Reads a tree of elements in a single pass by recursive descent, with `_rest` as the one cursor
 * that each step shortens from the front. Names and values are slices of the input, entities left
 * as written, so the text must outlive the tree. Nothing after the root's closing name is looked
 * at.
 */
#include "engine/graphics/xml.h"

#include <algorithm>

#include "engine/io/fields.h"

namespace pitchmoor {
namespace {

// Bounds the recursion, so that deep nesting ends in a `DataError` before it can exhaust the
// stack. The root counts as depth 0.
constexpr int kMaxDepth = 64;

class XmlReader {
public:
    explicit XmlReader(std::string_view text) : _rest(text) {}

    XmlElement ReadRoot() {
        EnterNextTag();
        return ReadElement(0);
    }

private:
    // Expects the cursor just past the `<`, at the element's name.
    XmlElement ReadElement(int depth) {
        if (depth > kMaxDepth) throw DataError("its elements nest too deeply");
        XmlElement element{TakeUntilAny(" \t\r\n/>")};
        for (SkipSpace(); !Skip(">"); SkipSpace()) {
            if (Skip("/>")) return element;
            const std::string_view name = TakeUntilAny(" \t\r\n=");
            TakeUntilAny("\"'");
            // The value ends at the same kind of quote that opened it, so the other kind may stand
            // inside. This view points into the document and stays valid as the cursor moves on.
            const std::string_view quote = _rest.substr(0, 1);
            Skip(quote);
            element.attributes.emplace_back(name, TakeThrough(quote));
        }
        // In `<a><b/></a>` the first tag entered is read as a child, and the second starts with a
        // slash and ends the loop.
        for (EnterNextTag(); !Skip("/"); EnterNextTag()) element.children.push_back(ReadElement(depth + 1));
        if (TakeUntilAny(" \t\r\n>") != element.name) throw DataError("its elements do not nest");
        return element;
    }

    /// Passes over text, comments and declarations.
    void EnterNextTag() {
        for (TakeThrough("<"); _rest.starts_with('!') || _rest.starts_with('?'); TakeThrough("<")) {
            // A comment ends only at its own mark, so a tag inside it is not taken for an element.
            TakeThrough(Skip("!--") ? "-->" : Skip("![CDATA[") ? "]]>" : ">");
        }
    }

    std::string_view TakeUntilAny(std::string_view stops) { return Take(_rest.find_first_of(stops)); }

    std::string_view TakeThrough(std::string_view end) {
        const std::string_view taken = Take(_rest.find(end));
        Skip(end);
        return taken;
    }

    std::string_view Take(std::size_t length) {
        // Failed searches by the other methods arrive here as `npos`, which makes this the one
        // check for a document cut short.
        if (length == std::string_view::npos) throw DataError("it ends too early");
        const std::string_view taken = _rest.substr(0, length);
        _rest.remove_prefix(length);
        return taken;
    }

    void SkipSpace() { Take(_rest.find_first_not_of(" \t\r\n")); }

    bool Skip(std::string_view prefix) {
        if (!_rest.starts_with(prefix)) return false;
        _rest.remove_prefix(prefix.size());
        return true;
    }

    std::string_view _rest;
};

}  // namespace

std::string_view XmlElement::Get(std::string_view attribute) const {
    // Duplicates are all kept in the list, and the first one wins.
    const auto found = std::ranges::find_if(attributes, [&](const auto& entry) { return entry.first == attribute; });
    return found == attributes.end() ? std::string_view() : found->second;
}

XmlElement ParseXml(std::string_view text) {
    return XmlReader(text).ReadRoot();
}

}  // namespace pitchmoor
