#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace pitchmoor {

/// An element's name, attributes and children, as views into the document. Its text is not kept.
struct XmlElement {
    std::string_view name;
    std::vector<std::pair<std::string_view, std::string_view>> attributes;
    std::vector<XmlElement> children;

    /// Empty when there is no such attribute.
    std::string_view Get(std::string_view attribute) const;
};

/// Gives the root element. Throws `DataError` when the elements do not nest or the document is cut short.
XmlElement ParseXml(std::string_view text);

}  // namespace pitchmoor
