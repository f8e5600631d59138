/*
 * Lays report blocks out on pages and paints them in two passes. The first wraps texts, sizes
 * table columns and turns each block into paint operations on the page being filled, moving a
 * cursor down and opening a new page when the next piece does not fit. The second replays those
 * operations page by page and adds the footer, which needs the total page count and so cannot be
 * painted during the first. Measuring and placing share the same fonts, wrapping and table layout,
 * so the height foreseen for a block agrees with the height it takes.
 */
#include "report/layout.h"

#include "compute/texts.h"

#include <QColor>
#include <QFontMetricsF>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <array>
#include <map>
#include <memory>

namespace report {

namespace {

// Lengths in pixels of 1/96 inch, as the HTML report gives them.
constexpr qreal kCellPadding = 3;
// Indexed by heading level; entry 0 only fills the place, as levels start at 1.
constexpr qreal kHeadingBefore[] = {0, 0, 14, 10};
constexpr qreal kHeadingAfter = 4;
constexpr qreal kParagraphBefore = 5;
constexpr qreal kCaptionBefore = 9;
constexpr qreal kCaptionAfter = 2;
constexpr qreal kTableBefore = 3;
constexpr qreal kPictureBefore = 6;
// The page number's strip at the foot of every page, in inches.
constexpr qreal kFooterInches = 0.35;
constexpr qreal kFooterPoints = 8;
// The headings' sizes against the text's.
constexpr qreal kHeadingScale[] = {1, 1.6, 1.35, 1.15};

const QColor kHeaderColour(0xd5, 0xdb, 0xe3);
const QColor kShadeColour(0xec, 0xef, 0xf3);

// A font with its metrics on the device and the widths of the texts measured in it.
class MeasuredFont
{
public:
    // The font is bound to the device before it is measured, so that widths and heights come out
    // in the device's own pixels and need no scaling by m_px.
    MeasuredFont(const QFont &font, QPaintDevice *device)
        : m_font(font, device), m_metrics(m_font, device)
    {
    }

    const QFont &font() const { return m_font; }
    qreal lineSpacing() const { return m_metrics.lineSpacing(); }
    qreal ascent() const { return m_metrics.ascent(); }

    // The width is kept under the exact text. Words recur in many cells and a table's texts are
    // measured once for the columns and again for wrapping, so a repeat costs only a lookup.
    qreal width(const QString &text)
    {
        const auto found = m_widths.constFind(text);
        if (found != m_widths.constEnd())
            return *found;
        const qreal w = m_metrics.horizontalAdvance(text);
        m_widths.insert(text, w);
        return w;
    }

private:
    // Must stay declared before m_metrics, which is built from it.
    QFont m_font;
    QFontMetricsF m_metrics;
    QHash<QString, qreal> m_widths;
};

// Splits at any kind of line break. CR LF is reduced first, or it would count as two breaks:
// "a\r\nb\rc" gives three paragraphs. An empty text gives one empty paragraph, not none.
QStringList paragraphsOf(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

// Runs of blanks leave no empty words, so a paragraph of blanks alone gives an empty list.
QStringList wordsOf(const QString &paragraph)
{
    return paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The lines of a text in a column width wide: broken at blanks and at its own line breaks,
// a run of blanks shown as one; a word wider than the column is hyphenated.
QStringList wrapText(const QString &text, MeasuredFont &font, qreal width)
{
    QStringList lines;
    const qreal space = font.width(QStringLiteral(" "));
    for (const QString &paragraph : paragraphsOf(text)) {
        QString line;
        qreal lineWidth = 0;
        for (QString word : wordsOf(paragraph)) {
            qreal w = font.width(word);
            // With a width of 100, a blank of 5 and words of 40, 50 and 30, the second word fits
            // (40 + 5 + 50 = 95) and the third does not (95 + 5 + 30 = 130), so it starts a new
            // line.
            if (!line.isEmpty() && lineWidth + space + w <= width) {
                line += QLatin1Char(' ') + word;
                lineWidth += space + w;
                continue;
            }
            if (!line.isEmpty())
                lines << line;
            // Cuts off the longest beginning that fits with its hyphen. At least one character
            // goes each time, so the loop ends even in a column narrower than a character; a
            // single character is never cut and may stick out.
            while (w > width && word.size() > 1) {
                qsizetype n = word.size() - 1;
                while (n > 1 && font.width(word.left(n) + QLatin1Char('-')) > width)
                    --n;
                lines << word.left(n) + QLatin1Char('-');
                word = word.mid(n);
                w = font.width(word);
            }
            // What is left of a hyphenated word opens the line, and the words after it may still
            // join it.
            line = word;
            lineWidth = w;
        }
        // Added even when empty, so that a blank paragraph keeps the height of a line and every
        // text has at least one.
        lines << line;
    }
    return lines;
}

// What is painted, in device pixels of the text area of one page.
struct Op
{
    enum Kind { Fill, Text, Picture };
    Kind kind;
    QRectF rect; // Fill, Picture; Text: its left end at the baseline in topLeft()
    QColor colour;
    QString text;
    const QFont *font = nullptr;
    const PictureSource *picture = nullptr;
};

// Holds the pages while they are filled and then painted: lay() comes first, paint() after it. New
// operations go to the last page, with m_y as the cursor on it. The operations point to fonts
// owned by this object, so it must stay in place until paint() has returned.
class Pages
{
public:
    Pages(const QFont &font, QPagedPaintDevice &device)
        : m_device(device), m_px(device.logicalDpiY() / 96.0),
          m_footer(device.logicalDpiY() * kFooterInches), m_width(device.width()),
          m_height(device.height() - m_footer), m_body(font, &device),
          m_bold(boldOf(font), &device), m_italic(italicOf(font), &device),
          m_footerFont(sized(font, kFooterPoints), &device)
    {
        // The sizes are multiples of the text's size in points: 9 points give 14.4 for level 1.
        // The font must therefore be sized in points, as pointSizeF() is -1 for one sized in
        // pixels.
        for (int level = 1; level <= 3; ++level)
            m_headings[static_cast<size_t>(level)] = std::make_unique<MeasuredFont>(
                boldOf(sized(font, font.pointSizeF() * kHeadingScale[level])), &device);
        // There is a page from the start, so m_pages.back() is valid even before anything is laid
        // and an empty report still has one page.
        m_pages.emplace_back();
    }

    // Places the blocks in order. The room is checked before a block is placed, and only when the
    // page already holds something: a block that needs a whole page then starts at the top of one
    // instead of leaving an empty page behind.
    void lay(const std::vector<LayoutBlock> &blocks)
    {
        for (size_t i = 0; i < blocks.size(); ++i) {
            const LayoutBlock &block = blocks[i];
            if (block.kind == LayoutBlock::Heading && block.newPage)
                newPage();
            // A heading or a caption goes over to the next page with what follows it.
            if (m_y > 0 && m_y + lead(blocks, i) > m_height)
                newPage();
            switch (block.kind) {
            case LayoutBlock::Heading:
                text(block.text, heading(block.level), kHeadingBefore[block.level], kHeadingAfter);
                break;
            case LayoutBlock::Paragraph:
                text(block.text, block.italic ? m_italic : m_body, kParagraphBefore, 0);
                break;
            case LayoutBlock::Caption:
                text(block.text, m_bold, kCaptionBefore, kCaptionAfter);
                break;
            case LayoutBlock::Table:
                table(block);
                break;
            case LayoutBlock::Picture:
                if (block.picture)
                    drawPicture(*block.picture);
                break;
            }
        }
    }

    // Replays the operations in the order they were added, which puts a row's fills under its
    // texts.
    int paint()
    {
        QPainter painter(&m_device);
        painter.setPen(Qt::black);
        const int count = int(m_pages.size());
        for (int page = 0; page < count; ++page) {
            // The device already stands on its first page when painting begins.
            if (page > 0)
                m_device.newPage();
            // Forgotten on each page, because the footer of the page before left its own font set
            // in the painter.
            const QFont *current = nullptr;
            for (const Op &op : m_pages[static_cast<size_t>(page)]) {
                switch (op.kind) {
                case Op::Fill:
                    painter.fillRect(op.rect, op.colour);
                    break;
                case Op::Text:
                    if (op.font != current) {
                        painter.setFont(*op.font);
                        current = op.font;
                    }
                    painter.drawText(op.rect.topLeft(), op.text);
                    break;
                case Op::Picture:
                    // The drawing routine may change pen, font or transformation; the saved state
                    // keeps that from reaching the texts that follow.
                    painter.save();
                    op.picture->draw(painter, op.rect);
                    painter.restore();
                    current = nullptr;
                    break;
                }
            }
            painter.setFont(m_footerFont.font());
            painter.drawText(QRectF(0, m_height, m_width, m_footer),
                             Qt::AlignHCenter | Qt::AlignBottom,
                             QString::fromUtf8(compute::kPageFooter).arg(page + 1).arg(count));
        }
        return count;
    }

private:
    // A table laid out for the text width: its columns and the lines of every cell.
    struct LaidTable
    {
        std::vector<qreal> widths;
        std::vector<std::vector<QStringList>> lines; // [row][column]
        std::vector<qreal> heights;
    };

    static QFont boldOf(QFont font)
    {
        font.setBold(true);
        return font;
    }

    static QFont italicOf(QFont font)
    {
        font.setItalic(true);
        return font;
    }

    static QFont sized(QFont font, qreal points)
    {
        font.setPointSizeF(points);
        return font;
    }

    // The same choice serves lead() and lay(), so a heading is measured in the font it is painted
    // in.
    MeasuredFont &heading(int level)
    {
        return *m_headings[static_cast<size_t>(std::clamp(level, 1, 3))];
    }

    // Used for measuring, wrapping and painting alike; a different choice in one of them would put
    // lines outside their column.
    MeasuredFont &cellFont(const LayoutCell &cell)
    {
        return cell.header || cell.bold ? m_bold : m_body;
    }

    // Does nothing at the top of a page, so two requests in a row, or a heading with newPage as
    // the first block, leave no blank page.
    void newPage()
    {
        if (m_y == 0)
            return;
        m_pages.emplace_back();
        m_y = 0;
    }

    // The space above a block, none at the top of a page.
    qreal before(qreal px) const { return m_y > 0 ? px * m_px : 0; }

    // Wraps exactly as text() does, so the height agrees with how far text() moves the cursor.
    qreal textHeight(const QString &text, MeasuredFont &font)
    {
        return qreal(wrapText(text, font, m_width).size()) * font.lineSpacing();
    }

    // The height a block needs on the page it starts: a heading or a caption with what
    // follows it, a table with its header rows and its first row.
    qreal lead(const std::vector<LayoutBlock> &blocks, size_t i)
    {
        const LayoutBlock &block = blocks[i];
        // The rule chains: a heading followed by a caption and a table asks for room for both
        // texts, the header rows and the first body row. With 1000 to a page and the cursor at
        // 950, a caption of 30 before rows of 40 goes over with them.
        const bool keepsWithNext =
            block.kind == LayoutBlock::Heading || block.kind == LayoutBlock::Caption;
        qreal own = 0;
        switch (block.kind) {
        case LayoutBlock::Heading:
            own = before(kHeadingBefore[std::clamp(block.level, 1, 3)]) +
                  textHeight(block.text, heading(block.level)) + kHeadingAfter * m_px;
            break;
        case LayoutBlock::Paragraph:
            own =
                before(kParagraphBefore) + textHeight(block.text, block.italic ? m_italic : m_body);
            break;
        case LayoutBlock::Caption:
            own = before(kCaptionBefore) + textHeight(block.text, m_bold) + kCaptionAfter * m_px;
            break;
        case LayoutBlock::Table: {
            const LaidTable &t = laidOut(block);
            own = before(kTableBefore);
            // One row beyond the header rows, so that they do not stand alone at the foot of a
            // page; a table with fewer rows counts what it has.
            const size_t first = std::min(t.heights.size(), size_t(block.headerRows) + 1);
            for (size_t r = 0; r < first; ++r)
                own += t.heights[r];
            break;
        }
        case LayoutBlock::Picture:
            // A picture asks for no room, since drawPicture() fits it to what is left of the page.
            own = 0;
            break;
        }
        if (keepsWithNext && i + 1 < blocks.size() &&
            !(blocks[i + 1].kind == LayoutBlock::Heading && blocks[i + 1].newPage)) {
            // What follows starts below this block, never at the top of a page.
            const qreal y = m_y;
            // The cursor is moved only for the nested call, so that before() counts the gap above
            // the next block; at least 1 keeps it off the top of the page. It is put back
            // afterwards, as nothing has been placed yet.
            m_y += std::max<qreal>(own, 1);
            own += lead(blocks, i + 1);
            m_y = y;
        }
        // No more than a page can be asked for.
        return std::min(own, m_height);
    }

    void text(const QString &text, MeasuredFont &font, qreal beforePx, qreal afterPx)
    {
        m_y += before(beforePx);
        for (const QString &line : wrapText(text, font, m_width)) {
            addText(0, m_y + font.ascent(), line, font);
            m_y += font.lineSpacing();
        }
        m_y += afterPx * m_px;
    }

    // The point is the left end of the baseline, as drawText() takes it, hence the ascent that
    // callers add. An empty line takes up height but leaves nothing to paint.
    void addText(qreal x, qreal baseline, const QString &line, const MeasuredFont &font)
    {
        if (line.isEmpty())
            return;
        Op op{Op::Text, QRectF(x, baseline, 0, 0), {}, line, &font.font()};
        m_pages.back().push_back(std::move(op));
    }

    void addFill(const QRectF &rect, const QColor &colour)
    {
        m_pages.back().push_back(Op{Op::Fill, rect, colour, {}, nullptr});
    }

    // The columns get what their texts need on one line when the page has room for that,
    // else at least their longest words, and the room left in proportion to what they lack.
    const LaidTable &laidOut(const LayoutBlock &block)
    {
        // Kept by the block's address, so lead() and table() work from one layout. The blocks must
        // not move while this object lives; the map keeps returned references valid when other
        // tables are added.
        const auto found = m_tables.find(&block);
        if (found != m_tables.end())
            return found->second;
        LaidTable &t = m_tables[&block];
        size_t cols = 0;
        for (const auto &row : block.rows)
            cols = std::max(cols, row.size());
        const qreal padding = 2 * kCellPadding * m_px;
        // Both widths include the padding on the two sides, so a column without text is still as
        // wide as its padding.
        std::vector<qreal> least(cols, padding);
        std::vector<qreal> natural(cols, padding);
        for (const auto &row : block.rows)
            for (size_t c = 0; c < row.size(); ++c) {
                MeasuredFont &font = cellFont(row[c]);
                for (const QString &paragraph : paragraphsOf(row[c].text)) {
                    const QStringList words = wordsOf(paragraph);
                    for (const QString &word : words)
                        least[c] = std::max(least[c], font.width(word) + padding);
                    natural[c] =
                        std::max(natural[c], font.width(words.join(QLatin1Char(' '))) + padding);
                }
            }
        qreal leastSum = 0;
        qreal naturalSum = 0;
        for (size_t c = 0; c < cols; ++c) {
            leastSum += least[c];
            naturalSum += natural[c];
        }
        t.widths = natural;
        if (naturalSum > m_width) {
            if (leastSum <= m_width) {
                // On a page of 500, columns with least widths 100 and 200 and natural widths 300
                // and 400 have 200 to share and lack 400 together, so each gets half of what it
                // lacks: 200 and 300. The divisor is above zero, as the natural sum exceeds the
                // page and the least sum does not.
                const qreal room = m_width - leastSum;
                const qreal lacking = naturalSum - leastSum;
                for (size_t c = 0; c < cols; ++c)
                    t.widths[c] = least[c] + room * (natural[c] - least[c]) / lacking;
            } else {
                // Even the longest words do not fit side by side, so the columns shrink in
                // proportion and wrapText() hyphenates: least widths of 300 and 700 on a page of
                // 500 become 150 and 350.
                for (size_t c = 0; c < cols; ++c)
                    t.widths[c] = least[c] * m_width / leastSum;
            }
        }
        for (const auto &row : block.rows) {
            std::vector<QStringList> cells;
            qreal height = 0;
            for (size_t c = 0; c < row.size(); ++c) {
                MeasuredFont &font = cellFont(row[c]);
                cells.push_back(wrapText(row[c].text, font, t.widths[c] - padding));
                // The tallest cell sets the height of the row. Rows may differ in their number of
                // cells.
                height = std::max(height, qreal(cells.back().size()) * font.lineSpacing());
            }
            t.lines.push_back(std::move(cells));
            t.heights.push_back(height + padding);
        }
        return t;
    }

    // Paints one row at the cursor and moves it down by the row's height. Page breaks are up to
    // table(), which also calls this again for header rows it repeats.
    void row(const LayoutBlock &block, const LaidTable &t, size_t r)
    {
        const std::vector<LayoutCell> &cells = block.rows[r];
        const qreal height = t.heights[r];
        const qreal padding = kCellPadding * m_px;
        // Neighbouring cells of one colour are filled as one.
        qreal x = 0;
        qreal runStart = 0;
        QColor runColour;
        // One step past the last cell, to close the run still open there. An invalid colour stands
        // for a plain cell, whose run is passed over without a fill.
        for (size_t c = 0; c <= cells.size(); ++c) {
            QColor colour;
            if (c < cells.size())
                colour = cells[c].header   ? kHeaderColour
                         : cells[c].shaded ? kShadeColour
                                           : QColor();
            if (c == cells.size() || colour != runColour) {
                if (runColour.isValid())
                    addFill(QRectF(runStart, m_y, x - runStart, height), runColour);
                runStart = x;
                runColour = colour;
            }
            if (c < cells.size())
                x += t.widths[c];
        }
        x = 0;
        for (size_t c = 0; c < cells.size(); ++c) {
            MeasuredFont &font = cellFont(cells[c]);
            const QStringList &lines = t.lines[r][c];
            const qreal textHeight = qreal(lines.size()) * font.lineSpacing();
            // Cells with fewer lines than the tallest are centred in the height of the row.
            qreal y = m_y + (height - textHeight) / 2;
            for (const QString &line : lines) {
                qreal left = x + padding;
                if (cells[c].header)
                    left = x + (t.widths[c] - font.width(line)) / 2;
                addText(left, y + font.ascent(), line, font);
                y += font.lineSpacing();
            }
            x += t.widths[c];
        }
        m_y += height;
    }

    void table(const LayoutBlock &block)
    {
        const LaidTable &t = laidOut(block);
        m_y += before(kTableBefore);
        // Kept between 0 and the number of rows, so that the loops below stay within the table.
        const size_t header = std::min(block.rows.size(), size_t(std::max(block.headerRows, 0)));
        for (size_t r = 0; r < header; ++r) {
            if (m_y + t.heights[r] > m_height && m_y > 0)
                newPage();
            row(block, t, r);
        }
        for (size_t r = header; r < block.rows.size(); ++r) {
            // A row at the top of a page is placed whatever its height, since another page would
            // give it no more room.
            if (m_y + t.heights[r] > m_height && m_y > 0) {
                // The row goes over to the next page whole, under the header rows again.
                newPage();
                for (size_t h = 0; h < header; ++h)
                    row(block, t, h);
            }
            row(block, t, r);
        }
    }

    void drawPicture(const PictureSource &picture)
    {
        // Also keeps the divisions below from a width or height of zero.
        if (picture.isNull())
            return;
        m_y += before(kPictureBefore);
        // As large as the HTML report shows it, and no larger than the room left on the page.
        const qreal scale = std::min(
            {m_px, m_width / picture.size.width(), (m_height - m_y) / picture.size.height()});
        const QRectF rect(0, m_y, picture.size.width() * scale, picture.size.height() * scale);
        m_pages.back().push_back(Op{Op::Picture, rect, {}, {}, nullptr, &picture});
        m_y += rect.height();
    }

    QPagedPaintDevice &m_device;
    const qreal m_px;     // device pixels in one of 1/96 inch
    const qreal m_footer; // the strip of the page number
    const qreal m_width;  // of the text
    // Computed from m_footer, which must stay declared above it.
    const qreal m_height; // of the text above the page number's strip
    MeasuredFont m_body;
    MeasuredFont m_bold;
    MeasuredFont m_italic;
    MeasuredFont m_footerFont;
    // By level, 1 to 3; entry 0 stays null. Each font has its own allocation, so the pointers to
    // it held by operations stay good.
    std::array<std::unique_ptr<MeasuredFont>, 4> m_headings;
    std::map<const LayoutBlock *, LaidTable> m_tables;
    std::vector<std::vector<Op>> m_pages;
    // The cursor: how far down the last page is filled. Zero means the top of a page, where gaps
    // are dropped and newPage() does nothing.
    qreal m_y = 0;
};

} // namespace

int paintLaidOut(const std::vector<LayoutBlock> &blocks, const QFont &font,
                 QPagedPaintDevice &device)
{
    Pages pages(font, device);
    pages.lay(blocks);
    return pages.paint();
}

} // namespace report
