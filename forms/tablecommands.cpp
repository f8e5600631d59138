/*
 * Turns the model behind a table view into a text grid and hands it to the clipboard or to a CSV
 * file. Both copies and the export build that grid afresh through shownTable when they run, so
 * they take the rows in the order the view's model has at that moment. addCommands ties them to
 * actions of the view.
 */
#include "forms/tablecommands.h"

#include "compute/texts.h"
#include "forms/appstate.h"
#include "forms/gridclipboard.h"
#include "report/csv.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QItemSelectionModel>
#include <QTableView>

namespace tablecmd {

grid::TextGrid shownTable(const QTableView *view, int captionRole)
{
    const QAbstractItemModel *m = view->model();
    // The caption row makes the grid one row taller than the model: model row r lands in grid row
    // r + 1, so 5 rows give a grid of 6.
    grid::TextGrid table(m->columnCount(), m->rowCount() + 1, 0, 1);
    for (int c = 0; c < m->columnCount(); ++c) {
        table.setCell(c, 0, m->headerData(c, Qt::Horizontal, captionRole).toString().toStdString());
        for (int r = 0; r < m->rowCount(); ++r)
            table.setCell(c, r + 1, m->index(r, c).data().toString().toStdString());
    }
    return table;
}

void copySelection(const QTableView *view, const Options &options)
{
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    QRect cells;
    // The union is one rectangle around the selected cells, gaps included: column 1, row 0 and
    // column 3, row 2 give columns 1 to 3 and grid rows 1 to 3.
    for (const QModelIndex &index : selected)
        cells |= QRect(index.column(), index.row() + 1, 1, 1);
    // Without a selection the current cell is copied; with neither, the clipboard keeps what it
    // holds.
    if (cells.isEmpty() && view->currentIndex().isValid())
        cells = QRect(view->currentIndex().column(), view->currentIndex().row() + 1, 1, 1);
    if (!cells.isEmpty())
        QApplication::clipboard()->setMimeData(
            gridclip::mimeData(shownTable(view, options.captionRole), cells));
}

void copyTable(const QTableView *view, const Options &options)
{
    const grid::TextGrid table = shownTable(view, options.captionRole);
    QApplication::clipboard()->setMimeData(
        gridclip::mimeData(table, QRect(0, 0, table.colCount(), table.rowCount())));
}

void exportCsv(AppState &state, QTableView *view, const QString &csvName, const Options &options)
{
    const QString path =
        state.prompts().askExportTarget(view->window(), ExportTarget::CsvFile, csvName);
    if (path.isEmpty())
        return;
    grid::TextGrid table = shownTable(view, options.captionRole);
    // The extra rows go into this local grid, so the view and the copies do not get them.
    if (options.csvRows)
        options.csvRows(table);
    const QString problem = report::writeCsv(table, path);
    if (!problem.isEmpty())
        state.prompts().showFileError(view->window(), problem);
    else
        state.prompts().showDone(
            view->window(),
            QString::fromUtf8(compute::kMsgWrittenFile).arg(QDir::toNativeSeparators(path)));
}

void addCommands(AppState &state, QTableView *view, const QString &csvName, Options options)
{
    const auto action = [view](const QString &text, const char *name, QKeySequence key, auto run) {
        auto *a = new QAction(text, view);
        a->setObjectName(name);
        a->setShortcut(key);
        // The shortcut works while the view itself has the focus, so several tables in one window
        // do not compete for Ctrl+C.
        a->setShortcutContext(Qt::WidgetShortcut);
        QObject::connect(a, &QAction::triggered, view, run);
        view->addAction(a);
    };
    action(QString::fromUtf8(compute::kCopyItem), "GridCopyItem", QKeySequence::Copy,
           [view, options] { copySelection(view, options); });
    action(QString::fromUtf8(compute::kCopyTableItem), "GridCopyTableItem", {},
           [view, options] { copyTable(view, options); });
    // The options and the name are copied into the action, but state is held by reference and must
    // outlive the view.
    action(QString::fromUtf8(compute::kExportCsvItem), "GridExportItem", {},
           [&state, view, csvName, options] { exportCsv(state, view, csvName, options); });
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
}

} // namespace tablecmd
