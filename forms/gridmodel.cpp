/*
 * Reads and writes go straight to the grid, and the grid's observer calls come back as model
 * signals, so an edit reaches the views by way of the grid. The row and column counts are copies,
 * renewed only inside a model reset, so that views never see a size they were not told about.
 * Between holdChanges(true) and holdChanges(false), written cells are gathered and then announced
 * together.
 */
#include "forms/gridmodel.h"

#include <QApplication>
#include <QPalette>

namespace {

// Up to this many cells written during a command are shown one by one.
constexpr size_t kFewCells = 256;

} // namespace

GridModel::GridModel(grid::TextGrid &grid, QObject *parent)
    : QAbstractTableModel(parent), m_grid(grid), m_rows(grid.rowCount()), m_cols(grid.colCount())
{
    m_grid.setObserver(this);
}

// The grid is not owned and may live on, so it must stop calling this object. It has to be still
// alive here.
GridModel::~GridModel()
{
    m_grid.setObserver(nullptr);
}

void GridModel::setColumnEditable(int col, bool editable)
{
    if (col < 0)
        return;
    // The list grows on demand, and columns past its end count as unlocked. Locking column 3 in an
    // empty list makes four entries, the first three false.
    if (static_cast<size_t>(col) >= m_lockedCols.size())
        m_lockedCols.resize(col + 1, false);
    m_lockedCols[col] = !editable;
}

bool GridModel::isFixedCell(int col, int row) const
{
    return col < m_grid.fixedCols() || row < m_grid.fixedRows();
}

// The reset makes views read everything again, so cells noted while holding are dropped. The
// holding itself goes on.
void GridModel::reload()
{
    m_written.clear();
    m_writtenArea = QRect();
    beginResetModel();
    m_rows = m_grid.rowCount();
    m_cols = m_grid.colCount();
    endResetModel();
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return {};
    const int col = index.column();
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return QString::fromStdString(m_grid.cell(col, row));
    case Qt::ToolTipRole:
        return m_hint.isEmpty() ? QVariant() : QVariant(m_hint);
    case Qt::BackgroundRole:
        if (isFixedCell(col, row))
            return QApplication::palette().button();
        return {};
    case Qt::ForegroundRole:
        if (isFixedCell(col, row))
            return QApplication::palette().buttonText();
        return {};
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.model() != this ||
        !(flags(index) & Qt::ItemIsEditable))
        return false;
    // The grid tells us through cellChanged, which emits dataChanged.
    m_grid.setCell(index.column(), index.row(), value.toString().toStdString());
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int col = index.column();
    const bool locked = static_cast<size_t>(col) < m_lockedCols.size() && m_lockedCols[col];
    if (!m_readOnly && !locked && !isFixedCell(col, index.row()))
        f |= Qt::ItemIsEditable;
    return f;
}

void GridModel::cellChanged(int col, int row)
{
    // Cells outside the copied counts are unknown to the views until the next reset.
    if (col < m_cols && row < m_rows) {
        if (m_holding) {
            if (m_written.size() < kFewCells)
                m_written.emplace_back(col, row);
            m_writtenArea |= QRect(col, row, 1, 1);
            return;
        }
        const QModelIndex i = index(row, col);
        emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
    }
}

void GridModel::holdChanges(bool holding)
{
    // Holds do not nest: the first release ends them.
    m_holding = holding;
    if (holding || m_writtenArea.isNull())
        return;
    // The notes are moved out before the signals, so that a slot that starts a new hold finds them
    // empty.
    const QRect area = m_writtenArea;
    std::vector<std::pair<int, int>> cells;
    cells.swap(m_written);
    m_writtenArea = QRect();
    const QList<int> roles{Qt::DisplayRole, Qt::EditRole};
    // The list stops growing at 256 entries, so a full one may be incomplete and the rectangle
    // stands in for it. 255 writes give 255 signals; a cell written twice counts twice.
    if (cells.size() >= kFewCells) {
        emit dataChanged(index(area.top(), area.left()), index(area.bottom(), area.right()), roles);
        return;
    }
    for (const auto &[col, row] : cells)
        emit dataChanged(index(row, col), index(row, col), roles);
}

void GridModel::sizeChanged()
{
    // Also raised when the whole grid was replaced, so the view starts afresh either way.
    reload();
}
