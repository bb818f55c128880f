#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// A database value, by its storage class: null, integer, real, text or blob.
using Cell = std::variant<std::monostate, int32_t, double, std::string, std::vector<uint8_t>>;

/// One row of a query's result. A column that it lacks reads as null.
class ResultRow {
public:
    using Columns = std::shared_ptr<const std::vector<std::string>>;

    ResultRow(Columns columns, std::vector<Cell> cells)
        : m_Columns(std::move(columns)), m_Cells(std::move(cells)) {}

    const Cell& operator[](std::string_view column) const;
    /// A number gives its decimal form, and null an empty text.
    std::string Text(std::string_view column) const;
    /// Nothing unless the cell is an integer.
    std::optional<int> FindInt(std::string_view column) const;
    /// Throws unless the cell is an integer.
    int Int(std::string_view column) const;
    /// Set only by the integer 1.
    bool Flag(std::string_view column) const { return FindInt(column) == 1; }

private:
    Columns m_Columns;
    std::vector<Cell> m_Cells;
};

/// Rows are compared by identity, and outlive their table.
using SharedRow = std::shared_ptr<const ResultRow>;

struct ResultTable {
    const SharedRow& operator[](size_t row) const { return Rows.at(row); }

    std::vector<std::string> Columns;
    std::vector<SharedRow> Rows;
};
