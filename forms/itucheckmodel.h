#pragma once

#include "compute/itucheck.h"
#include "grid/textgrid.h"

#include <QAbstractTableModel>

// The link sets of one check by the ITU-T method, one row each, with the column captions as the
// view's header, on two lines so that the columns stay narrow (the whole caption as its tool tip).
// The texts are those of the batch report; Qt::UserRole holds the value a column sorts by, so that
// numbers sort as numbers and stations in their order.
class ItuCheckModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ItuCheckModel(QObject *parent = nullptr);

    // Shows a new check; an empty one shows no rows.
    void setCheck(compute::ItuCheck check);
    const compute::ItuCheck &check() const { return m_check; }
    // True for a row that needs more than 16 links or shares its load unevenly.
    bool isMarked(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // A caption broken at the blank nearest its middle; one without blanks stays as it is.
    static QString twoLines(const QString &caption);

private:
    compute::ItuCheck m_check;
    grid::TextGrid m_table;
};
