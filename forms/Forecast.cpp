/*
 * Shows how the load grows over the forecast years, as a sortable table of link sets, a table by
 * year and a chart. A change in an input box is written to the design inside a command, and
 * recompute() then makes the forecast from the design and hands the result to the tables, the
 * chart and the shared state. The model owns the forecast that is drawn and exported, while
 * m_selected names the link set whose curves the chart shows, as a row of that model and not of
 * the sorted view. Steps restored from the history come back through restored(), which refills the
 * boxes without recording a new step.
 */
#include "forms/Forecast.h"

#include "compute/format.h"
#include "compute/itucheck.h"
#include "compute/texts.h"
#include "forms/appstate.h"
#include "forms/forecastmodel.h"
#include "forms/gridview.h"
#include "forms/handler.h"
#include "forms/history.h"
#include "forms/outputlibrary.h"
#include "forms/stalemark.h"
#include "forms/tablecommands.h"
#include "forms/windowparts.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QString ui(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

// Builds the widgets and their connections but computes nothing: the tables and the chart start
// from an empty forecast, and showForecast() makes the first real one.
TForecastForm::TForecastForm(AppState &state) : m_state(state)
{
    setObjectName("ForecastForm");
    setWindowTitle(ui(compute::kForecastCaption));

    Label1 = parts::makeLabel(ui(compute::kForecastGrowthLabel), this, "Label1");
    Label1->setWordWrap(false);
    auto *inputs = new QHBoxLayout;
    inputs->addWidget(Label1);
    // Runs parallel to kGrowthTable: entry k of the table gets name k and box m_growth[k], so a
    // change in the table's order or length has to be matched here and in the three assignments
    // after the loop.
    const char *const names[] = {"GrowthFixed", "GrowthGsm", "GrowthNmt"};
    for (size_t k = 0; k < compute::kGrowthTable.size(); ++k) {
        const compute::ForecastEntry &entry = compute::kGrowthTable[k];
        auto *label = parts::makeLabel(ui(entry.caption), this, nullptr);
        label->setWordWrap(false);
        auto *box = new QDoubleSpinBox(this);
        box->setObjectName(names[k]);
        // The point as the design files and the batch runner write the rates.
        box->setLocale(QLocale::c());
        box->setDecimals(1);
        // The design holds each rate as a whole number of tenths, so a limit of 35 reads as 3.5 in
        // the box.
        box->setRange(entry.min / 10.0, entry.max / 10.0);
        box->setSingleStep(0.1);
        // A typed rate counts once it is complete (Enter or leaving the field), an arrow step
        // at once: each is one step of the design.
        box->setKeyboardTracking(false);
        box->setToolTip(ui(compute::kForecastGrowthHint));
        label->setBuddy(box);
        m_growth[k] = box;
        inputs->addWidget(label);
        inputs->addWidget(box);
        connect(box, &QDoubleSpinBox::valueChanged, this,
                [this, k] { GrowthChange(static_cast<int>(k)); });
    }
    GrowthFixed = m_growth[0];
    GrowthGsm = m_growth[1];
    GrowthNmt = m_growth[2];
    Label2 = parts::makeLabel(ui(compute::kForecastYearsLabel), this, "Label2");
    Label2->setWordWrap(false);
    Years = new QSpinBox(this);
    Years->setObjectName("Years");
    Years->setRange(compute::kYearsEntry.min, compute::kYearsEntry.max);
    Years->setKeyboardTracking(false);
    Label2->setBuddy(Years);
    inputs->addSpacing(16);
    inputs->addWidget(Label2);
    inputs->addWidget(Years);
    inputs->addStretch(1);

    RhoLine = parts::makeLabel(QString(), this, "RhoLine");
    StopMark = parts::makeLabel(QString(), this, "StopMark");
    StopMark->setStyleSheet(QStringLiteral("QLabel { color: #b00000; font-weight: bold; }"));
    StopMark->hide();
    m_stale = new StaleMark(compute::Computation::Forecast, state.design, state.history(), this);

    m_model = new ForecastModel(this);
    m_model->setObjectName("Forecast_tablModel");
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setObjectName("Forecast_tablSorted");
    m_sorted->setSourceModel(m_model);
    // Sorting compares what the model returns for UserRole instead of the displayed text, which as
    // text would put "100" before "20".
    m_sorted->setSortRole(Qt::UserRole);
    Forecast_tabl = new QTableView(this);
    Forecast_tabl->setObjectName("Forecast_tabl");
    Forecast_tabl->setModel(m_sorted);
    Forecast_tabl->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Forecast_tabl->setSelectionMode(QAbstractItemView::ContiguousSelection);
    Forecast_tabl->verticalHeader()->hide();
    Forecast_tabl->horizontalHeader()->setSectionsClickable(true);
    Forecast_tabl->horizontalHeader()->setSortIndicatorShown(true);
    // Until the user picks a column the rows keep the order of the link sets.
    Forecast_tabl->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Enabling sorting sorts at once by the header's current indicator, so the indicator has to be
    // set to -1 before this call.
    Forecast_tabl->setSortingEnabled(true);
    // Widths from the rows on screen: every column's counts are alike, and measuring all 190
    // rows of 45 columns would cost more than the forecast itself.
    Forecast_tabl->horizontalHeader()->setResizeContentsPrecision(0);
    Forecast_tabl->setToolTip(ui(compute::kForecastTableHint));
    tablecmd::addCommands(m_state, Forecast_tabl,
                          ui(compute::kForecastCsvName) + QStringLiteral(".csv"));
    // The selection model comes into being with setModel(), so this connection must follow it;
    // setting another model later would leave it attached to the old selection.
    connect(Forecast_tabl->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TForecastForm::selectLinkSet);

    m_yearsGrid = compute::forecastYearTable(compute::Forecast());
    parts::GridLook look;
    look.readOnly = true;
    look.columnWidth = 150;
    ForecastYears_tabl =
        parts::createGridView(m_state.views(), this, "ForecastYears_tabl", m_yearsGrid,
                              ui(compute::kForecastYearsHint), look, this);

    // The chart comes from the output library; without it the window says why in its place.
    if (const output::Library *library = output::library()) {
        ForecastChart = library->forecastView(this);
    } else {
        ForecastChart = parts::makeLabel(output::problem(), this, "ForecastChart");
        // The cast holds because in this branch ForecastChart is the label made just above.
        static_cast<QLabel *>(ForecastChart)->setWordWrap(true);
    }
    ForecastChart->setMinimumSize(360, 260);
    auto *exportItem = new QAction(ui(compute::kForecastExportChart), ForecastChart);
    exportItem->setObjectName("ChartExportItem");
    connect(exportItem, &QAction::triggered, this, &TForecastForm::exportChart);
    ForecastChart->addAction(exportItem);
    // With this policy the context menu is made of the widget's own actions, which is why the
    // export item is added to the chart itself.
    ForecastChart->setContextMenuPolicy(Qt::ActionsContextMenu);

    Legend = parts::makeLabel(ui(compute::kForecastLegend), this, "Legend");
    ExportChartBtn = new QPushButton(ui(compute::kForecastExportChart), this);
    ExportChartBtn->setObjectName("ExportChartBtn");
    CloseBtn = parts::makeCloseButton(this);
    CloseBtn->setDefault(true);

    auto *lower = new QSplitter(Qt::Horizontal, this);
    lower->setObjectName("LowerSplitter");
    lower->addWidget(ForecastYears_tabl);
    lower->addWidget(ForecastChart);
    lower->setStretchFactor(1, 2);
    lower->setSizes({430, 640});
    auto *split = new QSplitter(Qt::Vertical, this);
    split->setObjectName("Splitter");
    split->addWidget(Forecast_tabl);
    split->addWidget(lower);
    split->setSizes({280, 360});
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ExportChartBtn);
    buttons->addStretch(1);
    buttons->addWidget(CloseBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addWidget(RhoLine);
    layout->addWidget(StopMark);
    layout->addWidget(m_stale);
    layout->addWidget(split, 1);
    layout->addWidget(Legend);
    layout->addLayout(buttons);

    connect(Years, &QSpinBox::valueChanged, this, &TForecastForm::YearsChange);
    connect(ExportChartBtn, &QPushButton::clicked, this, &TForecastForm::exportChart);
    connect(CloseBtn, &QPushButton::clicked, this, &TForecastForm::CloseBtnClick);
    connect(&state.history(), &DesignHistory::restored, this, &TForecastForm::restored);
    showInputs();
    drawChart();
    resize(1100, 760);
}

TForecastForm::~TForecastForm() = default;

// The reference is to the model's own forecast, whose content the next recompute() replaces; copy
// it to keep a result.
const compute::Forecast &TForecastForm::forecast() const
{
    return m_model->forecast();
}

// Copies the design's inputs into the boxes. Signals are blocked because each setValue() would
// otherwise run GrowthChange() or YearsChange() and turn a mere display, or an undo, into a new
// step.
void TForecastForm::showInputs()
{
    const compute::ForecastInputs &in = m_state.design.forecast;
    for (size_t k = 0; k < compute::kGrowthTable.size(); ++k) {
        const QSignalBlocker quiet(m_growth[k]);
        m_growth[k]->setValue((in.*compute::kGrowthTable[k].value) / 10.0);
    }
    const QSignalBlocker quiet(Years);
    Years->setValue(in.years);
}

// Makes the forecast from the design as it stands and spreads it to every part of the window. It
// records no step itself, so callers choose whether it runs within a command or a plain handler.
void TForecastForm::recompute()
{
    compute::Forecast f = compute::computeForecast(m_state.design, m_state.coefficients,
                                                   m_state.design.forecast, m_state.ituRho);
    // restored() compares the design with this snapshot to decide whether the forecast has to be
    // made again.
    m_computedFrom = compute::takeSnapshot(m_state.design);
    m_stale->computed();
    RhoLine->setText(QString::fromStdString(
        compute::formatMessage(compute::kForecastRhoLine, {compute::rhoText(f.rho)})));
    StopMark->setText(QString::fromStdString(f.stopMessage));
    StopMark->setVisible(f.stopYear.has_value());
    m_yearsGrid = compute::forecastYearTable(f);
    // The shared state gets a copy here, before the forecast is moved into the model below; f must
    // not be read after that move.
    m_state.forecast = f;
    // The link set shown keeps its curves where the new forecast still has it.
    const int keep = m_selected < static_cast<int>(f.linkSets.size()) ? m_selected : -1;
    // The row to keep is held in a local, since a change of the current row during the update
    // would run selectLinkSet() and overwrite m_selected. Row 12 survives among 190 link sets, but
    // with only 10 it becomes -1, no selection.
    m_model->setForecast(std::move(f));
    Forecast_tabl->resizeColumnsToContents();
    m_selected = keep;
    if (m_selected >= 0) {
        // m_selected counts rows of the model, so it is mapped to wherever the present sorting
        // puts that row.
        const QModelIndex at = m_sorted->mapFromSource(m_model->index(m_selected, 0));
        // Unblocked, the change of current row would run selectLinkSet() and draw the chart an
        // extra time before the call below.
        const QSignalBlocker quiet(Forecast_tabl->selectionModel());
        Forecast_tabl->setCurrentIndex(at);
    }
    drawChart();
}

// Computes on each opening, because a hidden window skips the updates in inputsComputed() and
// restored().
void TForecastForm::showForecast()
{
    recompute();
    parts::showInFront(this, m_shownBefore);
}

void TForecastForm::inputsComputed()
{
    if (isVisible())
        runHandler(m_state, this, [&] { recompute(); });
}

void TForecastForm::restored()
{
    showInputs();
    // Recomputes only a visible window that has a forecast, and only where the forecast's inputs
    // differ while the structure's are the same. Undoing a change of the years qualifies; a
    // restored step that alters the structure's inputs only refills the boxes.
    if (isVisible() && m_computedFrom &&
        compute::sameInputs(compute::Computation::Structure, m_state.design, *m_computedFrom) &&
        !compute::sameInputs(compute::Computation::Forecast, m_state.design, *m_computedFrom))
        runHandler(m_state, this, [&] { recompute(); });
}

void TForecastForm::selectLinkSet()
{
    // The view's index belongs to the sorted proxy: if sorting puts model row 7 on top, a click on
    // the first row must give 7. No current row gives -1.
    const QModelIndex current = m_sorted->mapToSource(Forecast_tabl->currentIndex());
    m_selected = current.isValid() ? current.row() : -1;
    drawChart();
}

// Without the output library nothing is drawn, and the label standing in the chart's place keeps
// its message.
void TForecastForm::drawChart()
{
    if (const output::Library *library = output::library())
        library->drawForecast(ForecastChart, m_model->forecast(), m_selected);
}

// Serves both the button and the chart's menu item, and saves the same forecast and selection that
// drawChart() shows.
void TForecastForm::exportChart()
{
    const QString path = m_state.prompts().askExportTarget(
        this, ExportTarget::Chart, ui(compute::kForecastCsvName) + QStringLiteral(".png"));
    // An empty path means no target was chosen, so nothing is written or reported.
    if (path.isEmpty())
        return;
    const output::Library *library = output::library();
    const QString problem =
        library ? library->saveForecast(m_model->forecast(), m_selected, path) : output::problem();
    // An empty text stands for success; a missing library reports its own problem through the same
    // message.
    if (!problem.isEmpty())
        m_state.prompts().showFileError(this, problem);
}

// The rate is an index into kGrowthTable and m_growth alike.
void TForecastForm::GrowthChange(int rate)
{
    const compute::ForecastEntry &entry = compute::kGrowthTable[static_cast<size_t>(rate)];
    // Rounding absorbs binary error: 3.4999999 still becomes 35 tenths, where cutting would give
    // 34. The value is read before the command starts, so the command stores what the box held at
    // the signal.
    const int tenths = qRound(m_growth[static_cast<size_t>(rate)]->value() * 10);
    runCommand(
        m_state, this,
        [&] {
            // The table entry's member pointer picks the field of the design to write. Recomputing
            // within the same command makes the forecast follow the stored rate at once.
            m_state.design.forecast.*entry.value = tenths;
            recompute();
        },
        OpenEdits::Store,
        QString::fromStdString(
            compute::formatMessage(compute::kForecastGrowthStep, {entry.caption})));
}

// Works as GrowthChange() does, but the years are whole numbers and are stored unscaled.
void TForecastForm::YearsChange()
{
    const int years = Years->value();
    runCommand(
        m_state, this,
        [&] {
            m_state.design.forecast.years = years;
            recompute();
        },
        OpenEdits::Store, ui(compute::kForecastYearsStep));
}

void TForecastForm::CloseBtnClick()
{
    close();
}
