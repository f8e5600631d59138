#include "forms/linksetmodel.h"

#include "compute/texts.h"

#include <QBrush>
#include <QColor>
#include <QStringList>
#include <iterator>

namespace {

enum Column {
    StationA,
    NameA,
    StationB,
    NameB,
    Load,
    ReserveLoad,
    Links,
    ReserveLinks,
    Optimised,
    OptimisedLoad,
    OptimisedLinks,
    FailureLoad,
    FailureOf,
    ItuLinks,
    Difference,
    Notes,
    ColumnCount
};

// The colours of the check by E.733: rows over 16 links stand out more than the uneven ones.
const QColor kOverMaximumColour(0xf4, 0xc2, 0xc2);
const QColor kUnevenColour(0xfb, 0xec, 0xb8);

} // namespace

LinkSetModel::LinkSetModel(QObject *parent) : QAbstractTableModel(parent)
{
    static_assert(ColumnCount == std::size(compute::kLinkSetHeaders));
    m_table = compute::linkSetTable(m_summary);
}

void LinkSetModel::setSummary(compute::LinkSetSummary summary)
{
    beginResetModel();
    m_summary = std::move(summary);
    m_table = compute::linkSetTable(m_summary);
    endResetModel();
}

int LinkSetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_summary.rows.size());
}

int LinkSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LinkSetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return {};
    const compute::LinkSetRow &s = m_summary.rows[static_cast<size_t>(index.row())];
    const QString text = QString::fromStdString(m_table.cell(index.column(), index.row() + 1));
    switch (role) {
    case Qt::DisplayRole:
        return text;
    case Qt::UserRole: {
        // Link sets the optimisation did not reach, or removed, sort before every number.
        const bool kept = s.optimised && s.optimised->viaIndex.empty();
        switch (index.column()) {
        case StationA:
            return s.a;
        case StationB:
            return s.b;
        case Load:
            return s.load;
        case ReserveLoad:
            return s.reserveLoad;
        case Links:
            return s.links;
        case ReserveLinks:
            return s.reserveLinks;
        case Optimised:
            // Direct first, the changed ones next, then by the transit point.
            return !s.optimised ? -2 : kept ? (s.optimised->changed ? 0 : -1) : s.optimised->via;
        case OptimisedLoad:
            return kept ? s.optimised->load : -1;
        case OptimisedLinks:
            return kept ? s.optimised->links : -1;
        case FailureLoad:
            return qlonglong(s.itu.failureLoad);
        case FailureOf:
            return s.itu.failureOfA * 100 + s.itu.failureOfB;
        case ItuLinks:
            return qlonglong(s.itu.links);
        case Difference:
            return qlonglong(s.itu.difference());
        default:
            return text;
        }
    }
    case Qt::BackgroundRole:
        if (s.itu.overMaximum)
            return QBrush(kOverMaximumColour);
        if (s.itu.uneven)
            return QBrush(kUnevenColour);
        return {};
    case Qt::ToolTipRole: {
        QStringList notes;
        for (const std::string &note : compute::ituNotes(s.itu))
            notes << QString::fromStdString(note);
        return notes.isEmpty() ? QVariant() : QVariant(notes.join(QLatin1Char('\n')));
    }
    case Qt::TextAlignmentRole:
        return index.column() <= NameB || index.column() == Optimised ||
                       index.column() == FailureOf || index.column() == Notes
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant LinkSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(compute::kLinkSetHeaders[section]);
    return {};
}

LinkSetFilter::LinkSetFilter(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSortRole(Qt::UserRole);
}

void LinkSetFilter::setStation(int station)
{
    if (station == m_station)
        return;
    m_station = station;
    invalidateFilter();
}

bool LinkSetFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_station == 0)
        return true;
    const auto *model = static_cast<const LinkSetModel *>(sourceModel());
    if (sourceParent.isValid() || sourceRow >= model->rowCount())
        return false;
    const compute::LinkSetRow &row = model->summary().rows[static_cast<size_t>(sourceRow)];
    return row.a == m_station || row.b == m_station;
}
