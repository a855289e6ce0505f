/*
 * Builds a detached node tree through chained calls that each consume the element and hand it on.
 * Setters write into the heap-held node or its widget, so the values stay put while the Element
 * around them moves. The chain ends when Into gives the node to a parent, after which the element
 * is empty.
 */
#include "engine/canvas/element.h"

#include "engine/canvas/button.h"

namespace pitchmoor {

// The node starts without a widget; Of adds one and sets _widget, which the box and look setters
// rely on.
Element::Element() : _node(std::make_unique<Node>()) {}
Element::Element(Element&&) noexcept = default;
Element& Element::operator=(Element&&) noexcept = default;
Element::~Element() = default;

// The field must not lie in the Element itself, since that is moved from on return.
template <class Field, class Value>
Element Element::Set(Field& field, Value value) {
    field = std::move(value);
    return std::move(*this);
}

void Element::Append(Element child) {
    std::move(child).Into(*_node);
}

void Element::Append(std::vector<Element> children) {
    for (Element& child : children) Append(std::move(child));
}

Element Element::Hidden() && {
    _node->SetActive(false);
    return std::move(*this);
}

Element Element::Named(std::string name) && {
    _node->SetName(std::move(name));
    return std::move(*this);
}

Element Element::OnClick(std::function<void()> action) && {
    // Finds only a button that is already in the tree, so children have to be added first. Bound
    // actions add up: a second OnClick on the same button runs after the first.
    Get<Button>().Bind(std::move(action));
    return std::move(*this);
}

Element Element::OnLayer(int layer) && {
    _widget->SetLayer(layer);
    return std::move(*this);
}

Element Element::Shortcut(std::string key) && {
    return Set(Get<Button>().shortcut, std::move(key));
}

Element Element::BlocksInput() && {
    return Set(_widget->blocksInput, true);
}

Element Element::Width(float width) && {
    return Set(_widget->ChangeBox().width, width);
}

Element Element::Height(float height) && {
    return Set(_widget->ChangeBox().height, height);
}

Element Element::Size(float width, float height) && {
    return std::move(*this).Width(width).Height(height);
}

Element Element::MinWidth(float width) && {
    return Set(_widget->ChangeBox().minWidth, width);
}

Element Element::MinHeight(float height) && {
    return Set(_widget->ChangeBox().minHeight, height);
}

Element Element::Grow(float share) && {
    return Set(_widget->ChangeBox().grow, share);
}

Element Element::SelfX(Align align) && {
    return Set(_widget->ChangeBox().selfX, align);
}

Element Element::SelfY(Align align) && {
    return Set(_widget->ChangeBox().selfY, align);
}

Element Element::Overlay(Align x, Align y) && {
    // Set returns a new Element, and the alignments are chained on that one.
    return Set(_widget->ChangeBox().overlay, true).SelfX(x).SelfY(y);
}

Element Element::Shift(float x, float y) && {
    return Set(_node->localPosition, Vec2(x, y));
}

Element Element::Flowing(Flow flow, int columns) && {
    // Written before Set, which moves this element's node away.
    _widget->ChangeBox().columns = columns;
    return Set(_widget->ChangeBox().flow, flow);
}

Element Element::Padding(Insets padding) && {
    return Set(_widget->ChangeBox().padding, padding);
}

Element Element::Gap(float gap) && {
    return Set(_widget->ChangeBox().gap, gap);
}

Element Element::AlignX(Align align) && {
    return Set(_widget->ChangeBox().alignX, align);
}

Element Element::AlignY(Align align) && {
    return Set(_widget->ChangeBox().alignY, align);
}

Element Element::Fill(Paint paint) && {
    return Set(_widget->background, paint);
}

Element Element::Radius(float radius) && {
    return Set(_widget->radius, radius);
}

Element Element::Border(Color color, float width) && {
    _widget->borderColor = color;
    return Set(_widget->borderWidth, width);
}

Element Element::Opacity(float opacity) && {
    return Set(_widget->opacity, opacity);
}

Element Element::Clipped() && {
    return Set(_widget->clipsChildren, true);
}

Node& Element::Into(Node& parent) && {
    return parent.Adopt(std::move(_node));
}

void Mount(Node& root, Element content) {
    // A root that has a widget keeps it, box and all; otherwise a plain one is added. Mounting
    // again adds further content and replaces nothing.
    if (!root.Get<Widget>()) root.Add<Widget>();
    std::move(content).Into(root);
}

Element Spacer() {
    // With the default share of 1, two spacers in a row with 300 units to spare get 150 each.
    return Element::Of().Grow();
}

}  // namespace pitchmoor
