#pragma once

#include <functional>
#include <string>
#include <vector>

namespace grid {

// A table of text cells addressed [col, row] from 0. The cell store does not depend on the
// visible size: a cell never written reads "", any cell can be written whatever the size, and
// resizing neither clears nor moves a cell.
class TextGrid
{
public:
    // Called after a cell's text or the visible size changed, so that a view can follow.
    struct Observer
    {
        virtual ~Observer() = default;
        virtual void cellChanged(int col, int row) = 0;
        virtual void sizeChanged() = 0;
    };

    TextGrid() = default;
    // Visible size colCount x rowCount with fixedCols header columns and fixedRows header rows.
    TextGrid(int colCount, int rowCount, int fixedCols = 1, int fixedRows = 1);

    // A copy takes the cells and sizes but not the observer: a view follows one grid only.
    TextGrid(const TextGrid &other);
    // Takes the cells and sizes of other, keeps this grid's observer and tells it.
    TextGrid &operator=(const TextGrid &other);
    // As the copies, without copying the cells; other is left empty.
    TextGrid(TextGrid &&other) noexcept;
    TextGrid &operator=(TextGrid &&other) noexcept;

    // The text of cell [col, row]; "" for a cell never written (negative indices included).
    const std::string &cell(int col, int row) const;
    // Stores text in cell [col, row]; col and row must not be negative.
    void setCell(int col, int row, std::string text);

    int colCount() const { return m_colCount; }
    int rowCount() const { return m_rowCount; }
    void setColCount(int count);
    void setRowCount(int count);
    int fixedCols() const { return m_fixedCols; }
    int fixedRows() const { return m_fixedRows; }

    // Number of columns and rows that hold a stored cell; cells beyond read "". Writing ""
    // into a cell beyond them stores nothing.
    int storedCols() const { return m_storeCols; }
    int storedRows() const { return static_cast<int>(m_rows.size()); }

    // The visible cells as rows of texts joined by '|', for tests and reports.
    std::vector<std::string> visibleRows() const;

    // Makes every stored cell read "" again; the visible size stays.
    void clearCells();
    // Makes the store hold these cells, rows[r][c] being cell [c, r], as clearCells and then a
    // write of every cell would, without copying a text; the observer hears one change of
    // size.
    void replaceCells(std::vector<std::vector<std::string>> rows);

    // Notifies the observer of every later change; nullptr stops the notifications.
    void setObserver(Observer *observer) { m_observer = observer; }

private:
    int m_colCount = 0;
    int m_rowCount = 0;
    int m_fixedCols = 1;
    int m_fixedRows = 1;
    int m_storeCols = 0; // the longest stored row
    // Each row holds its cells up to the last one written, so a file with one wide row among
    // many short ones costs its own size, and every write is amortised O(1): the vectors grow
    // geometrically.
    std::vector<std::vector<std::string>> m_rows;
    Observer *m_observer = nullptr;
};

} // namespace grid
