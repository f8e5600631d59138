/*
 * Presents a text grid as a table model: grid row 0 serves as the horizontal header and the rows
 * below it become the model rows, so a row number is shifted by one on its way from model to grid.
 */
#include "forms/captionedmodel.h"

#include <algorithm>

CaptionedTableModel::CaptionedTableModel(QObject *parent, grid::TextGrid table)
    : QAbstractTableModel(parent), m_table(std::move(table))
{
}

int CaptionedTableModel::rowCount(const QModelIndex &parent) const
{
    // A grid without even a caption row gives 0 rows rather than -1.
    return parent.isValid() ? 0 : std::max(m_table.rowCount() - 1, 0);
}

int CaptionedTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_table.colCount();
}

bool CaptionedTableModel::holds(const QModelIndex &index) const
{
    return index.isValid() && index.row() < rowCount() && index.column() < columnCount();
}

QString CaptionedTableModel::cellText(const QModelIndex &index) const
{
    // The grid takes the column before the row. Nothing is checked here, so callers ask holds
    // first.
    return QString::fromStdString(m_table.cell(index.column(), index.row() + 1));
}

QVariant CaptionedTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return captionData(QString::fromStdString(m_table.cell(section, 0)), role);
}

QVariant CaptionedTableModel::captionData(const QString &caption, int role) const
{
    if (role == Qt::DisplayRole)
        return caption;
    return {};
}
