// The library that forms/outputlibrary.h opens: what the windows write, print and chart.
#include "forms/outputlibrary.h"

#include "diagram/export.h"
#include "diagram/forecastchart.h"
#include "diagram/scene.h"

#include <QChart>
#include <QChartView>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

QString writeReport(const report::ReportData &data, const QString &path)
{
    return report::writeReport(data, path);
}

// The printer, the dialog and the reference to data captured below last only as long as this call,
// so runModal must not return before the dialog is done with.
void previewReport(const report::ReportData &data, const QString &docName, QWidget *parent,
                   const std::function<int(QDialog *)> &runModal)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    printer.setDocName(docName);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName("PrintPreview");
    // The preview asks for the pages through this signal, possibly several times, and the report
    // is painted anew onto the printer it passes.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&data](QPrinter *target) { report::paintReport(data, *target); });
    runModal(&preview);
}

QString savePicture(diagram::NetworkScene &scene, const QString &path)
{
    return diagram::savePicture(scene, path);
}

// The view takes over the chart, and parent, when given, owns the view. Without a parent the
// caller has to delete it.
QWidget *forecastView(QWidget *parent)
{
    auto *chart = new QChart;
    chart->setObjectName("ForecastChartData");
    auto *view = new QChartView(chart, parent);
    view->setObjectName("ForecastChart");
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

// The cast is unchecked, so view must be one that forecastView() made.
void drawForecast(QWidget *view, const compute::Forecast &forecast, int linkSet)
{
    diagram::drawForecast(*static_cast<QChartView *>(view)->chart(), forecast, linkSet);
}

// Draws into a chart of its own, so no view needs to exist and one on screen is left as it is.
QString saveForecast(const compute::Forecast &forecast, int linkSet, const QString &path)
{
    QChart chart;
    diagram::drawForecast(chart, forecast, linkSet);
    return diagram::saveChart(chart, diagram::kForecastChartSize, path);
}

// The entries are matched to the members of output::Library by position, so a change of order
// there has to be made here as well.
const output::Library kLibrary = {report::reportData,
                                  diagram::pictureRoutine,
                                  diagram::forecastRoutine,
                                  writeReport,
                                  previewReport,
                                  savePicture,
                                  forecastView,
                                  drawForecast,
                                  saveForecast};

} // namespace

// C linkage keeps the exported name plain, as the program looks it up by that very text. The table
// is static, so the pointer holds while the library is loaded.
extern "C" Q_DECL_EXPORT const output::Library *ss7plan_output_library()
{
    return &kLibrary;
}
