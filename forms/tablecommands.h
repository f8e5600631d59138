#pragma once

#include "grid/textgrid.h"

class AppState;
class QString;
class QTableView;

// The commands every grid has, for a table view over a model of its own (sorted, say): its
// context menu carries "Копировать" (Ctrl+C), "Копировать таблицу" and "Экспорт в CSV…".
namespace tablecommands {

// Adds the three commands to view; the CSV file is suggested as csvName.
void add(AppState &state, QTableView *view, const QString &csvName);

// The table as the view shows it, sorted, with the captions in row 0.
grid::TextGrid shownTable(const QTableView *view);

} // namespace tablecommands
