// The windows' share of the commands on a large design (a 20-station full mesh), each with the
// windows a user would have up, until what the command changed has been painted; and the
// program's start until it has handled a key typed at once. Runs on the offscreen platform, as
// the window tests do.
#include "compute/warnings.h"
#include "forms/Compare.h"
#include "forms/Diagram.h"
#include "forms/Forecast.h"
#include "forms/ItuCheck.h"
#include "forms/LinkSets.h"
#include "forms/MAIN.h"
#include "forms/Optimal.h"
#include "forms/ResultKoef.h"
#include "forms/ResultStructure.h"
#include "forms/appstate.h"
#include "forms/coordinator.h"
#include "forms/gridview.h"
#include "forms/lazyicons.h"
#include "forms/prompts.h"
#include "io/designfile.h"
#include "tests/support/fullmesh.h"

#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>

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
    void showDone(QWidget *, const QString &) override {}
    // Opening a design over one with changes does not ask.
    SaveChoice askSaveChanges(QWidget *) override { return SaveChoice::Discard; }
    QStringList errors;
};

// Until the windows have painted what the last command changed. What a command leaves to the
// event loop (a redraw put off to the next turn, a layout, the paint) may leave more for the
// turn after, so a few turns are taken: the work of an untimed step must not fall into the
// timed one after it.
void settle()
{
    for (int turn = 0; turn < 3; ++turn) {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

template <typename T> T *child(QWidget *window, const char *name)
{
    return window ? window->findChild<T *>(QString::fromLatin1(name)) : nullptr;
}

// Closes each modal window as soon as it is up.
class ModalCloser : public QObject
{
public:
    ModalCloser()
    {
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->done(0);
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

// The program after start-up with a 20-station full mesh in its main window, every window
// created, the coefficients and the structure computed.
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
        main()->showDesignState();
        main()->show();
        settle();
        child<QPushButton>(main(), "KoefBtn")->click();
        settle();
        child<QPushButton>(main(), "StructureBtn")->click();
        settle();
    }

    TMainForm *main() const { return windows.mainForm(); }
    QAction *action(const char *name) const { return child<QAction>(main(), name); }
    // The check by E.733 and the picture, each in its window.
    void showItuCheck() { showWindow("ItuCheckItem"); }
    void showDiagram() { showWindow("DiagramItem"); }
    void showResults()
    {
        windows.resultKoefForm()->show();
        windows.resultStrForm()->show();
        settle();
    }
    void showWindow(const char *item)
    {
        action(item)->trigger();
        settle();
    }
    bool failed() const { return !prompts.errors.isEmpty(); }

    AppState state;
    SilentPrompts prompts;
    Coordinator windows{state};
};

void BM_ReadyForInput(benchmark::State &s)
{
    // From the windows' creation on the built-in design until a key typed into the station
    // list as soon as the main window is painted has opened the cell editor.
    SilentPrompts prompts;
    for (auto _ : s) {
        auto state = std::make_unique<AppState>();
        state->setPrompts(&prompts);
        auto windows = std::make_unique<Coordinator>(*state);
        GridView *stations = nullptr;
        windows->start([&] {
            stations = child<GridView>(windows->mainForm(), "TipeStation_tabl");
            QApplication::postEvent(stations, new QKeyEvent(QEvent::KeyPress, Qt::Key_7, {}, "7"));
        });
        while (!stations || !stations->isEditing())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        s.PauseTiming();
        windows->createHiddenWindows();
        settle();
        windows.reset();
        state.reset();
        settle();
        s.ResumeTiming();
    }
}
BENCHMARK(BM_ReadyForInput)->Unit(benchmark::kMillisecond);

void BM_StructureCommandWithViews(benchmark::State &s)
{
    MeshProgram program;
    auto *structure = child<QPushButton>(program.main(), "StructureBtn");
    for (auto _ : s) {
        structure->click();
        // The views repaint what the command wrote.
        settle();
    }
    if (program.failed() || program.state.structure.Marshrut_tabl.rowCount() != 780)
        s.SkipWithError("the structure command did not complete");
    s.counters["routing_rows"] = program.state.structure.Marshrut_tabl.rowCount();
}
BENCHMARK(BM_StructureCommandWithViews)->Unit(benchmark::kMillisecond);

void BM_StructureWithItuCheckAndPictureUp(benchmark::State &s)
{
    MeshProgram program;
    program.showItuCheck();
    program.showDiagram();
    auto *structure = child<QPushButton>(program.main(), "StructureBtn");
    for (auto _ : s) {
        structure->click();
        settle();
    }
    if (program.failed() || !program.windows.diagramForm()->isVisible())
        s.SkipWithError("the structure command did not complete");
}
BENCHMARK(BM_StructureWithItuCheckAndPictureUp)->Unit(benchmark::kMillisecond);

// Opening a design file with the results windows up, or with every window that stays up.
void openDesign(benchmark::State &s, bool everyWindow)
{
    MeshProgram program;
    program.showResults();
    if (everyWindow) {
        program.showItuCheck();
        program.showDiagram();
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mesh.json"));
    if (!io::saveDesign(program.state.design, path).isEmpty()) {
        s.SkipWithError("the design file could not be written");
        return;
    }
    for (auto _ : s) {
        program.main()->openDesign(path);
        settle();
    }
    if (program.failed())
        s.SkipWithError("the design file could not be opened");
}

void BM_OpenDesignWithResultsUp(benchmark::State &s)
{
    openDesign(s, false);
}
BENCHMARK(BM_OpenDesignWithResultsUp)->Unit(benchmark::kMillisecond);

void BM_OpenDesignWithEveryWindowUp(benchmark::State &s)
{
    openDesign(s, true);
}
BENCHMARK(BM_OpenDesignWithEveryWindowUp)->Unit(benchmark::kMillisecond);

void BM_OptimisationWithPictureUp(benchmark::State &s)
{
    MeshProgram program;
    program.showDiagram();
    auto *optimise = child<QPushButton>(program.windows.resultStrForm(), "OptimalBtn");
    // The optimisation's own window comes up modally, and closes at once.
    const ModalCloser closer;
    for (auto _ : s) {
        optimise->click();
        settle();
    }
    if (program.failed() || program.state.optimisationInputs.runs == 0)
        s.SkipWithError("the optimisation did not run");
}
BENCHMARK(BM_OptimisationWithPictureUp)->Unit(benchmark::kMillisecond);

void BM_RhoStepWithPictureUp(benchmark::State &s)
{
    MeshProgram program;
    program.showItuCheck();
    program.showDiagram();
    auto *rho = child<QDoubleSpinBox>(program.windows.ituCheckForm(), "Rho");
    int step = 1;
    for (auto _ : s) {
        rho->stepBy(step);
        step = -step;
        settle();
    }
    if (program.failed())
        s.SkipWithError("the check did not follow ρ");
}
BENCHMARK(BM_RhoStepWithPictureUp)->Unit(benchmark::kMillisecond);

void BM_UndoRestoreTablesWithPictureUp(benchmark::State &s)
{
    MeshProgram program;
    program.showDiagram();
    QAction *restore = program.action("NewItem");
    QAction *undo = program.action("UndoItem");
    for (auto _ : s) {
        s.PauseTiming();
        restore->trigger();
        settle();
        s.ResumeTiming();
        undo->trigger();
        settle();
    }
    if (program.failed() || program.state.design.Sviaznost_tabl.colCount() != 21)
        s.SkipWithError("undo did not bring the mesh back");
}
BENCHMARK(BM_UndoRestoreTablesWithPictureUp)->Unit(benchmark::kMillisecond);

void BM_PictureFirstShowing(benchmark::State &s)
{
    for (auto _ : s) {
        s.PauseTiming();
        auto program = std::make_unique<MeshProgram>();
        s.ResumeTiming();
        program->showDiagram();
        s.PauseTiming();
        if (!program->windows.diagramForm() || !program->windows.diagramForm()->isVisible())
            s.SkipWithError("the picture did not come up");
        program.reset();
        settle();
        s.ResumeTiming();
    }
}
BENCHMARK(BM_PictureFirstShowing)->Unit(benchmark::kMillisecond)->Iterations(12);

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

// A new period in the forecast's window: 20 years of the full mesh (190 link sets) computed
// anew, with the window's table, totals and chart refreshed and painted.
void BM_ForecastWindowRefresh(benchmark::State &s)
{
    MeshProgram program;
    program.showWindow("ForecastItem");
    TForecastForm *forecast = program.windows.forecastForm();
    auto *years = child<QSpinBox>(forecast, "Years");
    int period = 20;
    for (auto _ : s) {
        // 19 and 20 years in turn, so that every step is a change.
        period = period == 20 ? 19 : 20;
        years->setValue(period);
        settle();
    }
    if (program.failed() || forecast->forecast().linkSets.size() != 190 ||
        forecast->forecast().lastYear() < 19)
        s.SkipWithError("the forecast did not complete");
}
BENCHMARK(BM_ForecastWindowRefresh)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The style as the program sets it up.
    installLazyIcons();
    // No window place or recent file of the user's in, none of the benchmarks' out.
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
