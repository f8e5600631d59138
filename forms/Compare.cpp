/*
 * Compares the current design with one read from another file and shows the differences in tables.
 * Opening a file, rereading it, a new computation and a change of ρ all end in recompute, which
 * makes the comparison, copies it into the shared AppState, raises its run counter, fills the
 * tables and only then signals. The other design stays in memory, so a new computation of the
 * current one needs no file access. A file is read into a local design first, so a failed read
 * leaves the last comparison whole.
 */
#include "forms/Compare.h"

#include "compute/texts.h"
#include "forms/appstate.h"
#include "forms/comparemodel.h"
#include "forms/handler.h"
#include "forms/stalemark.h"
#include "forms/tablecommands.h"
#include "forms/windowparts.h"
#include "io/designfile.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A table of the window: read-only, sorted at a click on a column's header, copied and exported
// as every grid.
QTableView *makeTable(AppState &state, QWidget *parent, const char *name, QAbstractItemModel *model,
                      const QString &csvName, bool sortable)
{
    auto *view = new QTableView(parent);
    view->setObjectName(name);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    view->verticalHeader()->hide();
    if (sortable) {
        view->horizontalHeader()->setSortIndicatorShown(true);
        // Turning sorting on sorts at once by the column the indicator stands on. With -1 there is
        // none, so the rows keep the model's order until a header is clicked.
        view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        view->setSortingEnabled(true);
    }
    tablecmd::addCommands(state, view, csvName);
    return view;
}

} // namespace

// The models are made before the tables, as makeTable attaches each at once. Widgets and models
// have the window or one of its pages as parent and are deleted with it. The tables stay empty
// until compareWith brings a first comparison.
TCompareForm::TCompareForm(AppState &state) : m_state(state)
{
    setObjectName("CompareForm");
    setWindowTitle(QString::fromUtf8(compute::kCompareWindowCaption));

    OtherLabel = parts::makeLabel(QString(), this, "OtherLabel");
    UpdateBtn = new QPushButton(QString::fromUtf8(compute::kCompareUpdateBtnCaption), this);
    UpdateBtn->setObjectName("UpdateBtn");
    UpdateBtn->setToolTip(QString::fromUtf8(compute::kCompareUpdateHint));
    FileProblem = parts::makeLabel(QString(), this, "FileProblem");
    FileProblem->setStyleSheet(QStringLiteral("QLabel { color: #b00000; }"));
    FileProblem->hide();
    m_stale =
        new StaleMark(compute::Computation::Optimisation, state.design, state.history(), this);
    Summary = parts::makeLabel(QString(), this, "Summary");

    const QString csv = QString::fromUtf8(compute::kCompareWindowCaption);
    m_linkSets = new TextTableModel(3, this);
    m_linkSets->setObjectName("CompareLinkSets_tablModel");
    m_linkSetsShown = new ChangedRowsFilter(this);
    m_linkSetsShown->setObjectName("CompareLinkSets_tablSorted");
    // The table of link sets is attached to this filter, not to the model, so sorting and hiding
    // unchanged rows leave the rows of m_linkSets in the order showComparison gave them.
    m_linkSetsShown->setSourceModel(m_linkSets);
    m_totals = new TextTableModel(1, this);
    m_totals->setObjectName("CompareTotals_tablModel");
    m_fields = new TextTableModel(3, this);
    m_fields->setObjectName("CompareFields_tablModel");
    m_cells = new TextTableModel(5, this);
    m_cells->setObjectName("CompareCells_tablModel");

    Pages = new QTabWidget(this);
    Pages->setObjectName("Pages");
    auto *linkSetsPage = new QWidget(Pages);
    linkSetsPage->setObjectName("LinkSetsPage");
    OnlyChanged = new QCheckBox(QString::fromUtf8(compute::kCompareOnlyChanged), linkSetsPage);
    OnlyChanged->setObjectName("OnlyChanged");
    CompareLinkSets_tabl = makeTable(state, linkSetsPage, "CompareLinkSets_tabl", m_linkSetsShown,
                                     csv + QStringLiteral(" - Пучки.csv"), true);
    CompareLinkSets_tabl->setToolTip(QString::fromUtf8(compute::kCompareLinkSetsHint));
    auto *linkSetsLayout = new QVBoxLayout(linkSetsPage);
    linkSetsLayout->addWidget(OnlyChanged);
    linkSetsLayout->addWidget(CompareLinkSets_tabl, 1);
    Pages->addTab(linkSetsPage, QString::fromUtf8(compute::kCompareLinkSetsPage));

    CompareTotals_tabl = makeTable(state, Pages, "CompareTotals_tabl", m_totals,
                                   csv + QStringLiteral(" - Итоги.csv"), false);
    Pages->addTab(CompareTotals_tabl, QString::fromUtf8(compute::kCompareTotalsPage));

    auto *inputsPage = new QWidget(Pages);
    inputsPage->setObjectName("InputsPage");
    CompareFields_tabl = makeTable(state, inputsPage, "CompareFields_tabl", m_fields,
                                   csv + QStringLiteral(" - Поля.csv"), false);
    CompareCells_tabl = makeTable(state, inputsPage, "CompareCells_tabl", m_cells,
                                  csv + QStringLiteral(" - Таблицы.csv"), false);
    auto *inputsLayout = new QVBoxLayout(inputsPage);
    inputsLayout->addWidget(
        parts::makeLabel(QString::fromUtf8(compute::kCompareFieldsCaption), inputsPage, "Label1"));
    inputsLayout->addWidget(CompareFields_tabl, 1);
    inputsLayout->addWidget(
        parts::makeLabel(QString::fromUtf8(compute::kCompareCellsCaption), inputsPage, "Label2"));
    inputsLayout->addWidget(CompareCells_tabl, 2);
    Pages->addTab(inputsPage, QString::fromUtf8(compute::kCompareInputsPage));

    CloseBtn = parts::makeCloseButton(this);
    CloseBtn->setDefault(true);

    auto *top = new QHBoxLayout;
    top->addWidget(OtherLabel, 1);
    top->addWidget(UpdateBtn);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CloseBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(FileProblem);
    layout->addWidget(m_stale);
    layout->addWidget(Summary);
    layout->addWidget(Pages, 1);
    layout->addLayout(buttons);

    connect(UpdateBtn, &QPushButton::clicked, this, &TCompareForm::UpdateBtnClick);
    connect(OnlyChanged, &QCheckBox::toggled, this, &TCompareForm::OnlyChangedClick);
    connect(CloseBtn, &QPushButton::clicked, this, &TCompareForm::CloseBtnClick);
    resize(1200, 600);
}

void TCompareForm::compareWith(const QString &path)
{
    compute::Design other;
    const QString problem = io::loadDesign(path, other);
    if (!problem.isEmpty()) {
        // A window not on screen cannot carry the message box, so the box then gets no parent.
        m_state.prompts().showFileError(isVisible() ? this : nullptr, problem);
        return;
    }
    // The path is kept only after a good read, because UpdateBtnClick reads this file again and
    // the caption shows its name.
    m_otherPath = path;
    m_other = std::move(other);
    FileProblem->hide();
    m_stale->computed();
    recompute();
    parts::showInFront(this, m_shownBefore);
}

// Needs m_other and m_otherPath of a file that was read. The order matters: listeners of
// comparisonChanged may look at AppState, so the comparison and its counter are stored there
// before the signal.
void TCompareForm::recompute()
{
    // A's link sets as its last computations left them; none before a completed structure.
    const std::optional<compute::LinkSetSummary> a = m_state.linkSetSummaryIfAny();
    // B is computed as an opened file is checked, with the choices A's results show.
    const compute::VariantSettings settings{m_state.links, m_state.criterion, m_state.ituRho, true};
    // The pointer goes to the local a, which lives to the end of this call; a null pointer says
    // that the current design has no link sets yet.
    m_comparison = compute::compareWithVariant(m_state.design, a ? &*a : nullptr, m_other, settings,
                                               QFileInfo(m_otherPath).fileName().toStdString());
    // The report and the picture show it too.
    m_state.comparison = m_comparison;
    // The diagram window remembers the count it drew with and draws anew when it differs, which
    // spares comparing the contents.
    ++m_state.comparisonRuns;
    showComparison();
    emit comparisonChanged();
}

// Must run only with m_comparison set, as recompute does; an empty one would be dereferenced here.
void TCompareForm::showComparison()
{
    const compute::Comparison &c = *m_comparison;
    OtherLabel->setText(
        QString::fromUtf8(compute::kCompareVariants).arg(QDir::toNativeSeparators(m_otherPath)));
    QStringList lines;
    for (const std::string &line : compute::comparisonSummaryLines(c))
        lines << QString::fromStdString(line);
    Summary->setText(lines.join(QLatin1Char('\n')));
    std::vector<int> changes;
    // One sign per link set, in the order of c.linkSets, goes to the model with the rows: a change
    // of +3 gives 1, of -2 gives -1, and none gives 0.
    for (const compute::LinkSetDifference &s : c.linkSets) {
        const int64_t change = s.linkChange();
        changes.push_back(change > 0 ? 1 : change < 0 ? -1 : 0);
    }
    m_linkSets->setTable(compute::comparisonLinkSetTable(c), std::move(changes));
    m_totals->setTable(compute::comparisonTotalsTable(c));
    m_fields->setTable(compute::comparisonFieldTable(c));
    m_cells->setTable(compute::comparisonCellTable(c));
    // Widths are measured from the contents, so this comes after all four tables are filled.
    for (QTableView *view :
         {CompareLinkSets_tabl, CompareTotals_tabl, CompareFields_tabl, CompareCells_tabl})
        view->resizeColumnsToContents();
}

// Before a first comparison there is no other design to compare with, so a computation is ignored
// here.
void TCompareForm::designComputed()
{
    if (!m_comparison)
        return;
    m_stale->computed();
    recompute();
}

// Unlike designComputed this leaves the stale mark alone: a new ρ does not mean that the design
// was computed again.
void TCompareForm::refresh()
{
    if (m_comparison)
        recompute();
}

void TCompareForm::UpdateBtnClick()
{
    compute::Design other;
    // Reading into a local design keeps m_other usable, so later computations still compare with
    // the last variant that could be read.
    const QString problem = io::loadDesign(m_otherPath, other);
    if (!problem.isEmpty()) {
        // The last comparison stays, said to be of a file that no longer reads.
        FileProblem->setText(QString::fromUtf8(compute::kCompareFileGone).arg(problem));
        FileProblem->show();
        return;
    }
    FileProblem->hide();
    m_other = std::move(other);
    recompute();
}

void TCompareForm::OnlyChangedClick()
{
    m_linkSetsShown->setOnlyChanged(OnlyChanged->isChecked());
}

void TCompareForm::CloseBtnClick()
{
    close();
}
