#include "forms/ItuCheck.h"

#include "compute/itucheck.h"
#include "compute/texts.h"
#include "forms/appstate.h"
#include "forms/gridclipboard.h"
#include "forms/handler.h"
#include "forms/itucheckmodel.h"
#include "forms/stalemark.h"
#include "forms/windowparts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "report/csv.h"

TItuCheckForm::TItuCheckForm(AppState &state) : m_state(state)
{
    setObjectName("ItuCheckForm");
    setWindowTitle(QString::fromUtf8(compute::kItuCaption));

    Label1 = parts::makeLabel(QString::fromUtf8(compute::kItuRhoLabel), this, "Label1");
    Label1->setWordWrap(false);
    Rho = new QDoubleSpinBox(this);
    Rho->setObjectName("Rho");
    // The point as the batch runner and the reports write ρ, whatever the user's locale.
    Rho->setLocale(QLocale::c());
    Rho->setDecimals(2);
    Rho->setRange(compute::kRhoMin / 100.0, compute::kRhoMax / 100.0);
    Rho->setSingleStep(0.01);
    Rho->setValue(state.ituRho / 100.0);
    Rho->setToolTip(QString::fromUtf8(compute::kItuRhoHint));
    Label1->setBuddy(Rho);

    Totals = parts::makeLabel(QString(), this, "Totals");
    // The totals come later, and may take more than a line.
    Totals->setWordWrap(true);
    m_stale = new StaleMark(compute::Computation::Structure, state.design, state.history(), this);
    Legend = parts::makeLabel(QString::fromUtf8(compute::kItuColoursNote), this, "Legend");

    m_model = new ItuCheckModel(this);
    m_model->setObjectName("Itu_tablModel");
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setObjectName("Itu_tablSorted");
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(Qt::UserRole);
    Itu_tabl = new QTableView(this);
    Itu_tabl->setObjectName("Itu_tabl");
    Itu_tabl->setModel(m_sorted);
    Itu_tabl->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Itu_tabl->setSelectionMode(QAbstractItemView::ContiguousSelection);
    Itu_tabl->verticalHeader()->hide();
    Itu_tabl->horizontalHeader()->setSectionsClickable(true);
    Itu_tabl->horizontalHeader()->setSortIndicatorShown(true);
    // Until the user picks a column the rows keep the order of the link sets.
    Itu_tabl->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    Itu_tabl->setSortingEnabled(true);
    // The commands every grid has, in its context menu.
    const auto action = [this](const QString &text, const char *name, QKeySequence key,
                               void (TItuCheckForm::*run)()) {
        auto *a = new QAction(text, Itu_tabl);
        a->setObjectName(name);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetShortcut);
        connect(a, &QAction::triggered, this, run);
        Itu_tabl->addAction(a);
    };
    action(QString::fromUtf8(compute::kCopyItem), "GridCopyItem", QKeySequence::Copy,
           &TItuCheckForm::copySelection);
    action(QString::fromUtf8(compute::kCopyTableItem), "GridCopyTableItem", {},
           &TItuCheckForm::copyTable);
    action(QString::fromUtf8(compute::kExportCsvItem), "GridExportItem", {},
           &TItuCheckForm::exportCsv);
    Itu_tabl->setContextMenuPolicy(Qt::ActionsContextMenu);
    Itu_tabl->setToolTip(QString::fromUtf8(compute::kItuTableHint));

    CloseBtn = parts::makeCloseButton(this);
    CloseBtn->setDefault(true);

    auto *rhoRow = new QHBoxLayout;
    rhoRow->addWidget(Label1);
    rhoRow->addWidget(Rho);
    rhoRow->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CloseBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(rhoRow);
    layout->addWidget(Totals);
    layout->addWidget(m_stale);
    layout->addWidget(Itu_tabl, 1);
    layout->addWidget(Legend);
    layout->addLayout(buttons);

    connect(Rho, &QDoubleSpinBox::valueChanged, this, &TItuCheckForm::RhoChange);
    connect(CloseBtn, &QPushButton::clicked, this, &TItuCheckForm::CloseBtnClick);
    resize(1100, 520);
}

grid::TextGrid TItuCheckForm::shownTable() const
{
    const QAbstractItemModel *m = Itu_tabl->model();
    grid::TextGrid table(m->columnCount(), m->rowCount() + 1, 0, 1);
    for (int c = 0; c < m->columnCount(); ++c) {
        table.setCell(c, 0, m->headerData(c, Qt::Horizontal).toString().toStdString());
        for (int r = 0; r < m->rowCount(); ++r)
            table.setCell(c, r + 1, m->index(r, c).data().toString().toStdString());
    }
    return table;
}

void TItuCheckForm::copySelection()
{
    const QModelIndexList selected = Itu_tabl->selectionModel()->selectedIndexes();
    QRect cells;
    for (const QModelIndex &index : selected)
        cells |= QRect(index.column(), index.row() + 1, 1, 1);
    if (cells.isEmpty() && Itu_tabl->currentIndex().isValid())
        cells = QRect(Itu_tabl->currentIndex().column(), Itu_tabl->currentIndex().row() + 1, 1, 1);
    if (!cells.isEmpty())
        QApplication::clipboard()->setMimeData(gridclip::mimeData(shownTable(), cells));
}

void TItuCheckForm::copyTable()
{
    const grid::TextGrid table = shownTable();
    QApplication::clipboard()->setMimeData(
        gridclip::mimeData(table, QRect(0, 0, table.colCount(), table.rowCount())));
}

void TItuCheckForm::exportCsv()
{
    const QString path = m_state.prompts().askExportTarget(this, ExportTarget::CsvFile,
                                                           QString::fromUtf8(compute::kItuCaption) +
                                                               QStringLiteral(".csv"));
    if (path.isEmpty())
        return;
    const QString problem = report::writeCsv(shownTable(), path);
    if (!problem.isEmpty())
        m_state.prompts().showFileError(this, problem);
}

int TItuCheckForm::rho() const
{
    return qRound(Rho->value() * 100);
}

void TItuCheckForm::recompute()
{
    compute::ItuCheck check = compute::checkByItuMethod(m_state.structure, rho());
    Totals->setText(QString::fromStdString(compute::ituTotals(check)));
    m_model->setCheck(std::move(check));
    fitColumns();
}

void TItuCheckForm::fitColumns()
{
    // Measuring every cell takes longer than the check itself: the columns are fitted again
    // only when the table's shape changes, its number of rows or the length of the longest
    // text of a column.
    const QAbstractItemModel *table = Itu_tabl->model();
    std::vector<qsizetype> shape{table->rowCount(), table->columnCount()};
    for (int c = 0; c < table->columnCount(); ++c) {
        qsizetype longest = 0;
        for (int r = 0; r < table->rowCount(); ++r)
            longest = std::max(longest, table->index(r, c).data().toString().size());
        shape.push_back(longest);
    }
    if (shape == m_fittedShape)
        return;
    m_fittedShape = std::move(shape);
    Itu_tabl->resizeColumnsToContents();
}

void TItuCheckForm::showCheck()
{
    recompute();
    parts::showInFront(this, m_shownBefore);
}

void TItuCheckForm::structureComputed()
{
    m_stale->computed();
    if (isVisible())
        runHandler(m_state, this, [&] { recompute(); });
}

void TItuCheckForm::RhoChange()
{
    // ρ is this window's own: no cell of the design is read or written.
    runCommand(
        m_state, this,
        [&] {
            m_state.ituRho = rho();
            recompute();
        },
        OpenEdits::Leave);
    emit rhoChanged();
}

void TItuCheckForm::CloseBtnClick()
{
    close();
}
