#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "world/competition_kinds.h"
#include "world/reference/kit_style.h"

namespace pitchmoor {

/// One line of a comma-separated table, without quoting. A column that is missing or unreadable is a `DataError`.
class TableRow {
public:
    explicit TableRow(std::string line);

    bool IsBlank() const;
    const std::string& GetText(std::size_t column) const;
    int GetNumber(std::size_t column) const;
    /// By its name among the club colours; white for any other.
    Color GetColor(std::size_t column) const;
    /// By name or number.
    InternationalCompetition GetCompetition(std::size_t column) const;

    [[noreturn]] void Refuse(std::string_view complaint) const;

private:
    std::string _line;
    std::vector<std::string> _columns;
};

/// Every line after the header, blank ones included.
std::vector<TableRow> ReadTableLines(std::string_view table);
/// The same without the blank ones.
std::vector<TableRow> ReadTableRows(std::string_view table);

/// The kit style of a table's word; plain for an unknown one.
KitStyle GetKitStyle(std::string_view word);

}  // namespace pitchmoor
