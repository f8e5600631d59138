#pragma once

#include "grid/textgrid.h"

#include <QString>
#include <functional>

class AppState;
class QTableView;

// The commands every grid has, for a table view over a model of its own (the summaries): the
// selected cells or the whole table as it is sorted and filtered, with its column captions, on
// the clipboard as the grids put them there, and into a CSV file the user chooses.
namespace tablecmd {

// Where a table's copies and file differ from the plain ones.
struct Options
{
    // The role the captions are read in: Qt::ToolTipRole where the header breaks them over lines
    // and the tool tip has them whole.
    int captionRole = Qt::DisplayRole;
    // Adds the rows the CSV file has below the table (the totals), when set.
    std::function<void(grid::TextGrid &)> csvRows;
};

// The table as the view shows it, the captions in row 0.
grid::TextGrid shownTable(const QTableView *view, int captionRole = Qt::DisplayRole);

void copySelection(const QTableView *view, const Options &options = {});
void copyTable(const QTableView *view, const Options &options = {});
// csvName: the file name the dialog proposes. A written file is told to the user as a grid's is.
void exportCsv(AppState &state, QTableView *view, const QString &csvName,
               const Options &options = {});

// "Копировать" (Ctrl+C), "Копировать таблицу" and "Экспорт в CSV…" in the view's context menu.
void addCommands(AppState &state, QTableView *view, const QString &csvName, Options options = {});

} // namespace tablecmd
