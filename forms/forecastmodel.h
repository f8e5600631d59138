#pragma once

#include "compute/forecast.h"
#include "forms/captionedmodel.h"

// The link sets of one forecast, one row each, with the column captions as the view's header:
// the program's counts of years 0 … N, the counts by E.733 of years 0 … N and the three years.
// The texts are those of the batch report; Qt::UserRole holds the value a column sorts by, so
// that numbers sort as numbers, stations in their order and "none" after every year. The counts
// from the year a link set runs out on, and that year, are marked.
class ForecastModel : public CaptionedTableModel
{
    Q_OBJECT
public:
    explicit ForecastModel(QObject *parent = nullptr);

    void setForecast(compute::Forecast forecast);
    const compute::Forecast &forecast() const { return m_forecast; }
    // True for a cell shown as run out: a count above year 0's, or a year within the period.
    bool isMarked(int row, int column) const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    int years() const { return m_forecast.lastYear() + 1; }

    compute::Forecast m_forecast;
};
