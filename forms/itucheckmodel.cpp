/*
 * Presents the link sets of an ITU check as table rows, one set per row. setCheck() stores the
 * check and derives the cell texts from it; data() then answers from those texts for display and
 * from the link set itself for values, colours and tips. The marks come from ituMarks(), which
 * needs no model and so can serve other views of a link set.
 */
#include "forms/itucheckmodel.h"

#include "compute/texts.h"

#include <QBrush>
#include <QColor>
#include <QStringList>
#include <iterator>

namespace {

// The constructor compares only the number of columns with kItuHeaders, so a change of order here
// has to be matched there by hand.
enum Column {
    StationA,
    StationB,
    Load,
    FailureLoad,
    FailureOf,
    LinksNormal,
    LinksFailure,
    Links,
    ReserveLinks,
    Difference,
    Notes,
    ColumnCount
};

// Rows over 16 links stand out more than the merely uneven ones.
const QColor kOverMaximumColour(0xf4, 0xc2, 0xc2);
const QColor kUnevenColour(0xfb, 0xec, 0xb8);

} // namespace

QString ItuCheckModel::twoLines(const QString &caption)
{
    // At the blank nearest the middle, so that both lines are about as wide.
    const qsizetype middle = caption.size() / 2;
    // Stays -1 for a caption without blanks, which is then returned as it is. For "ab cde fgh" the
    // middle is 5 and the blanks are at 2 and 6, so the one at 6 becomes the line break; of two
    // equally near, the first wins.
    qsizetype best = -1;
    for (qsizetype i = caption.indexOf(QLatin1Char(' ')); i >= 0;
         i = caption.indexOf(QLatin1Char(' '), i + 1))
        if (best < 0 || qAbs(i - middle) < qAbs(best - middle))
            best = i;
    QString wrapped = caption;
    if (best >= 0)
        wrapped[best] = QLatin1Char('\n');
    return wrapped;
}

ItuCheckModel::ItuCheckModel(QObject *parent) : CaptionedTableModel(parent)
{
    static_assert(ColumnCount == std::size(compute::kItuHeaders));
    m_table = compute::ituTable(m_check);
}

void ItuCheckModel::setCheck(compute::ItuCheck check)
{
    beginResetModel();
    m_check = std::move(check);
    // Built from the member after the move, as check no longer holds the data; both change inside
    // the reset, so views never see texts of another check.
    m_table = compute::ituTable(m_check);
    endResetModel();
}

bool ItuCheckModel::isMarked(int row) const
{
    // A negative row would turn into a huge index in the cast below.
    if (row < 0 || row >= rowCount())
        return false;
    const compute::ItuLinkSet &s = m_check.linkSets[static_cast<size_t>(row)];
    return s.overMaximum || s.uneven;
}

QVariant ItuCheckModel::data(const QModelIndex &index, int role) const
{
    if (!holds(index))
        return {};
    const compute::ItuLinkSet &s = m_check.linkSets[static_cast<size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index);
    // Numbers rather than texts, so that comparing them puts 9 before 10.
    case Qt::UserRole:
        switch (index.column()) {
        case StationA:
            return s.a;
        case StationB:
            return s.b;
        case Load:
            return s.load;
        case FailureLoad:
            return qlonglong(s.failureLoad);
        // Stations 3 and 12 give 312, and 4 and 1 give 401; the order holds while failureOfB stays
        // below 100.
        case FailureOf:
            // Pairs in their order, the link sets no route uses first.
            return s.failureOfA * 100 + s.failureOfB;
        case LinksNormal:
            return qlonglong(s.linksNormal);
        case LinksFailure:
            return qlonglong(s.linksFailure);
        case Links:
            return qlonglong(s.links);
        case ReserveLinks:
            return s.reserveLinks;
        case Difference:
            return qlonglong(s.difference());
        default:
            return cellText(index);
        }
    case Qt::BackgroundRole:
    case Qt::ToolTipRole:
        return ituMarks(s, role);
    case Qt::TextAlignmentRole:
        // Columns 0 and 1 are the two stations.
        return index.column() == FailureOf || index.column() == Notes || index.column() <= 1
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ItuCheckModel::captionData(const QString &caption, int role) const
{
    if (role == Qt::DisplayRole)
        return twoLines(caption);
    if (role == Qt::ToolTipRole)
        return caption;
    return {};
}

QVariant ituMarks(const compute::ItuLinkSet &linkSet, int role)
{
    if (role == Qt::BackgroundRole) {
        // Tested first, so a link set that is both over the maximum and uneven gets the stronger
        // colour.
        if (linkSet.overMaximum)
            return QBrush(kOverMaximumColour);
        if (linkSet.uneven)
            return QBrush(kUnevenColour);
        return {};
    }
    if (role != Qt::ToolTipRole)
        return {};
    QStringList notes;
    for (const std::string &note : compute::ituNotes(linkSet))
        notes << QString::fromStdString(note);
    return notes.isEmpty() ? QVariant() : QVariant(notes.join(QLatin1Char('\n')));
}
