#pragma once

#include "grid/textgrid.h"

#include <QString>

class AppState;
class QTableView;

// The commands every grid has, for a table view over a model of its own (the summaries): the
// selected cells or the whole table as it is sorted and filtered, with its column captions, on
// the clipboard as the grids put them there, and into a CSV file the user chooses.
namespace tablecmd {

// The table as the view shows it, the captions in row 0.
grid::TextGrid shownTable(const QTableView *view);

void copySelection(const QTableView *view);
void copyTable(const QTableView *view);
// csvName: the file name the dialog proposes.
void exportCsv(AppState &state, QTableView *view, const QString &csvName);

// "Копировать" (Ctrl+C), "Копировать таблицу" and "Экспорт в CSV…" in the view's context menu.
void addCommands(AppState &state, QTableView *view, const QString &csvName);

} // namespace tablecmd
