// The windows' share of a command on a large design: the structure command with its views
// refreshed, and opening a design file with every window's views, on a 20-station full mesh.
// Runs on the offscreen platform, as the window tests do.
#include "compute/warnings.h"
#include "forms/Compare.h"
#include "forms/LinkSets.h"
#include "forms/MAIN.h"
#include "forms/ResultStructure.h"
#include "forms/appstate.h"
#include "forms/coordinator.h"
#include "forms/prompts.h"
#include "io/designfile.h"
#include "tests/support/fullmesh.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Answers every box at once, so that nothing waits for a user.
class SilentPrompts : public Prompts
{
public:
    void showError(QWidget *, const QString &message) override { errors << message; }
    void showWarning(const QString &) override {}
    QString askDesignToOpen(QWidget *, const QString &) override { return {}; }
    QString askDesignToSave(QWidget *, const QString &) override { return {}; }
    void showFileError(QWidget *, const QString &message) override { errors << message; }
    QString askExportTarget(QWidget *, ExportTarget, const QString &) override { return {}; }
    // Opening a design over one with changes does not ask.
    SaveChoice askSaveChanges(QWidget *) override { return SaveChoice::Discard; }
    QStringList errors;
};

// The program after start-up with a 20-station full mesh in its main window, every window
// created and the coefficients computed.
struct MeshProgram
{
    MeshProgram()
    {
        state.setPrompts(&prompts);
        windows.createWindows();
        makeFullMesh(state.design);
        // Channel counts, so that every pair carries a load.
        for (int r = 1; r < state.design.Emcost_tabl.rowCount(); ++r)
            state.design.Emcost_tabl.setCell(2, r, std::to_string(100 + r));
        windows.mainForm()->showDesignState();
        windows.mainForm()->show();
        QApplication::processEvents();
        windows.mainForm()->findChild<QPushButton *>("KoefBtn")->click();
        QApplication::processEvents();
    }

    AppState state;
    SilentPrompts prompts;
    Coordinator windows{state};
};

void BM_StructureCommandWithViews(benchmark::State &s)
{
    MeshProgram program;
    auto *structure = program.windows.mainForm()->findChild<QPushButton *>("StructureBtn");
    for (auto _ : s) {
        structure->click();
        // The views repaint what the command wrote.
        QApplication::processEvents();
    }
    if (!program.prompts.errors.isEmpty() ||
        program.state.structure.Marshrut_tabl.rowCount() != 780)
        s.SkipWithError("the structure command did not complete");
    s.counters["routing_rows"] = program.state.structure.Marshrut_tabl.rowCount();
}
BENCHMARK(BM_StructureCommandWithViews)->Unit(benchmark::kMillisecond);

void BM_OpenDesignWithViews(benchmark::State &s)
{
    MeshProgram program;
    program.windows.mainForm()->findChild<QPushButton *>("StructureBtn")->click();
    QApplication::processEvents();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mesh.json"));
    if (!io::saveDesign(program.state.design, path).isEmpty()) {
        s.SkipWithError("the design file could not be written");
        return;
    }
    for (auto _ : s) {
        program.windows.mainForm()->openDesign(path);
        QApplication::processEvents();
    }
    if (!program.prompts.errors.isEmpty())
        s.SkipWithError("the design file could not be opened");
}
BENCHMARK(BM_OpenDesignWithViews)->Unit(benchmark::kMillisecond);

// "Сводка по пучкам" on screen following a new summary of the 190 link sets, repainted.
void BM_LinkSetsWindowRefresh(benchmark::State &s)
{
    MeshProgram program;
    program.windows.mainForm()->findChild<QPushButton *>("StructureBtn")->click();
    QApplication::processEvents();
    TLinkSetsForm *window = program.windows.linkSetsForm();
    window->showSummary();
    QApplication::processEvents();
    for (auto _ : s) {
        window->refresh();
        QApplication::processEvents();
    }
    if (!program.prompts.errors.isEmpty())
        s.SkipWithError("the summary failed");
}
BENCHMARK(BM_LinkSetsWindowRefresh)->Unit(benchmark::kMillisecond);

// "Сравнение вариантов" on screen comparing anew after a computation of the mesh: the other
// mesh (every channel count higher) computed from end to end, the four tables refilled and
// repainted.
void BM_CompareWindowRefresh(benchmark::State &s)
{
    MeshProgram program;
    program.windows.mainForm()->findChild<QPushButton *>("StructureBtn")->click();
    QApplication::processEvents();
    QTemporaryDir dir;
    compute::Design other = program.state.design;
    for (int r = 1; r < other.Emcost_tabl.rowCount(); ++r)
        other.Emcost_tabl.setCell(2, r, std::to_string(200 + r));
    const QString path = dir.filePath(QStringLiteral("other.json"));
    if (!io::saveDesign(other, path).isEmpty()) {
        s.SkipWithError("the design file could not be written");
        return;
    }
    TCompareForm *window = program.windows.compareForm();
    window->compareWith(path);
    QApplication::processEvents();
    for (auto _ : s) {
        window->designComputed();
        QApplication::processEvents();
    }
    if (!program.prompts.errors.isEmpty() || !window->hasComparison())
        s.SkipWithError("the comparison failed");
}
BENCHMARK(BM_CompareWindowRefresh)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
