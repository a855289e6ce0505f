/*
 * Cuts a text table into rows and converts their columns on demand. `ReadTableLines` drops the
 * header and makes a `TableRow` of each other line; `ReadTableRows` filters its result. The
 * getters build on `GetText`, and bad input ends in `Refuse`, which throws with the offending line
 * in the message.
 */
#include "world/legacy/table_file.h"

#include <fmt/core.h>

#include "engine/io/fields.h"
#include "engine/text/strings.h"
#include "shell/colors.h"

namespace pitchmoor {

// `_columns` is split from the member, not from the moved-out parameter, so `_line` must stay
// declared before it.
TableRow::TableRow(std::string line) : _line(std::move(line)), _columns(Split(_line, ',')) {}

bool TableRow::IsBlank() const {
    // The qualifier is needed: inside the class, the member's name hides the free function.
    return pitchmoor::IsBlank(_line);
}

// The text comes back untrimmed, as a reference that lasts no longer than the row.
const std::string& TableRow::GetText(std::size_t column) const {
    if (column >= _columns.size()) Refuse("has too few columns");
    return _columns[column];
}

int TableRow::GetNumber(std::size_t column) const {
    const auto number = ParseInt(Trim(GetText(column)));
    // The column in the message counts from 0.
    if (!number) Refuse(fmt::format("has no number in column {}", column));
    return *number;
}

Color TableRow::GetColor(std::size_t column) const {
    return Colors::Instance ? Colors::Instance->GetColorFromString(GetText(column)) : Color::White();
}

InternationalCompetition TableRow::GetCompetition(std::size_t column) const {
    const std::string word = Trim(GetText(column));
    for (const auto& [competition, name] : EnumNames(InternationalCompetition{})) {
        // An unparsable word gives an empty optional, which equals no number, so it can match by
        // name only.
        if (word == name || ParseInt(word) == static_cast<int>(competition)) return competition;
    }
    Refuse("names an unknown competition");
}

// The complaint continues a sentence: "names an unknown nation" becomes "The table line '...'
// names an unknown nation."
void TableRow::Refuse(std::string_view complaint) const {
    throw DataError(fmt::format("The table line '{}' {}.", Trim(_line), complaint));
}

std::vector<TableRow> ReadTableLines(std::string_view table) {
    const std::vector<std::string> lines = Split(table, '\n');
    return std::vector<TableRow>(lines.begin() + 1, lines.end());
}

std::vector<TableRow> ReadTableRows(std::string_view table) {
    std::vector<TableRow> rows = ReadTableLines(table);
    // A blank line would otherwise fail later for having too few columns.
    std::erase_if(rows, [](const TableRow& row) { return row.IsBlank(); });
    return rows;
}

KitStyle GetKitStyle(std::string_view word) {
    // The table's words differ from the enumerators' names, so they are paired here by hand.
    constexpr EnumName<KitStyle> kWords[] = {{KitStyle::vertLines, "VerticalStripes"},
                                             {KitStyle::horLines, "HorizontalStripes"},
                                             {KitStyle::split, "MiddleSplit"},
                                             {KitStyle::diagonal, "DiagonalSplit"}};
    for (const auto& [style, name] : kWords) {
        if (Trim(word) == name) return style;
    }
    return KitStyle::plain;
}

}  // namespace pitchmoor
