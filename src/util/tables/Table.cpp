/*
 * Keeps texts by row number and column name. Cells are written only through TableSetting, which
 * grows the row list on demand, and are read through the call operator. Both ask HasColumn first.
 */
#include "util/tables/Table.h"

#include <algorithm>

#include "engine/base/Log.h"

std::string Table::operator()(int rowIdx, const std::string& columnName) const {
    if (!HasColumn(rowIdx, columnName) || rowIdx >= RowCount()) return {};
    const Row& row = m_List[rowIdx];
    if (const auto cell = row.find(columnName); cell != row.end()) return cell->second;

    for (const auto& [name, value] : row) engine::Log::Info(name);
    throw std::runtime_error("カラム名が見つかりません[" + columnName + "] ");
}

bool Table::HasColumn(int rowIdx, const std::string& columnName) const {
    // The column comes first, so an unknown column gives false even with a negative row number.
    if (std::ranges::find(m_ColumnNames, columnName) == m_ColumnNames.end()) return false;
    if (rowIdx < 0) throw std::out_of_range("negative row number");
    return true;
}

TableLoader::TableSetting::TableSetting(const Table& table) : Table(table.ColumnNames()) {
    for (int row = 0; row < table.RowCount(); ++row) {
        for (const std::string& column : ColumnNames()) Set(row, column, table(row, column));
    }
}

void TableLoader::TableSetting::Set(int rowIdx, const std::string& columnName, std::string value) {
    if (!HasColumn(rowIdx, columnName)) return;
    // Setting row 5 of an empty table makes six rows. Rows 0 to 4 hold no cells, and reading a
    // known column there throws.
    if (RowCount() <= rowIdx) List().resize(static_cast<size_t>(rowIdx) + 1);
    List()[rowIdx].insert_or_assign(columnName, std::move(value));
}
