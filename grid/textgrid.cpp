#include "grid/textgrid.h"

#include <algorithm>
#include <cassert>

namespace grid {

namespace {
const std::string kEmpty;
}

TextGrid::TextGrid(int colCount, int rowCount, int fixedCols, int fixedRows)
    : m_colCount(colCount), m_rowCount(rowCount), m_fixedCols(fixedCols), m_fixedRows(fixedRows)
{
}

TextGrid::TextGrid(const TextGrid &other)
    : m_colCount(other.m_colCount), m_rowCount(other.m_rowCount), m_fixedCols(other.m_fixedCols),
      m_fixedRows(other.m_fixedRows), m_storeCols(other.m_storeCols),
      m_storeRows(other.m_storeRows), m_cells(other.m_cells)
{
}

TextGrid &TextGrid::operator=(const TextGrid &other)
{
    if (this == &other)
        return *this;
    m_colCount = other.m_colCount;
    m_rowCount = other.m_rowCount;
    m_fixedCols = other.m_fixedCols;
    m_fixedRows = other.m_fixedRows;
    m_storeCols = other.m_storeCols;
    m_storeRows = other.m_storeRows;
    m_cells = other.m_cells;
    if (m_observer)
        m_observer->sizeChanged();
    return *this;
}

const std::string &TextGrid::cell(int col, int row) const
{
    if (col < 0 || row < 0 || col >= m_storeCols || row >= m_storeRows)
        return kEmpty;
    return m_cells[static_cast<size_t>(row) * static_cast<size_t>(m_storeCols) +
                   static_cast<size_t>(col)];
}

void TextGrid::grow(int col, int row)
{
    // Grow in steps so that filling a long column does not reallocate on every row.
    const int newCols = std::max(m_storeCols, col + 1);
    const int newRows = row < m_storeRows ? m_storeRows : std::max(row + 1, m_storeRows * 3 / 2);
    std::vector<std::string> cells(static_cast<size_t>(newCols) * static_cast<size_t>(newRows));
    for (int r = 0; r < m_storeRows; ++r)
        for (int c = 0; c < m_storeCols; ++c)
            cells[static_cast<size_t>(r) * static_cast<size_t>(newCols) + static_cast<size_t>(c)] =
                std::move(m_cells[static_cast<size_t>(r) * static_cast<size_t>(m_storeCols) +
                                  static_cast<size_t>(c)]);
    m_cells = std::move(cells);
    m_storeCols = newCols;
    m_storeRows = newRows;
}

void TextGrid::setCell(int col, int row, std::string text)
{
    assert(col >= 0 && row >= 0);
    if (col >= m_storeCols || row >= m_storeRows)
        grow(col, row);
    std::string &slot = m_cells[static_cast<size_t>(row) * static_cast<size_t>(m_storeCols) +
                                static_cast<size_t>(col)];
    if (slot == text)
        return;
    slot = std::move(text);
    if (m_observer)
        m_observer->cellChanged(col, row);
}

void TextGrid::setColCount(int count)
{
    if (count == m_colCount)
        return;
    m_colCount = count;
    if (m_observer)
        m_observer->sizeChanged();
}

void TextGrid::setRowCount(int count)
{
    if (count == m_rowCount)
        return;
    m_rowCount = count;
    if (m_observer)
        m_observer->sizeChanged();
}

std::vector<std::string> TextGrid::visibleRows() const
{
    std::vector<std::string> rows;
    rows.reserve(static_cast<size_t>(std::max(m_rowCount, 0)));
    for (int r = 0; r < m_rowCount; ++r) {
        std::string line;
        for (int c = 0; c < m_colCount; ++c) {
            if (c > 0)
                line += '|';
            line += cell(c, r);
        }
        rows.push_back(std::move(line));
    }
    return rows;
}

void TextGrid::clearCells()
{
    m_cells.clear();
    m_storeCols = 0;
    m_storeRows = 0;
    if (m_observer)
        m_observer->sizeChanged();
}

} // namespace grid
