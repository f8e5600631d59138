#pragma once

#include "grid/textgrid.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QMimeData;

// What the grids put on and take from the clipboard.
namespace gridclip {

// The cells of g within cells (x: columns, y: rows) as tab-separated text, rows separated by
// '\n'; a cell holding a tab, a line break or a quote is quoted, its quotes doubled, as
// spreadsheets write it.
QString tabText(const grid::TextGrid &g, const QRect &cells);

// The same cells as an HTML table, the fixed cells as header cells.
QString htmlTable(const grid::TextGrid &g, const QRect &cells);

// Both forms at once, for the clipboard.
QMimeData *mimeData(const grid::TextGrid &g, const QRect &cells);

// Tab-separated text read back into rows of cells, quoted cells as tabText writes them; a
// final line break ends the last row rather than starting an empty one.
QList<QStringList> parseTabText(const QString &text);

} // namespace gridclip
