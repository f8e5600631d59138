/*
 * Builds a line chart of a forecast and renders it to SVG, an image, a file or a caller's painter.
 * drawForecast fills a chart and may be called again on the same one: it finds its axes and series
 * by object name and replaces their points and ranges. The output functions go through the local
 * render, which puts the chart into a temporary scene and takes it out again, so the chart must be
 * filled beforehand and is left resized. Totals use the left axis; the figures of one chosen link
 * set use the right.
 */
#include "diagram/forecastchart.h"

#include "compute/format.h"
#include "compute/texts.h"
#include "diagram/export.h"

#include <QBuffer>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QSvgGenerator>
#include <QValueAxis>

#include <algorithm>
#include <memory>

namespace diagram {

namespace {

QString tr(const char *text)
{
    return QString::fromUtf8(text);
}

// The chart's part of that name, made the first time: later drawings only give it new points
// and ranges, which costs a fraction of building the chart anew.
template <typename T> T *part(QChart &chart, const QString &name)
{
    // Axes and series are searched by the same name, and the cast rejects a match of another type.
    // A null result tells the caller to create the part, so a name must stay unique among the
    // parts of its type.
    for (QAbstractAxis *axis : chart.axes())
        if (axis->objectName() == name)
            if (auto *found = qobject_cast<T *>(axis))
                return found;
    for (QAbstractSeries *series : chart.series())
        if (series->objectName() == name)
            if (auto *found = qobject_cast<T *>(series))
                return found;
    return nullptr;
}

QValueAxis *axis(QChart &chart, const char *name, const char *title, Qt::Alignment where)
{
    if (QValueAxis *found = part<QValueAxis>(chart, QLatin1String(name)))
        return found;
    auto *made = new QValueAxis;
    made->setObjectName(QLatin1String(name));
    made->setTitleText(tr(title));
    made->setLabelFormat(QStringLiteral("%d"));
    // The chart takes ownership of the axis here, as it does of a series in addSeries, so neither
    // is deleted in this code.
    chart.addAxis(made, where);
    return made;
}

QLineSeries *series(QChart &chart, const char *name, const char *title, const QColor &colour,
                    bool dashed, QValueAxis *x, QValueAxis *y)
{
    if (QLineSeries *found = part<QLineSeries>(chart, QLatin1String(name)))
        return found;
    auto *made = new QLineSeries;
    made->setObjectName(QLatin1String(name));
    made->setName(tr(title));
    // Dashed lines are also thinner, 2 against 3, which sets the link set's curves apart from the
    // totals of the same colour.
    QPen pen(colour, dashed ? 2 : 3);
    if (dashed)
        pen.setStyle(Qt::DashLine);
    made->setPen(pen);
    // A line needs two points to be seen; with the points drawn, a forecast of a single year still
    // shows.
    made->setPointsVisible(true);
    // The series has to be in the chart before axes can be attached to it, and the axes must have
    // been added already.
    chart.addSeries(made);
    made->attachAxis(x);
    made->attachAxis(y);
    return made;
}

// The counts of years 0, 1, … as the points of series; returns the largest.
int64_t show(QLineSeries *series, const std::vector<int64_t> &values)
{
    QList<QPointF> points;
    // Starting from 0 gives an empty list a defined result; its series is then simply cleared.
    int64_t largest = 0;
    for (size_t t = 0; t < values.size(); ++t) {
        points << QPointF(static_cast<qreal>(t), static_cast<qreal>(values[t]));
        largest = std::max(largest, values[t]);
    }
    // Replacing the whole list drops points left from a longer earlier forecast and updates the
    // chart once, not point by point.
    series->replace(points);
    return largest;
}

// An axis of whole counts from 0 to a little above the largest value, ticks on whole numbers.
void countRange(QValueAxis *axis, int64_t largest)
{
    // The lower bound of 1 keeps the range from collapsing when every count is 0. A largest value
    // of 50 gives 55, which applyNiceNumbers then widens to a round limit.
    const qreal top = std::max<qreal>(1, static_cast<qreal>(largest) * 1.1);
    axis->setRange(0, top);
    axis->applyNiceNumbers();
    axis->setLabelFormat(QStringLiteral("%d"));
}

// Renders a chart that belongs to no scene alone, at size, through painter.
void render(QChart &chart, QSize size, QPainter &painter)
{
    QGraphicsScene scene;
    scene.addItem(&chart);
    // With no view to size it, the chart gets its geometry here, and the same rectangle is used as
    // source and target, so nothing is scaled.
    chart.setGeometry(QRectF(QPointF(0, 0), size));
    // Laid out now, not when the event loop next runs.
    chart.layout()->activate();
    scene.render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    // The scene would delete what it holds; the chart is the caller's.
    scene.removeItem(&chart);
}

} // namespace

void drawForecast(QChart &chart, const compute::Forecast &forecast, int linkSet)
{
    chart.setAnimationOptions(QChart::NoAnimation);
    chart.legend()->setAlignment(Qt::AlignBottom);
    QValueAxis *years = axis(chart, "Years", compute::kChartYears, Qt::AlignBottom);
    QValueAxis *totals = axis(chart, "Totals", compute::kChartTotalLinks, Qt::AlignLeft);
    QValueAxis *own = axis(chart, "LinkSet", compute::kChartLinkSetLinks, Qt::AlignRight);
    QLineSeries *links = series(chart, "Links", compute::kChartLinks, QColor(0x1f, 0x5f, 0xa8),
                                false, years, totals);
    QLineSeries *ituLinks = series(chart, "ItuLinks", compute::kChartItuLinks,
                                   QColor(0xc0, 0x3a, 0x2b), false, years, totals);
    QLineSeries *setLinks = series(chart, "LinkSetLinks", compute::kChartLinkSetSeries,
                                   QColor(0x1f, 0x5f, 0xa8), true, years, own);
    QLineSeries *setItuLinks = series(chart, "LinkSetItuLinks", compute::kChartLinkSetItuSeries,
                                      QColor(0xc0, 0x3a, 0x2b), true, years, own);

    // A forecast that ends in year 0 still gets the range 0 to 1, as an axis needs some length.
    // One tick more than the last year puts a tick on each year: 0 to 5 has 6.
    const int last = std::max(forecast.lastYear(), 1);
    years->setRange(0, last);
    years->setTickCount(last + 1);
    std::vector<int64_t> totalLinks;
    std::vector<int64_t> totalItuLinks;
    for (const compute::ForecastYear &y : forecast.years) {
        totalLinks.push_back(y.links);
        totalItuLinks.push_back(y.ituLinks);
    }
    // Both show calls fill their series as well as returning its maximum; the larger one sets the
    // axis the two curves share.
    countRange(totals, std::max(show(links, totalLinks), show(ituLinks, totalItuLinks)));

    // A negative index, such as the -1 passed by forecastImage and forecastRoutine, or one past
    // the end means that no link set is shown.
    const bool chosen = linkSet >= 0 && linkSet < static_cast<int>(forecast.linkSets.size());
    // The series stay in the chart when nothing is chosen, and are only hidden together with their
    // legend entries and axis. Old points may remain in them until a later choice replaces them.
    for (QLineSeries *s : {setLinks, setItuLinks}) {
        s->setVisible(chosen);
        for (QLegendMarker *marker : chart.legend()->markers(s))
            marker->setVisible(chosen);
    }
    own->setVisible(chosen);
    if (!chosen) {
        chart.setTitle(tr(compute::kForecastCaption));
        return;
    }
    const compute::ForecastLinkSet &s = forecast.linkSets[static_cast<size_t>(linkSet)];
    // The link set's a and b are indexes into the station list and must be valid, as they are not
    // checked here.
    const std::string pair = forecast.stations[static_cast<size_t>(s.a)] +
                             compute::kItuPairSeparator +
                             forecast.stations[static_cast<size_t>(s.b)];
    chart.setTitle(QString::fromStdString(
        compute::formatMessage(compute::kChartLinkSetTitle, {compute::kForecastCaption, pair})));
    countRange(own, std::max(show(setLinks, s.links), show(setItuLinks, s.ituLinks)));
}

QByteArray chartToSvg(QChart &chart, QSize size)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRectF(QPointF(0, 0), size));
    svg.setTitle(tr(compute::kForecastCaption));
    {
        // The inner block ends the painter before the buffer is read, since the generator finishes
        // the document only then.
        QPainter painter(&svg);
        painter.setRenderHint(QPainter::Antialiasing);
        render(chart, size, painter);
    }
    return buffer.data();
}

QImage chartToImage(QChart &chart, QSize size, qreal scale)
{
    QImage image((QSizeF(size) * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    // A new QImage has undefined contents, so it is filled before drawing.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    render(chart, size, painter);
    return image;
}

QImage forecastImage(const compute::Forecast &forecast, qreal scale)
{
    QChart chart;
    drawForecast(chart, forecast, -1);
    return chartToImage(chart, kForecastChartSize, scale);
}

std::function<void(QPainter &, const QRectF &)> forecastRoutine(const compute::Forecast &forecast,
                                                                QSizeF &size)
{
    // Copies of the returned routine share this one chart, which lives as long as any of them. The
    // forecast itself is not captured, so the caller need not keep it.
    auto chart = std::make_shared<QChart>();
    drawForecast(*chart, forecast, -1);
    size = QSizeF(kForecastChartSize);
    return [chart](QPainter &painter, const QRectF &target) {
        painter.save();
        // Moving before scaling keeps the target's corner unscaled. Width and height have their
        // own factors, so a target of other proportions stretches the chart to fill it.
        painter.translate(target.topLeft());
        painter.scale(target.width() / kForecastChartSize.width(),
                      target.height() / kForecastChartSize.height());
        painter.setRenderHint(QPainter::Antialiasing);
        render(*chart, kForecastChartSize, painter);
        painter.restore();
    };
}

QString saveChart(QChart &chart, QSize size, const QString &path)
{
    if (!isPictureFile(path))
        return tr(compute::kMsgUnknownImageType).arg(path);
    QByteArray bytes;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        bytes = chartToSvg(chart, size);
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // The image is encoded into memory first, so a failure here returns before the target file
        // is touched.
        if (!chartToImage(chart, size).save(&buffer, "PNG"))
            return tr(compute::kMsgImageFailed).arg(path, QStringLiteral("PNG"));
    }
    return writePictureFile(path, bytes);
}

} // namespace diagram
