/*
 * Holds one forecast and the table of texts made from it, and answers a view's requests from the
 * two. setForecast() replaces both together; data() takes the text from cellText() and the sort
 * values and marks from the link set of the same row, so a row number must mean the same in both.
 * Columns run in blocks: two stations, n counts, n ITU counts, then the three years.
 */
#include "forms/forecastmodel.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace {

// A count above year 0's, and the year it first happens in.
const QColor kRunOutColour(0xf8, 0xd7, 0xb0);
const QColor kOver16Colour(0xf4, 0xc2, 0xc2);
// "No year" sorts after every year of the period.
constexpr int kNoYear = 1000;

} // namespace

ForecastModel::ForecastModel(QObject *parent) : CaptionedTableModel(parent)
{
    m_table = compute::forecastTable(m_forecast);
}

void ForecastModel::setForecast(compute::Forecast forecast)
{
    // Forecast and table both change inside the reset, since the number of rows and of year
    // columns may differ and views must not read a half-changed model.
    beginResetModel();
    m_forecast = std::move(forecast);
    m_table = compute::forecastTable(m_forecast);
    endResetModel();
}

bool ForecastModel::isMarked(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 2 || column >= columnCount())
        return false;
    const compute::ForecastLinkSet &s = m_forecast.linkSets[static_cast<size_t>(row)];
    const int n = years();
    // With years 0 to 2, n is 3: columns 2 to 4 hold the first counts, 5 to 7 the ITU counts and 8
    // to 10 the years. If exhaustYear is 1, columns 3, 4 and 8 are marked; if it is unset, none of
    // these are.
    if (column < 2 + n)
        return s.exhaustYear && column - 2 >= *s.exhaustYear;
    if (column < 2 + 2 * n)
        return s.ituExhaustYear && column - 2 - n >= *s.ituExhaustYear;
    if (column == 2 + 2 * n)
        return s.exhaustYear.has_value();
    if (column == 3 + 2 * n)
        return s.ituExhaustYear.has_value();
    return s.over16Year.has_value();
}

QVariant ForecastModel::data(const QModelIndex &index, int role) const
{
    if (!holds(index))
        return {};
    const compute::ForecastLinkSet &s = m_forecast.linkSets[static_cast<size_t>(index.row())];
    const int n = years();
    const int c = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index);
    case Qt::UserRole: {
        if (c == 0)
            return s.a;
        if (c == 1)
            return s.b;
        if (c < 2 + n)
            return qlonglong(s.links[static_cast<size_t>(c - 2)]);
        if (c < 2 + 2 * n)
            return qlonglong(s.ituLinks[static_cast<size_t>(c - 2 - n)]);
        const std::optional<int> &year = c == 2 + 2 * n   ? s.exhaustYear
                                         : c == 3 + 2 * n ? s.ituExhaustYear
                                                          : s.over16Year;
        return year ? *year : kNoYear;
    }
    case Qt::BackgroundRole:
        if (!isMarked(index.row(), c))
            return {};
        return QBrush(c == 4 + 2 * n ? kOver16Colour : kRunOutColour);
    case Qt::FontRole:
        if (c >= 2 + 2 * n && isMarked(index.row(), c)) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::TextAlignmentRole:
        return c <= 1 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                      : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}
