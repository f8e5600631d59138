#pragma once

#include "forms/captionedmodel.h"

#include <QSortFilterProxyModel>

#include <vector>

// A table of texts with its captions in row 0, as the comparison's tables come from compute/:
// one row per row below the captions. Qt::UserRole holds the value a column sorts by: from
// firstNumber on the number in the text ("+3", "-15", "—" below every number), before it the
// text. A row may carry a change: above 0 red (more links), below 0 green (fewer).
class TextTableModel : public CaptionedTableModel
{
    Q_OBJECT
public:
    explicit TextTableModel(int firstNumber, QObject *parent = nullptr);

    void setTable(grid::TextGrid table, std::vector<int> changes = {});
    // The change of a row, 0 for none.
    int change(int row) const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    int m_firstNumber;
    std::vector<int> m_changes;
};

// Sorts by Qt::UserRole and, when asked, keeps only the rows that carry a change.
class ChangedRowsFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit ChangedRowsFilter(QObject *parent = nullptr);
    void setOnlyChanged(bool only);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    bool m_onlyChanged = false;
};
