#include "report/report.h"

#include "compute/distances.h"
#include "compute/schema.h"
#include "compute/texts.h"
#include "io/fileaccess.h"
#include "io/outputfile.h"
#include "report/layout.h"
#include "report/savefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <algorithm>
#include <array>
#include <vector>

namespace report {

namespace {

constexpr qreal kMarginMm = 15;
constexpr qreal kFontPoints = 9;
// Padding on both sides of a cell and the line between cells, in pixels of 1/96 inch.
constexpr qreal kCellExtra = 2 * 3 + 2;
constexpr int kRowsPerTable = 40;

QString tr(const char *text)
{
    return QCoreApplication::translate("report", text);
}

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

// A cell's text as the report lays it out: a word longer than kLongestWord characters may break
// after every kLongestWord of them (a zero-width space), so that no column grows past the page
// and the layout of the table stays linear in the length of its texts.
constexpr int kLongestWord = 40;

QString cellText(const std::string &s)
{
    QString t = QString::fromStdString(s);
    int run = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar ch = t.at(i);
        if (ch == u' ' || ch == u'\n' || ch == u'\r' || ch == QChar(0x200B)) {
            run = 0;
        } else if (++run > kLongestWord && !ch.isLowSurrogate()) {
            t.insert(i, QChar(0x200B));
            ++i;
            run = 1;
        }
    }
    return t;
}

// The table with its first columns fixed, so that they name its rows in every column block.
grid::TextGrid withFixedColumns(const grid::TextGrid &table, int columns)
{
    grid::TextGrid shown(table.colCount(), table.rowCount(), columns, 1);
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < table.colCount(); ++c)
            shown.setCell(c, r, table.cell(c, r));
    return shown;
}

// A grid's caption made of the page that holds it and the label above it.
QString pageCaption(const char *page, const char *label)
{
    return text(compute::pageCaption(page, label));
}

QString escaped(const QString &s)
{
    QString html = s.toHtmlEscaped();
    html.replace(QLatin1String("\r\n"), QLatin1String("<br/>"));
    html.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
    html.replace(QLatin1Char('\r'), QLatin1String("<br/>"));
    return html;
}

QFont reportFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(kFontPoints);
    return font;
}

struct FieldRow
{
    const char *caption;
    const std::string compute::Fields::*field; // nullptr: a group's heading row
    const char *unit;
    int checkBox; // 1..9, 0 for none
};

// The rows of the fields of one page: a check box that switches a group of fields heads it,
// one that switches a single field is that field's caption and shows its state on its row.
std::vector<FieldRow> fieldRows(compute::Page page)
{
    std::vector<FieldRow> rows;
    int group = 0;
    for (const compute::FieldEntry &f : compute::kFieldTable) {
        if (f.page != page)
            continue;
        const compute::CheckBoxEntry *box =
            f.checkBox ? &compute::kCheckBoxTable[static_cast<size_t>(f.checkBox - 1)] : nullptr;
        if (box && box->heading) {
            if (f.checkBox != group)
                rows.push_back({box->caption, nullptr, "", f.checkBox});
            group = f.checkBox;
            rows.push_back({f.caption, f.text, f.unit, 0});
        } else {
            rows.push_back({f.caption, f.text, f.unit, f.checkBox});
        }
    }
    return rows;
}

QFont boldFont()
{
    QFont font = reportFont();
    font.setBold(true);
    return font;
}

// A fixed resolution keeps the split the same on every screen and without one.
QImage *fixedResolution(QImage &device)
{
    const int dotsPerMeter = qRound(96 / 0.0254);
    device.setDotsPerMeterX(dotsPerMeter);
    device.setDotsPerMeterY(dotsPerMeter);
    return &device;
}

// The picture as an SVG element of an HTML page, shown width x height pixels, every text kept
// as text.
QString inlineSvg(const PictureSource &source, const QSizeF &shown, const QString &title)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(source.size.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), source.size));
    svg.setTitle(title);
    {
        QPainter painter(&svg);
        painter.setRenderHint(QPainter::Antialiasing);
        source.draw(painter, QRectF(QPointF(0, 0), source.size));
    }
    // An HTML page takes the element without the XML document's head, at the size it shows.
    QString element = QString::fromUtf8(buffer.data());
    element.remove(0, element.indexOf(QLatin1String("<svg")));
    while (element.endsWith(QLatin1Char('\n')))
        element.chop(1);
    const qsizetype tagEnd = element.indexOf(QLatin1Char('>'));
    QString tag = element.left(tagEnd);
    tag.replace(QRegularExpression(QStringLiteral("\\bwidth=\"[^\"]*\"")),
                QStringLiteral("width=\"%1\"").arg(qRound(shown.width())));
    tag.replace(QRegularExpression(QStringLiteral("\\bheight=\"[^\"]*\"")),
                QStringLiteral("height=\"%1\"").arg(qRound(shown.height())));
    return tag + element.mid(tagEnd);
}

// Writes the HTML of the report; measures cell texts in the report's font so that a table
// that would not fit the page is split into column blocks.
class HtmlWriter
{
public:
    explicit HtmlWriter(qreal textWidth)
        : m_textWidth(textWidth), m_device(1, 1, QImage::Format_Mono), m_font(reportFont()),
          m_bold(boldFont()), m_metrics(m_font, fixedResolution(m_device)),
          m_boldMetrics(m_bold, &m_device)
    {
    }

    QString &html() { return m_html; }

    // The same report as blocks for the pages.
    std::vector<LayoutBlock> &blocks() { return m_blocks; }

    void heading(int level, const QString &caption, bool newPage = false)
    {
        const QString tag = QStringLiteral("h%1").arg(level);
        m_html += QLatin1Char('<') + tag;
        if (newPage)
            m_html += QStringLiteral(" style=\"page-break-before: always\"");
        m_html += QLatin1Char('>') + escaped(caption) + QStringLiteral("</") + tag +
                  QStringLiteral(">\n");
        LayoutBlock block;
        block.kind = LayoutBlock::Heading;
        block.level = level;
        block.newPage = newPage;
        block.text = caption;
        add(std::move(block));
    }

    void paragraph(const QString &line, bool italic = false)
    {
        m_html += italic ? QStringLiteral("<p><i>") : QStringLiteral("<p>");
        m_html += escaped(line);
        m_html += italic ? QStringLiteral("</i></p>\n") : QStringLiteral("</p>\n");
        LayoutBlock block;
        block.kind = LayoutBlock::Paragraph;
        block.italic = italic;
        block.text = line;
        add(std::move(block));
    }

    void fields(compute::Page page, const compute::Design &design)
    {
        beginTable(1);
        m_html += QStringLiteral("<thead><tr>");
        recordRow();
        for (const char *column : {compute::kFieldColumn, compute::kValueColumn,
                                   compute::kUnitColumn, compute::kCheckBoxColumn})
            headerCell(tr(column));
        m_html += QStringLiteral("</tr></thead>\n");
        for (const FieldRow &row : fieldRows(page)) {
            beginRow();
            const QString caption = QString::fromUtf8(row.caption);
            if (row.field)
                cell(caption);
            else
                cell(caption, true);
            cell(row.field ? text(design.fields.*row.field) : QString());
            cell(QString::fromUtf8(row.unit));
            cell(row.checkBox
                     ? tr(design.checkBoxes[row.checkBox] ? compute::kChecked : compute::kCleared)
                     : QString());
            m_html += QStringLiteral("</tr>\n");
        }
        m_html += QStringLiteral("</table>\n");
    }

    // Rows of a caption, a value and its unit.
    void pairs(const std::vector<std::array<QString, 3>> &rows)
    {
        beginTable(0);
        for (const auto &row : rows) {
            beginRow();
            for (const QString &part : row)
                cell(part);
            m_html += QStringLiteral("</tr>\n");
        }
        m_html += QStringLiteral("</table>\n");
    }

    void grid(const QString &caption, const grid::TextGrid &g)
    {
        const int cols = std::max(g.colCount(), 0);
        const int rows = std::max(g.rowCount(), 0);
        const int fixedCols = std::min(std::max(g.fixedCols(), 0), cols);
        const int fixedRows = std::min(std::max(g.fixedRows(), 0), rows);
        // The least width of each column: its longest word, as the layout wraps at blanks.
        std::vector<qreal> widths(static_cast<size_t>(cols), 0);
        for (int c = 0; c < cols; ++c)
            for (int r = 0; r < rows; ++r)
                widths[static_cast<size_t>(c)] =
                    std::max(widths[static_cast<size_t>(c)],
                             leastWidth(cellText(g.cell(c, r)), r < fixedRows || c < fixedCols));

        qreal fixedWidth = 0;
        for (int c = 0; c < fixedCols; ++c)
            fixedWidth += widths[static_cast<size_t>(c)];
        std::vector<std::pair<int, int>> blocks; // [first, end) of the columns after the fixed
        int first = fixedCols;
        qreal used = fixedWidth;
        for (int c = fixedCols; c < cols; ++c) {
            const qreal w = widths[static_cast<size_t>(c)];
            if (c > first && used + w > m_textWidth) {
                blocks.emplace_back(first, c);
                first = c;
                used = fixedWidth;
            }
            used += w;
        }
        if (first < cols || blocks.empty())
            blocks.emplace_back(first, cols);

        for (size_t b = 0; b < blocks.size(); ++b) {
            QString title = caption;
            if (blocks.size() > 1)
                title += tr(compute::kBlockSuffix).arg(b + 1).arg(blocks.size());
            m_html += QStringLiteral("<p><b>") + escaped(title) + QStringLiteral("</b></p>\n");
            LayoutBlock heading;
            heading.kind = LayoutBlock::Caption;
            heading.text = title;
            add(std::move(heading));
            if (cols == 0 || rows == 0)
                continue;
            std::vector<int> shown;
            for (int c = 0; c < fixedCols; ++c)
                shown.push_back(c);
            for (int c = blocks[b].first; c < blocks[b].second; ++c)
                shown.push_back(c);
            auto row = [&](int r) {
                beginRow();
                for (int c : shown) {
                    if (r < fixedRows || c < fixedCols)
                        headerCell(cellText(g.cell(c, r)));
                    else
                        cell(cellText(g.cell(c, r)));
                }
                m_html += QStringLiteral("</tr>\n");
            };
            // Laying out one long table takes the text layout far longer than several short
            // ones; each piece repeats the fixed rows. The pages show one table, which repeats
            // them on every page it goes on to.
            int r = fixedRows;
            bool firstPiece = true;
            do {
                if (firstPiece)
                    beginTable(fixedRows);
                else
                    beginTablePiece();
                if (fixedRows > 0) {
                    m_html += QStringLiteral("<thead>");
                    m_recording = firstPiece;
                    for (int h = 0; h < fixedRows; ++h)
                        row(h);
                    m_recording = true;
                    m_html += QStringLiteral("</thead>\n");
                }
                firstPiece = false;
                for (const int end = std::min(rows, r + kRowsPerTable); r < end; ++r)
                    row(r);
                m_html += QStringLiteral("</table>\n");
            } while (r < rows);
        }
    }

    void picture(const PictureSource &source, qreal textWidth, const QString &title)
    {
        // As large as the picture's own units, fitted to the page width.
        const qreal width = std::min(textWidth, source.size.width());
        const qreal height = width * source.size.height() / source.size.width();
        m_html += QStringLiteral("<p>") + inlineSvg(source, QSizeF(width, height), title) +
                  QStringLiteral("</p>\n");
        LayoutBlock block;
        block.kind = LayoutBlock::Picture;
        block.picture = &source;
        add(std::move(block));
    }

private:
    void add(LayoutBlock block)
    {
        m_blocks.push_back(std::move(block));
        m_inTable = false;
    }

    // Starts a table whose first headerRows rows head it.
    void beginTable(int headerRows)
    {
        beginTablePiece();
        LayoutBlock block;
        block.kind = LayoutBlock::Table;
        block.headerRows = headerRows;
        add(std::move(block));
        m_inTable = true;
    }

    // Starts an HTML table that the pages show as part of the one before.
    void beginTablePiece()
    {
        // Rows told apart by a light shade on every other one: painting four borders or a
        // background for every cell takes the PDF far longer.
        m_html += QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"3\">\n");
        m_shade = false;
    }

    void recordRow()
    {
        if (m_recording && m_inTable)
            m_blocks.back().rows.emplace_back();
    }

    void record(LayoutCell cell)
    {
        if (m_recording && m_inTable && !m_blocks.back().rows.empty())
            m_blocks.back().rows.back().push_back(std::move(cell));
    }

    void headerCell(const QString &s)
    {
        m_html += QStringLiteral("<th bgcolor=\"#d5dbe3\">") + escaped(s) + QStringLiteral("</th>");
        record({s, true, true, false});
    }

    // Starts a row of the table body, shaded when the row before was not.
    void beginRow()
    {
        m_html += QStringLiteral("<tr>");
        m_shade = !m_shade;
        recordRow();
    }

    void cell(const QString &s, bool bold = false)
    {
        m_html += m_shade ? QStringLiteral("<td>") : QStringLiteral("<td bgcolor=\"#eceff3\">");
        if (bold)
            m_html += QStringLiteral("<b>") + escaped(s) + QStringLiteral("</b>");
        else
            m_html += escaped(s);
        m_html += QStringLiteral("</td>");
        record({s, false, bold, !m_shade});
    }

    // The width of the longest word of a cell with its padding. The same few texts fill most
    // cells, so each is measured once.
    qreal leastWidth(const QString &s, bool bold)
    {
        QHash<QString, qreal> &known = bold ? m_boldWidths : m_widths;
        const auto found = known.constFind(s);
        if (found != known.constEnd())
            return *found;
        const QFontMetricsF &metrics = bold ? m_boldMetrics : m_metrics;
        qreal widest = 0;
        static const QRegularExpression kBreaks(QStringLiteral("[ \\n\\r\\x{200B}]"));
        for (const QString &word : s.split(kBreaks, Qt::SkipEmptyParts))
            widest = std::max(widest, metrics.horizontalAdvance(word));
        widest += kCellExtra;
        known.insert(s, widest);
        return widest;
    }

    QString m_html;
    std::vector<LayoutBlock> m_blocks;
    bool m_inTable = false;  // cells go into the last block
    bool m_recording = true; // off for the header rows an HTML table piece repeats
    qreal m_textWidth;
    QImage m_device;
    QFont m_font;
    QFont m_bold;
    QFontMetricsF m_metrics;
    QFontMetricsF m_boldMetrics;
    bool m_shade = false;
    QHash<QString, qreal> m_widths;
    QHash<QString, qreal> m_boldWidths;
};

void stageNote(HtmlWriter &w, const StageState &state)
{
    if (state.kind == StageState::Failed)
        w.paragraph(tr(compute::kStoppedWithError).arg(text(state.message)), true);
}

} // namespace

ReportData reportData(const compute::Session &session, const compute::RunState &run,
                      compute::LinkSource links, compute::Criterion criterion, int rho,
                      std::optional<compute::ItuCheck> itu, const QString &designName)
{
    ReportData data;
    data.designName = designName;
    data.date = QDateTime::currentDateTime();
    data.design = &session.design;
    data.coefficients = &session.coefficients;
    data.structure = &session.structure;
    data.optimisation = &session.optimisation;
    data.coefficientsState = run.coefficients;
    data.structureState = run.structure;
    data.optimisationState = run.optimisation;
    data.links = links;
    data.criterion = criterion;
    data.itu = std::move(itu);
    data.rho = rho;
    return data;
}

qreal a4TextWidth()
{
    return (210 - 2 * kMarginMm) / 25.4 * 96;
}

namespace {

// The report as HTML, and the same as blocks for the pages.
QString reportHtml(const ReportData &data, qreal textWidth, std::vector<LayoutBlock> *blocks);

} // namespace

QString reportHtml(const ReportData &data, qreal textWidth)
{
    return reportHtml(data, textWidth, nullptr);
}

namespace {

QString reportHtml(const ReportData &data, qreal textWidth, std::vector<LayoutBlock> *blocks)
{
    HtmlWriter w(textWidth);
    const compute::Design &d = *data.design;
    w.html() +=
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>") +
        escaped(tr(compute::kReportTitle)) +
        QStringLiteral("</title>\n</head>\n<body style=\"font-family: 'DejaVu Sans', "
                       "sans-serif; font-size: 9pt\">\n");
    w.heading(1, tr(compute::kReportTitle));
    w.paragraph(
        tr(compute::kDesignLine)
            .arg(data.designName.isEmpty() ? tr(compute::kBuiltInDesign) : data.designName));
    w.paragraph(
        tr(compute::kDateLine).arg(data.date.toString(QString::fromLatin1(compute::kDateFormat))));

    w.heading(2, tr(compute::kCoefficientInput));
    w.heading(3, tr(compute::kConstantsPage));
    w.fields(compute::Page::Constants, d);
    w.heading(3, tr(compute::kServicesPage));
    w.fields(compute::Page::Services, d);
    w.grid(tr(compute::kLengthsPage), d.Lenght_ISUP);
    w.heading(3, tr(compute::kStatisticsPage));
    w.grid(tr(compute::kOutcomesFrame), d.ISHOD_tabl);
    w.grid(tr(compute::kDurationsFrame), d.DLIT_tabl);
    w.fields(compute::Page::Statistics, d);

    w.heading(2, tr(compute::kNetworkInput), true);
    w.fields(compute::Page::Stations, d);
    w.grid(tr(compute::kStationsPage), d.TipeStation_tabl);
    w.grid(pageCaption(compute::kConnectivityPage, compute::kConnectivityLabel), d.Sviaznost_tabl);
    w.grid(tr(compute::kCapacityPage), d.Emcost_tabl);
    w.grid(pageCaption(compute::kReservationPage, compute::kReservationLabel), d.Rez_tabl);
    // The distance matrix as its window shows it, with the station indices in its headers.
    compute::Design shown = d;
    compute::prepareDistanceMatrix(shown);
    w.grid(tr(compute::kDistanceCaption), shown.Km_tabl);

    w.heading(2, tr(compute::kCoefficientSection), true);
    if (!data.coefficientsState.ran() || !data.coefficients) {
        w.paragraph(tr(compute::kNotComputed), true);
    } else {
        const compute::CoefficientResults &k = *data.coefficients;
        stageNote(w, data.coefficientsState);
        w.grid(tr(compute::kLengthPage), k.ResultLenght_tabl);
        w.heading(3, tr(compute::kVolumePage));
        w.grid(tr(compute::kV1Caption), k.ResultV1_tabl);
        w.grid(tr(compute::kV2Caption), k.ResultV2_tabl);
        w.heading(3, tr(compute::kKoefPage));
        w.grid(tr(compute::kKoef1Caption), k.ResultKoef1_tabl);
        w.grid(tr(compute::kKoef2Caption), k.ResultKoef2_tabl);
        w.pairs({{tr(compute::kNrcCaption), text(k.Nrc), QString()}});
    }

    w.heading(2, tr(compute::kStructureSection), true);
    if (!data.structureState.ran() || !data.structure) {
        w.paragraph(tr(compute::kNotComputed), true);
    } else {
        const compute::StructureResults &s = *data.structure;
        stageNote(w, data.structureState);
        w.heading(3, tr(compute::kLoadPage));
        w.grid(tr(compute::kLoadCaption), s.Nagruz_tabl);
        w.heading(3, tr(compute::kWithReservation));
        w.grid(tr(compute::kLoadCaption), s.Rezerv_tabl);
        w.heading(3, tr(compute::kLinkCount));
        const bool reserve = data.links == compute::LinkSource::WithReservation;
        w.grid(tr(compute::kLinksCaption) + QStringLiteral(" (") +
                   tr(reserve ? compute::kWithReservation : compute::kWithoutReservation) +
                   QLatin1Char(')'),
               s.Zveno_tabl);
        w.grid(tr(compute::kRoutesPage), s.Marshrut_tabl);
    }

    w.heading(2, tr(compute::kOptimisationSection), true);
    if (!data.optimisationState.ran() || !data.optimisation) {
        w.paragraph(tr(compute::kNotComputed), true);
    } else {
        const compute::OptimisationResults &o = *data.optimisation;
        stageNote(w, data.optimisationState);
        const bool delay = data.criterion == compute::Criterion::Delay;
        std::vector<std::array<QString, 3>> thresholds;
        for (const auto field : {&compute::Fields::Min, &compute::Fields::Max}) {
            const compute::FieldEntry &f = compute::fieldEntry(field);
            thresholds.push_back({tr(f.caption), text(d.fields.*field), tr(f.unit)});
        }
        w.pairs(thresholds);
        w.paragraph(tr(compute::kCriterionCaption) + QStringLiteral(": ") +
                    tr(delay ? compute::kDelayCriterion : compute::kLoadCriterion));
        w.heading(3, tr(compute::kConnectivityPage));
        w.grid(tr(compute::kOpConnectivityCaption), o.OpSviaz_tabl);
        w.heading(3, tr(compute::kReservationPage));
        w.grid(tr(compute::kOpReservationCaption), o.OpRez_tabl);
        w.heading(3, tr(compute::kOpLoadPage));
        w.grid(tr(compute::kOpLoadCaption), o.OpNagruz_tabl);
        w.heading(3, tr(compute::kOpLinksPage));
        w.grid(tr(compute::kLinksCaption), o.OpZveno_tabl);
    }
    w.heading(2, QString::fromUtf8(compute::kItuCaption), true);
    w.paragraph(tr(compute::kItuRhoCaption) + text(compute::rhoText(data.rho)));
    if (!data.itu) {
        w.paragraph(tr(compute::kItuNotRun) + QLatin1Char('.'), true);
    } else {
        w.paragraph(text(compute::ituTotals(*data.itu)));
        // The two stations of a link set name its row in every column block.
        const grid::TextGrid table = compute::ituTable(*data.itu);
        grid::TextGrid shownTable(table.colCount(), table.rowCount(), 2, 1);
        for (int r = 0; r < table.rowCount(); ++r)
            for (int c = 0; c < table.colCount(); ++c)
                shownTable.setCell(c, r, table.cell(c, r));
        w.grid(tr(compute::kItuTableCaption), shownTable);
    }
    w.heading(2, tr(compute::kLinkSetCaption), true);
    if (!data.linkSets) {
        w.paragraph(tr(compute::kLinkSetNotRun) + QLatin1Char('.'), true);
    } else {
        for (const std::string &line : compute::linkSetTotalsLines(*data.linkSets))
            w.paragraph(text(line));
        // The stations of a link set, with their names, name its row in every column block.
        w.grid(tr(compute::kLinkSetTableCaption),
               withFixedColumns(compute::linkSetTable(*data.linkSets), 4));
    }
    if (data.comparison) {
        const compute::Comparison &c = *data.comparison;
        w.heading(2, text(compute::comparisonCaption(c)), true);
        for (const std::string &line : compute::comparisonSummaryLines(c))
            w.paragraph(text(line));
        if (!c.fields.empty())
            w.grid(tr(compute::kCompareFieldsCaption), compute::comparisonFieldTable(c));
        if (!c.grids.empty())
            w.grid(tr(compute::kCompareCellsCaption), compute::comparisonCellTable(c));
        w.grid(tr(compute::kCompareTotalsCaption), compute::comparisonTotalsTable(c));
        w.grid(tr(compute::kLinkSetTableCaption),
               withFixedColumns(compute::comparisonLinkSetTable(c), 3));
    }
    if (data.forecast) {
        const compute::Forecast &f = *data.forecast;
        w.heading(2, tr(compute::kForecastCaption), true);
        w.paragraph(text(compute::forecastInputsLine(f.inputs, f.rho)));
        if (f.stopYear)
            w.paragraph(text(f.stopMessage), true);
        w.grid(tr(compute::kForecastYearsCaption), compute::forecastYearTable(f));
        w.grid(tr(compute::kForecastTableCaption), compute::forecastTable(f));
        if (!data.forecastChart.isNull())
            w.picture(data.forecastChart, textWidth, tr(compute::kForecastCaption));
    }
    if (!data.picture.isNull()) {
        w.heading(2, tr(compute::kPictureSection), true);
        w.picture(data.picture, textWidth, tr(compute::kPictureSection));
    }
    w.html() += QStringLiteral("</body>\n</html>\n");
    if (blocks)
        *blocks = std::move(w.blocks());
    return w.html();
}

} // namespace

int paintReport(const ReportData &data, QPagedPaintDevice &device)
{
    // Column blocks are made for the page's text width in pixels of 1/96 inch, as in HTML.
    std::vector<LayoutBlock> blocks;
    reportHtml(data, device.width() * 96.0 / device.logicalDpiX(), &blocks);
    return paintLaidOut(blocks, reportFont(), device);
}

QString writeReport(const ReportData &data, const QString &path)
{
    return writeReport(data, QFile::encodeName(path));
}

QString writeReport(const ReportData &data, const QByteArray &nativePath)
{
    const QString path = QFile::decodeName(nativePath);
    if (!isReportPath(path))
        return tr(compute::kMsgWriteFailed)
            .arg(io::shownPath(nativePath), tr(compute::kMsgUnknownReportType));
    // A target that cannot take the file is named before the report is laid out.
    if (const QString cause = io::checkOutputTarget(nativePath); !cause.isEmpty())
        return writeFailed(nativePath, cause);
    if (QFileInfo(path).suffix().toLower() != QLatin1String("pdf"))
        return saveFile(nativePath, reportHtml(data, a4TextWidth()).toUtf8());
    // Laid out in memory; the file is written only once the whole document is there.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                              QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setTitle(tr(compute::kReportTitle));
        writer.setCreator(QStringLiteral("ss7plan"));
        const int pages = paintReport(data, writer);
        if (pages < 0)
            return writeFailed(nativePath, tr(compute::kMsgPdfFailed));
    }
    // The writer ends the document when it goes; a document without its end is no PDF.
    if (!pdf.startsWith("%PDF-") || !pdf.trimmed().endsWith("%%EOF"))
        return writeFailed(nativePath, tr(compute::kMsgPdfFailed));
    return saveFile(nativePath, pdf);
}

} // namespace report
