#pragma once

#include "compute/diagram.h"
#include "compute/forecast.h"
#include "report/report.h"

#include <QString>

#include <functional>
#include <optional>

class QDialog;
class QPainter;
class QRectF;
class QSizeF;
class QWidget;

namespace diagram {
class NetworkScene;
struct SceneOptions;
} // namespace diagram

// The windows' reports, print preview, picture and chart files and the forecast's chart live in
// a library of their own (with Qt Charts, Print Support and Svg), opened the first time
// one of them is needed, so that the program starts without loading them.
namespace output {

struct Library
{
    // report::reportData, diagram::pictureRoutine and diagram::forecastRoutine.
    report::ReportData (*reportData)(const compute::Session &session, const compute::RunState &run,
                                     compute::LinkSource links, compute::Criterion criterion,
                                     int rho, std::optional<compute::ItuCheck> itu,
                                     const QString &designName);
    std::function<void(QPainter &, const QRectF &)> (*pictureRoutine)(
        const compute::Diagram &d, const compute::NodePositions &positions, QSizeF &size,
        const diagram::SceneOptions &options);
    std::function<void(QPainter &, const QRectF &)> (*forecastRoutine)(
        const compute::Forecast &forecast, QSizeF &size);
    // report::writeReport.
    QString (*writeReport)(const report::ReportData &data, const QString &path);
    // Shows the print preview of the report over parent, modally through runModal; docName
    // names the printed document.
    void (*previewReport)(const report::ReportData &data, const QString &docName, QWidget *parent,
                          const std::function<int(QDialog *)> &runModal);
    // diagram::savePicture.
    QString (*savePicture)(diagram::NetworkScene &scene, const QString &path);
    // A view of the forecast's chart, named ForecastChart, its chart ForecastChartData.
    QWidget *(*forecastView)(QWidget *parent);
    // Draws the forecast into the chart of a view made by forecastView (diagram::drawForecast).
    void (*drawForecast)(QWidget *view, const compute::Forecast &forecast, int linkSet);
    // Writes the forecast's chart to path as SVG or PNG (diagram::saveChart).
    QString (*saveForecast)(const compute::Forecast &forecast, int linkSet, const QString &path);
};

// The library, opened on the first call; null when it cannot be opened, problem() then says why.
const Library *library();
QString problem();

} // namespace output
