/*
 * Turns a rectangle of grid cells into tab-separated text and an HTML table, and reads such text
 * back into rows. mimeData() puts both forms into one object. quoted() and parseTabText() are two
 * halves of one format: a change to the quoting rule in one needs the same change in the other.
 */
#include "forms/gridclipboard.h"

#include <QMimeData>

namespace gridclip {

namespace {

QString cellText(const grid::TextGrid &g, int col, int row)
{
    return QString::fromStdString(g.cell(col, row));
}

QString quoted(const QString &text)
{
    // A quote matters only at the start of a cell, where the parser would take it for an opening
    // one. So 5" stays bare, while "x becomes """x".
    if (!text.contains(QLatin1Char('\t')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')) && !text.startsWith(QLatin1Char('"')))
        return text;
    QString out = text;
    out.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

} // namespace

QString tabText(const grid::TextGrid &g, const QRect &cells)
{
    QString out;
    // The bottom and right of a QRect are inclusive, and an empty rectangle gives empty text.
    for (int r = cells.top(); r <= cells.bottom(); ++r) {
        if (r > cells.top())
            out += QLatin1Char('\n');
        for (int c = cells.left(); c <= cells.right(); ++c) {
            if (c > cells.left())
                out += QLatin1Char('\t');
            out += quoted(cellText(g, c, r));
        }
    }
    return out;
}

QString htmlTable(const grid::TextGrid &g, const QRect &cells)
{
    QString out = QStringLiteral("<meta charset=\"utf-8\"><table>");
    for (int r = cells.top(); r <= cells.bottom(); ++r) {
        out += QStringLiteral("<tr>");
        for (int c = cells.left(); c <= cells.right(); ++c) {
            const bool fixed = c < g.fixedCols() || r < g.fixedRows();
            QString text = cellText(g, c, r).toHtmlEscaped();
            // Comes after the escaping, which would otherwise turn the <br> itself into visible
            // text.
            text.replace(QLatin1Char('\n'), QLatin1String("<br>"));
            out += (fixed ? QStringLiteral("<th>") : QStringLiteral("<td>")) + text +
                   (fixed ? QStringLiteral("</th>") : QStringLiteral("</td>"));
        }
        out += QStringLiteral("</tr>");
    }
    return out + QStringLiteral("</table>");
}

QMimeData *mimeData(const grid::TextGrid &g, const QRect &cells)
{
    // Made without a parent: it belongs to the caller until handed on.
    auto *data = new QMimeData;
    data->setText(tabText(g, cells));
    data->setHtml(htmlTable(g, cells));
    return data;
}

QList<QStringList> parseTabText(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool inQuotes = false;
    bool atCellStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (inQuotes) {
            if (ch == QLatin1Char('"')) {
                // A doubled quote stands for one, and the second is skipped; a single one closes
                // the quoted part. Tabs and line breaks before that are plain text of the cell.
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    cell += ch;
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                cell += ch;
            }
            continue;
        }
        if (ch == QLatin1Char('"') && atCellStart) {
            inQuotes = true;
            // Text after the closing quote is added to the same cell, and a further quote there is
            // an ordinary character.
            atCellStart = false;
        } else if (ch == QLatin1Char('\t')) {
            row << cell;
            cell.clear();
            atCellStart = true;
        } else if (ch == QLatin1Char('\n')) {
            row << cell;
            rows << row;
            row.clear();
            cell.clear();
            atCellStart = true;
        } else if (ch == QLatin1Char('\r')) {
            // A line break of Windows ends the row at its '\n'.
        } else {
            cell += ch;
            atCellStart = false;
        }
    }
    // Stores a last row that had no line break. Text ending in '\n' leaves all three empty and
    // adds nothing; "a" and a tab give two cells, the second empty; a lone pair of quotes gives
    // one empty cell, as atCellStart is false by then.
    if (!atCellStart || !row.isEmpty() || !cell.isEmpty())
        rows << (row << cell);
    return rows;
}

} // namespace gridclip
