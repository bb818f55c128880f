#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/collections/OrderedMap.h"

/// Rows of texts under named columns. A row holds only the cells that were set. A negative row number throws.
class Table {
public:
    const std::vector<std::string>& ColumnNames() const { return m_ColumnNames; }
    int ColumnCount() const { return static_cast<int>(m_ColumnNames.size()); }
    int RowCount() const { return static_cast<int>(m_List.size()); }

    /// Empty for an unknown column or a row beyond the end. Throws for a cell that its row lacks.
    std::string operator()(int rowIdx, const std::string& columnName) const;

protected:
    using Row = OrderedMap<std::string, std::string>;

    explicit Table(std::vector<std::string> columnNames) : m_ColumnNames(std::move(columnNames)) {}

    std::vector<Row>& List() { return m_List; }
    /// Also refuses a negative row number.
    bool HasColumn(int rowIdx, const std::string& columnName) const;

private:
    friend class TableLoader;

    std::vector<std::string> m_ColumnNames;
    std::vector<Row> m_List;
};

class TableLoader {
public:
    virtual ~TableLoader() = default;

    /// A line whose first field starts with one of the `commentPrefix` characters is a comment.
    virtual std::optional<Table> Read(const std::string& path,
                                      const std::vector<char16_t>& commentPrefix) = 0;
    virtual void Write(const std::string& path, const Table& table) = 0;

protected:
    class TableSetting : public Table {
    public:
        explicit TableSetting(std::vector<std::string> columnNames) : Table(std::move(columnNames)) {}
        /// Throws when the table has a missing cell.
        explicit TableSetting(const Table& table);

        /// Adds empty rows as needed, and ignores an unknown column.
        void Set(int rowIdx, const std::string& columnName, std::string value);
    };

    static const auto& RowsOf(const Table& table) { return table.m_List; }
};
