#pragma once

#include "compute/forecast.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class QChart;

namespace diagram {

// The size the chart is drawn at outside its window: in the report and in a file.
inline constexpr QSize kForecastChartSize{800, 450};

// Draws the forecast into chart, in place of what it showed: the total links per year by the
// program's count and by E.733 on the left axis and, for linkSet ≥ 0 (its place in
// forecast.linkSets), that link set's two counts on the right axis; otherwise those two series
// and their axis are hidden. Animations stay off, so the chart is complete at once.
void drawForecast(QChart &chart, const compute::Forecast &forecast, int linkSet);

// A chart that belongs to no scene (no view shows it) as an SVG document, its texts kept as
// texts, and as an image on white at scale pixels per unit of size.
QByteArray chartToSvg(QChart &chart, QSize size);
QImage chartToImage(QChart &chart, QSize size, qreal scale = 1);

// The forecast's chart without a link set, as the report shows it.
QImage forecastImage(const compute::Forecast &forecast, qreal scale = 1);

// Writes such a chart to path as SVG or PNG, chosen by its extension, atomically. Returns the
// empty text, or the message for the user.
QString saveChart(QChart &chart, QSize size, const QString &path);

} // namespace diagram
