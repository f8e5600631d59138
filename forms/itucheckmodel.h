#pragma once

#include "compute/itucheck.h"
#include "forms/captionedmodel.h"

// The link sets of one check by the ITU-T method, one row each, with the column captions as the
// view's header, on two lines so that the columns stay narrow (the whole caption as its tool tip).
// The texts are those of the batch report; Qt::UserRole holds the value a column sorts by, so that
// numbers sort as numbers and stations in their order.
class ItuCheckModel : public CaptionedTableModel
{
    Q_OBJECT
public:
    explicit ItuCheckModel(QObject *parent = nullptr);

    // Shows a new check; an empty one shows no rows.
    void setCheck(compute::ItuCheck check);
    const compute::ItuCheck &check() const { return m_check; }
    // True for a row that needs more than 16 links or shares its load unevenly.
    bool isMarked(int row) const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // A caption broken at the blank nearest its middle; one without blanks stays as it is.
    static QString twoLines(const QString &caption);

protected:
    // On two lines, whole as the tool tip.
    QVariant captionData(const QString &caption, int role) const override;

private:
    compute::ItuCheck m_check;
};

// How a link set the check by E.733 marks looks in Qt::BackgroundRole (over 16 links, uneven)
// and Qt::ToolTipRole (its notes); nothing in other roles or for an unmarked one.
QVariant ituMarks(const compute::ItuLinkSet &linkSet, int role);
