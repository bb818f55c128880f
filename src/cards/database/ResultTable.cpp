/*
 * Reads a row's cells by column name: the typed getters all go through operator[], which searches
 * the shared list of names and returns the cell by reference.
 */
#include "cards/database/ResultTable.h"

#include <fmt/core.h>

#include <algorithm>

const Cell& ResultRow::operator[](std::string_view column) const {
    // Static, so the reference stays valid after the return. A missing column thus reads just like
    // a stored null, and FindInt gives nothing for both.
    static const Cell null;
    const auto found = std::ranges::find(*m_Columns, column);
    return found == m_Columns->end() ? null : m_Cells[found - m_Columns->begin()];
}

std::string ResultRow::Text(std::string_view column) const {
    const Cell& cell = (*this)[column];
    if (const auto* text = std::get_if<std::string>(&cell)) return *text;
    if (const auto* integer = std::get_if<int32_t>(&cell)) return std::to_string(*integer);
    if (const auto* real = std::get_if<double>(&cell)) return fmt::format("{}", *real);
    return {};
}

std::optional<int> ResultRow::FindInt(std::string_view column) const {
    const auto* integer = std::get_if<int32_t>(&(*this)[column]);
    return integer ? std::optional(*integer) : std::nullopt;
}

int ResultRow::Int(std::string_view column) const {
    if (const std::optional<int> integer = FindInt(column)) return *integer;
    throw std::runtime_error(fmt::format("the column {} holds no integer", column));
}
