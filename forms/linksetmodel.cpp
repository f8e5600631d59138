/*
 * Presents a summary of link sets as a table that can be sorted and narrowed to one station. The
 * model keeps the summary beside the table of texts made from it: the texts are what is displayed,
 * while the summary's numbers serve as sort values and marks. The filter proxy sorts by those
 * values and reads the summary directly to pick the rows of a station, so it works only on top of
 * this model.
 */
#include "forms/linksetmodel.h"

#include "compute/texts.h"
#include "forms/itucheckmodel.h"

#include <iterator>

namespace {

// The order is that of compute::kLinkSetHeaders, and the alignment in data() relies on the first
// four being the station columns.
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

} // namespace

LinkSetModel::LinkSetModel(QObject *parent) : CaptionedTableModel(parent)
{
    static_assert(ColumnCount == std::size(compute::kLinkSetHeaders));
    // Built from the empty summary too, so that the table exists before the first setSummary().
    m_table = compute::linkSetTable(m_summary);
}

void LinkSetModel::setSummary(compute::LinkSetSummary summary)
{
    beginResetModel();
    m_summary = std::move(summary);
    // Made from the new summary within the same reset, as data() uses one row number for both the
    // table and the summary.
    m_table = compute::linkSetTable(m_summary);
    endResetModel();
}

QVariant LinkSetModel::data(const QModelIndex &index, int role) const
{
    if (!holds(index))
        return {};
    const compute::LinkSetRow &s = m_summary.rows[static_cast<size_t>(index.row())];
    const QString text = cellText(index);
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
            // One number for the pair: stations 3 and 12 give 312, after 2 and 15 with 215. The
            // first station decides as long as the second stays below 100.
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
    case Qt::ToolTipRole:
        return ituMarks(s.itu, role);
    case Qt::TextAlignmentRole:
        return index.column() <= NameB || index.column() == Optimised ||
                       index.column() == FailureOf || index.column() == Notes
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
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
    // The cast is unchecked: the source must be a LinkSetModel once a station is chosen.
    const auto *model = static_cast<const LinkSetModel *>(sourceModel());
    if (sourceParent.isValid() || sourceRow >= model->rowCount())
        return false;
    const compute::LinkSetRow &row = model->summary().rows[static_cast<size_t>(sourceRow)];
    return row.a == m_station || row.b == m_station;
}
