#include "report/report.h"
#include "tests/support/computed.h"
#include "tests/support/fullmesh.h"

#include "compute/diagram.h"
#include "diagram/export.h"
#include "diagram/scene.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>
#include <utility>

namespace {

// The PDF report of a 20-station full mesh (300 voice channels a pair) after all three
// computations, with the check by E.733 and the network picture, written to a file as
// "Файл → Отчёт в PDF…" and --report do; the picture is drawn into it as vector graphics.
void BM_ReportPdfFullMesh20(benchmark::State &state)
{
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "ss7_bench";
        static char *argv[] = {name, nullptr};
        static QApplication app(argc, argv);
    }
    compute::Design mesh;
    makeFullMesh(mesh, "300");
    const ComputedNetwork c(std::move(mesh));
    report::ReportData data = c.reportData();
    data.date = QDateTime::currentDateTime();
    data.picture.draw =
        diagram::pictureRoutine(c.optimisedDiagram(), c.design.nodePositions, data.picture.size);

    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    for (auto _ : state) {
        const QString problem = report::writeReport(data, path);
        if (!problem.isEmpty())
            state.SkipWithError(problem.toStdString().c_str());
    }
}
BENCHMARK(BM_ReportPdfFullMesh20)->Unit(benchmark::kMillisecond);

} // namespace
