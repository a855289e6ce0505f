#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/canvas/widget.h"

namespace pitchmoor {

/// A tree of widgets that is being built and is not in the scene yet. A screen is written as one nested expression of
/// these and then mounted:
///
///     Mount(root, Row(Label(Term("salary")).Grow(), Label({}).Ref(_salaryText)).Gap(20));
class [[nodiscard]] Element {
public:
    /// A node with a widget of this class.
    template <class WidgetClass = Widget, class... Args>
    static Element Of(Args&&... args) {
        Element element;
        element._widget = &element._node->Add<WidgetClass>(std::forward<Args>(args)...);
        return element;
    }

    Element(Element&&) noexcept;
    Element& operator=(Element&&) noexcept;
    ~Element();

    /// Adds children: elements, and vectors of them.
    template <class... Children>
    Element Holding(Children... children) && {
        (Append(std::move(children)), ...);
        return std::move(*this);
    }
    void Append(Element child);
    void Append(std::vector<Element> children);

    // Behaviour
    /// Adds a component, such as an effect, to the node.
    template <class T, class... Args>
    Element With(Args&&... args) && {
        _node->Add<T>(std::forward<Args>(args)...);
        return std::move(*this);
    }
    /// Points `out` at the node, or at the first component of its class on or below it.
    template <class T>
    Element Ref(T*& out) && {
        if constexpr (std::is_same_v<T, Node>) {
            out = _node.get();
        } else {
            out = &Get<T>();
        }
        return std::move(*this);
    }
    template <class T>
    T& Get() const {
        return *_node->GetInChildren<T>(Inactive::Include);
    }
    Element Named(std::string name) &&;
    Element Hidden() &&;
    /// Binds the first button on or below it.
    Element OnClick(std::function<void()> action) &&;
    Element Shortcut(std::string key) &&;
    Element BlocksInput() &&;

    // Its size and place; see `Box`.
    Element Width(float width) &&;
    Element Height(float height) &&;
    Element Size(float width, float height) &&;
    Element Size(float side) && { return std::move(*this).Size(side, side); }
    Element MinWidth(float width) &&;
    Element MinHeight(float height) &&;
    Element Grow(float share = 1) &&;
    Element SelfX(Align align) &&;
    Element SelfY(Align align) &&;
    Element Overlay(Align x = Align::Stretch, Align y = Align::Stretch) &&;
    /// Moves it from where the layout puts it, with y up.
    Element Shift(float x, float y) &&;
    Element OnLayer(int layer) &&;

    // Its children
    Element Flowing(Flow flow, int columns = 1) &&;
    Element Padding(Insets padding) &&;
    Element Gap(float gap) &&;
    Element AlignX(Align align) &&;
    Element AlignY(Align align) &&;
    Element Centered() && { return std::move(*this).AlignX(Align::Center).AlignY(Align::Center); }

    // Its looks
    Element Fill(Paint paint) &&;
    Element Radius(float radius) &&;
    Element Border(Color color, float width) &&;
    Element Opacity(float opacity) &&;
    Element Clipped() &&;

    /// Makes the tree the parent's last child.
    Node& Into(Node& parent) &&;

private:
    Element();
    template <class Field, class Value>
    Element Set(Field& field, Value value);

    std::unique_ptr<Node> _node;
    Widget* _widget = nullptr;
};

/// Makes a tree the content of a component's node, which it then fills.
void Mount(Node& root, Element content);

/// A node with a component that mounts its own content.
template <class T, class... Args>
Element Embed(Args&&... args) {
    return Element::Of().With<T>(std::forward<Args>(args)...);
}

template <class... Children>
Element Stack(Children... children) {
    return Element::Of().Holding(std::move(children)...);
}

/// Its children are centred vertically.
template <class... Children>
Element Row(Children... children) {
    return Stack(std::move(children)...).Flowing(Flow::Row).AlignY(Align::Center);
}

template <class... Children>
Element Column(Children... children) {
    return Stack(std::move(children)...).Flowing(Flow::Column);
}

template <class... Children>
Element Grid(int columns, Children... children) {
    return Stack(std::move(children)...).Flowing(Flow::Grid, columns);
}

/// Takes up the room that a row or column has to spare.
Element Spacer();

}  // namespace pitchmoor
