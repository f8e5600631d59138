#pragma once

#include "compute/linksets.h"
#include "forms/captionedmodel.h"

#include <QSortFilterProxyModel>

// The rows of the summary of the link sets, with the column captions as the view's header. The
// texts are those of the batch report; Qt::UserRole holds the value a column sorts by, so that
// numbers sort as numbers and stations in their order.
class LinkSetModel : public CaptionedTableModel
{
    Q_OBJECT
public:
    explicit LinkSetModel(QObject *parent = nullptr);

    // Shows a new summary; an empty one shows no rows.
    void setSummary(compute::LinkSetSummary summary);
    const compute::LinkSetSummary &summary() const { return m_summary; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    compute::LinkSetSummary m_summary;
};

// Sorts by Qt::UserRole and keeps the link sets of one station (1..n), or all of them for 0.
class LinkSetFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit LinkSetFilter(QObject *parent = nullptr);
    void setStation(int station);
    int station() const { return m_station; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_station = 0;
};
