/*
 * Serves a comparison table whose rows can carry a signed change, and a proxy that sorts it by
 * value and can hide the rows without one. The model turns the change into a background colour,
 * and the proxy asks for the same number by source row when it filters.
 */
#include "forms/comparemodel.h"

#include <QBrush>
#include <QColor>
#include <limits>

namespace {

// More links cost, fewer save: red and green as a planner reads them.
const QColor kMoreColour(0xf4, 0xc2, 0xc2);
const QColor kFewerColour(0xc8, 0xe6, 0xc9);

} // namespace

TextTableModel::TextTableModel(int firstNumber, QObject *parent)
    : CaptionedTableModel(parent, grid::TextGrid(0, 1)), m_firstNumber(firstNumber)
{
}

void TextTableModel::setTable(grid::TextGrid table, std::vector<int> changes)
{
    // Texts and changes are swapped within one reset, so views and the proxy read them again only
    // when both belong together.
    beginResetModel();
    m_table = std::move(table);
    m_changes = std::move(changes);
    endResetModel();
}

int TextTableModel::change(int row) const
{
    // The list of changes may be shorter than the table or empty: with two entries, row 5 counts
    // as unchanged.
    return row >= 0 && static_cast<size_t>(row) < m_changes.size()
               ? m_changes[static_cast<size_t>(row)]
               : 0;
}

QVariant TextTableModel::data(const QModelIndex &index, int role) const
{
    if (!holds(index))
        return {};
    const QString text = cellText(index);
    switch (role) {
    case Qt::DisplayRole:
        return text;
    case Qt::UserRole: {
        if (index.column() < m_firstNumber)
            return text;
        bool ok = false;
        // As text "+12" would sort before "+3"; as numbers 12 follows 3.
        const qlonglong value = text.toLongLong(&ok);
        return ok ? value : std::numeric_limits<qlonglong>::min();
    }
    case Qt::BackgroundRole: {
        const int c = change(index.row());
        if (c > 0)
            return QBrush(kMoreColour);
        if (c < 0)
            return QBrush(kFewerColour);
        return {};
    }
    case Qt::TextAlignmentRole:
        return index.column() < m_firstNumber ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                              : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

ChangedRowsFilter::ChangedRowsFilter(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSortRole(Qt::UserRole);
}

void ChangedRowsFilter::setOnlyChanged(bool only)
{
    if (only == m_onlyChanged)
        return;
    m_onlyChanged = only;
    invalidateFilter();
}

bool ChangedRowsFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!m_onlyChanged)
        return true;
    // The cast is not checked, so the source model has to be a TextTableModel.
    const auto *model = static_cast<const TextTableModel *>(sourceModel());
    return !sourceParent.isValid() && model->change(sourceRow) != 0;
}
