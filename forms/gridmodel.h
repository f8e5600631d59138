#pragma once

#include "grid/textgrid.h"

#include <QAbstractTableModel>
#include <QRect>
#include <QString>
#include <utility>
#include <vector>

// A table model over a text grid it does not own. Model row r is grid row r and model column c
// grid column c; the fixed header cells are ordinary cells that cannot be edited.
class GridModel : public QAbstractTableModel, private grid::TextGrid::Observer
{
    Q_OBJECT
public:
    GridModel(grid::TextGrid &grid, QObject *parent = nullptr);
    ~GridModel() override;

    grid::TextGrid &grid() const { return m_grid; }

    // A read-only grid accepts no edits at all.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isReadOnly() const { return m_readOnly; }
    // Columns that stay fixed beyond the grid's own fixed columns.
    void setColumnEditable(int col, bool editable);
    void setHint(const QString &hint) { m_hint = hint; }
    bool isFixedCell(int col, int row) const;

    // After something wrote the grid without telling the model.
    void reload();
    // While held, the cells written are only noted; releasing shows them all at once.
    void holdChanges(bool holding);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    void cellChanged(int col, int row) override;
    void sizeChanged() override;

    grid::TextGrid &m_grid;
    int m_rows = 0;
    int m_cols = 0;
    bool m_readOnly = false;
    bool m_holding = false;
    // The visible cells written while held, (col, row); beyond a few, only the rectangle around
    // them, so that an open editor elsewhere in the grid keeps its text.
    std::vector<std::pair<int, int>> m_written;
    QRect m_writtenArea;
    std::vector<bool> m_lockedCols;
    QString m_hint;
};
