#pragma once

#include "compute/forecast.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <functional>

class QChart;
class QPainter;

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

// The same chart as a routine that draws it into a rectangle of a painter, as vector graphics
// and text, for as long as it is kept; its size goes to size. Needs the GUI application while it
// is made and used.
std::function<void(QPainter &, const QRectF &)> forecastRoutine(const compute::Forecast &forecast,
                                                                QSizeF &size);

// Writes such a chart to path as SVG or PNG, chosen by its extension, atomically. Returns the
// empty text, or the message for the user.
QString saveChart(QChart &chart, QSize size, const QString &path);

} // namespace diagram
