#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/element.h"

namespace pitchmoor {

/// As many rows as the data needs, each a component that mounts its own content. Rows are kept and used again, so
/// whoever fills one sets everything that it shows.
template <class RowView>
class RowList {
public:
    /// Makes the element the rows' parent. Each row is built from its node and these arguments.
    template <class... Args>
    Element In(Element parent, Args... args) {
        _addRow = [this, args...] { return &_parent->AddChild().template Add<RowView>(args...); };
        return std::move(parent).Ref(_parent);
    }

    /// Shows one more row and gives it to be filled.
    RowView& Add() {
        if (_shown == _rows.size()) _rows.push_back(_addRow());
        RowView& row = *_rows[_shown++];
        row.GetNode().SetActive(true);
        return row;
    }
    void Clear() {
        while (_shown > 0) _rows[--_shown]->GetNode().SetActive(false);
    }

    Node* GetParent() const { return _parent; }
    std::size_t size() const { return _shown; }
    bool empty() const { return _shown == 0; }
    RowView& operator[](std::size_t index) const { return *_rows[index]; }
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.begin() + static_cast<std::ptrdiff_t>(_shown); }

private:
    Node* _parent = nullptr;
    std::function<RowView*()> _addRow;
    std::vector<RowView*> _rows;
    std::size_t _shown = 0;
};

}  // namespace pitchmoor
