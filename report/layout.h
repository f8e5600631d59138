#pragma once

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace report {

// A picture of the report: its size in picture units and the routine that draws it into a
// rectangle of a painter, as vector graphics and text.
struct PictureSource
{
    QSizeF size;
    std::function<void(QPainter &, const QRectF &)> draw;

    bool isNull() const { return !draw || size.isEmpty(); }
};

// One cell of a report table.
struct LayoutCell
{
    QString text;
    bool header = false; // a fixed cell: bold, centred, on the header colour
    bool bold = false;
    bool shaded = false; // a body cell of every other row
};

// One piece of the report in reading order: what the HTML file says and the pages show alike.
struct LayoutBlock
{
    enum Kind { Heading, Paragraph, Caption, Table, Picture };
    Kind kind = Paragraph;
    int level = 0;        // of a heading: 1, 2, 3
    bool newPage = false; // of a heading: it starts a page
    bool italic = false;  // of a paragraph
    QString text;         // of a heading, a paragraph, a caption
    int headerRows = 0;   // of a table: repeated at the head of every page it continues on
    std::vector<std::vector<LayoutCell>> rows;
    const PictureSource *picture = nullptr; // of a picture; must outlive the painting
};

// Lays the blocks out once on the pages of device and paints them, each page with its number
// at the foot ("Страница N из M"); returns the number of pages. No table row is split across
// a page break; a table that goes on over a page break repeats its header rows; a heading or a
// caption stands on the page of what follows it; a word wider than its column is hyphenated.
// The painter is given the device's text area (its margins set by the device).
int paintLaidOut(const std::vector<LayoutBlock> &blocks, const QFont &font,
                 QPagedPaintDevice &device);

} // namespace report
