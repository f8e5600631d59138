#pragma once

#include "compute/coefficients.h"
#include "compute/comparison.h"
#include "compute/design.h"
#include "compute/forecast.h"
#include "compute/itucheck.h"
#include "compute/linksets.h"
#include "compute/optimisation.h"
#include "compute/runstate.h"
#include "compute/session.h"
#include "compute/structure.h"
#include "report/reportpath.h"

#include "report/layout.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <string>

class QPagedPaintDevice;

namespace report {

using compute::StageState;

// Everything a report shows; the pointers refer to the design and results on screen (or of a
// batch run) and must outlive the report's building.
struct ReportData
{
    QString designName; // the design file's name; empty for the built-in design
    QDateTime date;
    const compute::Design *design = nullptr;
    const compute::CoefficientResults *coefficients = nullptr;
    const compute::StructureResults *structure = nullptr;
    const compute::OptimisationResults *optimisation = nullptr;
    StageState coefficientsState;
    StageState structureState;
    StageState optimisationState;
    compute::LinkSource links = compute::LinkSource::WithReservation;
    compute::Criterion criterion = compute::Criterion::Load;
    // The check by E.733 at rho; none when the structure has not run to its end.
    std::optional<compute::ItuCheck> itu;
    int rho = compute::kRhoDefault;
    // The summary of the link sets; none when the structure has not run to its end.
    std::optional<compute::LinkSetSummary> linkSets;
    // The comparison with another variant, when there is one.
    std::optional<compute::Comparison> comparison;
    // The forecast over the planning period and its chart, drawn by the caller's routine; none
    // leaves its section out.
    std::optional<compute::Forecast> forecast;
    PictureSource forecastChart;
    // The network picture, drawn by the caller's routine; none leaves its section out.
    PictureSource picture;
};

// The report data of a session whose computations got as far as run says, with the choices its
// tables show, the check by E.733 at rho (none when the structure has not run to its end) and the
// name of the design's file; the date is now, and the picture is left to the caller, drawn from
// compute::resultDiagram. The data refers to session, which must outlive it.
ReportData reportData(const compute::Session &session, const compute::RunState &run,
                      compute::LinkSource links, compute::Criterion criterion, int rho,
                      std::optional<compute::ItuCheck> itu, const QString &designName);

// The width of the text of an A4 portrait page with the report's margins, in pixels of
// 1/96 inch.
qreal a4TextWidth();

// The report as an HTML document: head, every input, every result under its window's caption,
// the picture as an SVG element.
// A table wider than textWidth (pixels of 1/96 inch) is split into column blocks, each
// repeating the fixed columns. Needs a QGuiApplication (the widths come from the fonts).
QString reportHtml(const ReportData &data, qreal textWidth);

// Lays the report out once on the pages of device (its text area within the margins the device
// sets) and paints them, each with its number at the foot ("Страница N из M"); returns the
// number of pages. The picture is drawn as vector graphics with its texts as text.
int paintReport(const ReportData &data, QPagedPaintDevice &device);

// Writes the report to path, as PDF for ".pdf" and as HTML for ".html" or ".htm" (any case),
// through saveFile, once the whole document is laid out; the message for the user, or the
// empty text. nativePath is the path as the bytes the file system knows it by.
QString writeReport(const ReportData &data, const QString &path);
QString writeReport(const ReportData &data, const QByteArray &nativePath);

} // namespace report
