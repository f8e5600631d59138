/*
 * Keeps a table of texts as rows of differing length, apart from the visible size, and tells one
 * observer of changes. Reads outside the store give a shared empty string; a write lengthens only
 * the row it touches, adding empty rows before it where needed. m_storeCols is kept in step with
 * the rows whenever they grow or are replaced. Changes to the whole table are announced as a
 * single change of size.
 */
#include "grid/textgrid.h"

#include <algorithm>
#include <cassert>

namespace grid {

namespace {

// cell() returns a reference, so a missing cell needs a string that outlives the call.
const std::string kEmpty;

// Makes v hold size elements, doubling its capacity when it has to grow.
template <typename T> void growTo(std::vector<T> &v, size_t size)
{
    if (size > v.capacity())
        v.reserve(std::max(size, 2 * v.capacity()));
    v.resize(size);
}

} // namespace

TextGrid::TextGrid(int colCount, int rowCount, int fixedCols, int fixedRows)
    : m_colCount(colCount), m_rowCount(rowCount), m_fixedCols(fixedCols), m_fixedRows(fixedRows)
{
}

TextGrid::TextGrid(const TextGrid &other)
    : m_colCount(other.m_colCount), m_rowCount(other.m_rowCount), m_fixedCols(other.m_fixedCols),
      m_fixedRows(other.m_fixedRows), m_storeCols(other.m_storeCols), m_rows(other.m_rows)
{
}

TextGrid &TextGrid::operator=(const TextGrid &other)
{
    // A copy, taken over as a moved grid is: the observer stays and is told once.
    if (this != &other)
        *this = TextGrid(other);
    return *this;
}

TextGrid::TextGrid(TextGrid &&other) noexcept
    : m_colCount(other.m_colCount), m_rowCount(other.m_rowCount), m_fixedCols(other.m_fixedCols),
      m_fixedRows(other.m_fixedRows), m_storeCols(other.m_storeCols),
      m_rows(std::move(other.m_rows))
{
    // Moving the rows does not touch this count, so it is reset by hand to match them; the visible
    // size of other stays.
    other.m_storeCols = 0;
    other.m_rows.clear();
}

TextGrid &TextGrid::operator=(TextGrid &&other) noexcept
{
    // Without this test, clearing other below would wipe this grid's own cells.
    if (this == &other)
        return *this;
    m_colCount = other.m_colCount;
    m_rowCount = other.m_rowCount;
    m_fixedCols = other.m_fixedCols;
    m_fixedRows = other.m_fixedRows;
    m_storeCols = other.m_storeCols;
    m_rows = std::move(other.m_rows);
    other.m_storeCols = 0;
    other.m_rows.clear();
    // Told last, when sizes and cells agree, because the observer may read the grid at once.
    if (m_observer)
        m_observer->sizeChanged();
    return *this;
}

const std::string &TextGrid::cell(int col, int row) const
{
    if (col < 0 || row < 0 || static_cast<size_t>(row) >= m_rows.size())
        return kEmpty;
    const std::vector<std::string> &cells = m_rows[static_cast<size_t>(row)];
    if (static_cast<size_t>(col) >= cells.size())
        return kEmpty;
    // The reference points into the store, so a later write, clear or replacement can invalidate
    // it.
    return cells[static_cast<size_t>(col)];
}

void TextGrid::setCell(int col, int row, std::string text)
{
    assert(col >= 0 && row >= 0);
    const auto r = static_cast<size_t>(row);
    const auto c = static_cast<size_t>(col);
    if (r >= m_rows.size() || c >= m_rows[r].size()) {
        if (text.empty())
            return; // the cell reads "" already
        if (r >= m_rows.size())
            growTo(m_rows, r + 1);
        growTo(m_rows[r], c + 1);
        // Writing [2, 5] into an empty grid gives 3 stored columns and 6 stored rows, rows 0 to 4
        // holding no cells.
        m_storeCols = std::max(m_storeCols, col + 1);
    }
    std::string &slot = m_rows[r][c];
    // An equal text is not announced. Writing "" over a stored text keeps the slot, so the stored
    // size does not shrink.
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
    // A negative count would turn into a huge size_t, so it is taken as 0.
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

void TextGrid::replaceCells(std::vector<std::vector<std::string>> rows)
{
    // Trailing empty cells and rows are not stored, as setCell leaves them.
    int cols = 0;
    for (std::vector<std::string> &row : rows) {
        while (!row.empty() && row.back().empty())
            row.pop_back();
        // Measured after trimming: a row of "a", "", "" counts as 1 column.
        cols = std::max(cols, static_cast<int>(row.size()));
    }
    // Only rows at the end go; an empty row between filled ones stays, so that the rows after it
    // keep their index.
    while (!rows.empty() && rows.back().empty())
        rows.pop_back();
    m_rows = std::move(rows);
    m_storeCols = cols;
    if (m_observer)
        m_observer->sizeChanged();
}

void TextGrid::clearCells()
{
    m_rows.clear();
    m_storeCols = 0;
    if (m_observer)
        m_observer->sizeChanged();
}

} // namespace grid
