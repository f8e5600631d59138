#include "compute/coefficients.h"
#include "compute/design.h"
#include "compute/optimisation.h"
#include "compute/structure.h"
#include "compute/warnings.h"
#include "report/report.h"
#include "tests/support/fullmesh.h"

#include "compute/diagram.h"
#include "diagram/export.h"
#include "diagram/scene.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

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
    compute::Design design;
    makeFullMesh(design);
    for (int r = 1; r <= 190; ++r)
        design.Emcost_tabl.setCell(2, r, "300");
    compute::CoefficientResults coefficients;
    compute::StructureResults structure;
    compute::OptimisationResults optimisation;
    compute::RecordedWarnings warnings;
    compute::findCoefficients(design, coefficients);
    compute::computeStructure(design, coefficients, compute::LinkSource::WithReservation, structure,
                              warnings);
    compute::optimise(design, structure, compute::LinkSource::WithReservation,
                      compute::Criterion::Load, optimisation);

    report::ReportData data;
    data.design = &design;
    data.coefficients = &coefficients;
    data.structure = &structure;
    data.optimisation = &optimisation;
    data.coefficientsState.kind = report::StageState::Done;
    data.structureState.kind = report::StageState::Done;
    data.optimisationState.kind = report::StageState::Done;
    data.date = QDateTime::currentDateTime();
    data.itu = compute::checkByItuMethod(structure, compute::kRhoDefault);
    data.picture.draw =
        diagram::pictureRoutine(compute::optimisedDiagram(design, structure, optimisation,
                                                          compute::LinkSource::WithReservation),
                                design.nodePositions, data.picture.size);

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
