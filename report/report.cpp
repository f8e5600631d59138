#include "report/report.h"

#include "compute/distances.h"
#include "compute/schema.h"
#include "compute/texts.h"
#include "report/savefile.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <array>
#include <vector>

namespace report {

namespace {

constexpr qreal kMarginMm = 15;
constexpr qreal kFontPoints = 9;
// Padding on both sides of a cell and the line between cells, in pixels of 1/96 inch.
constexpr qreal kCellExtra = 2 * 3 + 2;
constexpr int kFooterPoints = 8;
constexpr int kRowsPerTable = 40;

QString tr(const char *text)
{
    return QCoreApplication::translate("report", text);
}

QString text(const std::string &s)
{
    return QString::fromStdString(s);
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

    void heading(int level, const QString &caption, bool newPage = false)
    {
        const QString tag = QStringLiteral("h%1").arg(level);
        m_html += QLatin1Char('<') + tag;
        if (newPage)
            m_html += QStringLiteral(" style=\"page-break-before: always\"");
        m_html += QLatin1Char('>') + escaped(caption) + QStringLiteral("</") + tag +
                  QStringLiteral(">\n");
    }

    void paragraph(const QString &line, bool italic = false)
    {
        m_html += italic ? QStringLiteral("<p><i>") : QStringLiteral("<p>");
        m_html += escaped(line);
        m_html += italic ? QStringLiteral("</i></p>\n") : QStringLiteral("</p>\n");
    }

    void fields(compute::Page page, const compute::Design &design)
    {
        beginTable();
        m_html += QStringLiteral("<thead><tr>");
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
                cell(QStringLiteral("<b>") + escaped(caption) + QStringLiteral("</b>"), true);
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
        beginTable();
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
                             leastWidth(text(g.cell(c, r)), r < fixedRows || c < fixedCols));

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
                        headerCell(text(g.cell(c, r)));
                    else
                        cell(text(g.cell(c, r)));
                }
                m_html += QStringLiteral("</tr>\n");
            };
            // Laying out one long table takes the text layout far longer than several short
            // ones; each piece repeats the fixed rows.
            int r = fixedRows;
            do {
                beginTable();
                if (fixedRows > 0) {
                    m_html += QStringLiteral("<thead>");
                    for (int h = 0; h < fixedRows; ++h)
                        row(h);
                    m_html += QStringLiteral("</thead>\n");
                }
                for (const int end = std::min(rows, r + kRowsPerTable); r < end; ++r)
                    row(r);
                m_html += QStringLiteral("</table>\n");
            } while (r < rows);
        }
    }

private:
    void beginTable()
    {
        // Rows told apart by a light shade on every other one: painting four borders or a
        // background for every cell takes the PDF far longer.
        m_html += QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"3\">\n");
        m_shade = false;
    }

    void headerCell(const QString &s)
    {
        m_html += QStringLiteral("<th bgcolor=\"#d5dbe3\">") + escaped(s) + QStringLiteral("</th>");
    }

    // Starts a row of the table body, shaded when the row before was not.
    void beginRow()
    {
        m_html += QStringLiteral("<tr>");
        m_shade = !m_shade;
    }

    void cell(const QString &s, bool isHtml = false)
    {
        m_html += (m_shade ? QStringLiteral("<td>") : QStringLiteral("<td bgcolor=\"#eceff3\">")) +
                  (isHtml ? s : escaped(s)) + QStringLiteral("</td>");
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
        for (const QString &line : s.split(QLatin1Char('\n')))
            for (const QString &word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                widest = std::max(widest, metrics.horizontalAdvance(word));
        widest += kCellExtra;
        known.insert(s, widest);
        return widest;
    }

    QString m_html;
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

// The names under which a laid-out report finds the pictures among its resources.
const QString kPictureResource = QStringLiteral("ss7plan-network.png");
const QString kForecastResource = QStringLiteral("ss7plan-forecast.png");

QString pictureSource(const QImage &picture, bool embedded,
                      const QString &resource = kPictureResource)
{
    if (!embedded)
        return resource;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// The report; an HTML file carries the picture in itself, a laid-out document as a resource.
QString reportHtml(const ReportData &data, qreal textWidth, bool embedPicture);

} // namespace

QString reportHtml(const ReportData &data, qreal textWidth)
{
    return reportHtml(data, textWidth, true);
}

namespace {

QString reportHtml(const ReportData &data, qreal textWidth, bool embedPicture)
{
    HtmlWriter w(textWidth);
    const compute::Design &d = *data.design;
    w.html() += QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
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
        if (!data.forecastChart.isNull()) {
            const qreal ratio = data.forecastChart.devicePixelRatio();
            const qreal width = std::min(textWidth, data.forecastChart.width() / ratio);
            const qreal height = width * data.forecastChart.height() / data.forecastChart.width();
            w.html() += QStringLiteral("<p><img src=\"%1\" width=\"%2\" height=\"%3\"/></p>\n")
                            .arg(pictureSource(data.forecastChart, embedPicture, kForecastResource))
                            .arg(qRound(width))
                            .arg(qRound(height));
        }
    }
    if (!data.picture.isNull()) {
        w.heading(2, tr(compute::kPictureSection), true);
        // The picture is drawn with more pixels than the page shows, so that it prints sharp.
        const qreal ratio = data.picture.devicePixelRatio();
        const qreal width = std::min(textWidth, data.picture.width() / ratio);
        const qreal height = width * data.picture.height() / data.picture.width();
        w.html() += QStringLiteral("<p><img src=\"%1\" width=\"%2\" height=\"%3\"/></p>\n")
                        .arg(pictureSource(data.picture, embedPicture))
                        .arg(qRound(width))
                        .arg(qRound(height));
    }
    w.html() += QStringLiteral("</body>\n</html>\n");
    return w.html();
}

} // namespace

void buildReport(QTextDocument &doc, const ReportData &data, qreal textWidth)
{
    doc.setDefaultFont(reportFont());
    if (!data.picture.isNull())
        doc.addResource(QTextDocument::ImageResource, QUrl(kPictureResource), data.picture);
    if (!data.forecastChart.isNull())
        doc.addResource(QTextDocument::ImageResource, QUrl(kForecastResource), data.forecastChart);
    doc.setHtml(reportHtml(data, textWidth, false));
}

int paintReport(QTextDocument &doc, QPagedPaintDevice &device)
{
    QPainter painter(&device);
    doc.documentLayout()->setPaintDevice(&device);
    const qreal footer = device.logicalDpiY() * 0.35;
    const QSizeF body(device.width(), device.height() - footer);
    doc.setPageSize(body);
    const int pages = doc.pageCount();
    QFont footerFont = reportFont();
    footerFont.setPointSize(kFooterPoints);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            device.newPage();
        const QRectF view(0, page * body.height(), body.width(), body.height());
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setFont(footerFont);
        painter.drawText(QRectF(0, body.height(), body.width(), footer),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         tr(compute::kPageFooter).arg(page + 1).arg(pages));
    }
    return pages;
}

bool isReportPath(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("pdf") || suffix == QLatin1String("html") ||
           suffix == QLatin1String("htm");
}

QString writeReport(const ReportData &data, const QString &path)
{
    if (!isReportPath(path))
        return tr(compute::kMsgWriteFailed).arg(path, tr(compute::kMsgUnknownReportType));
    if (QFileInfo(path).suffix().toLower() != QLatin1String("pdf")) {
        const QByteArray html = reportHtml(data, a4TextWidth()).toUtf8();
        return saveFile(path, [&](QIODevice &file) { return file.write(html) == html.size(); });
    }
    return saveFile(path, [&](QIODevice &file) {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                              QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setTitle(tr(compute::kReportTitle));
        writer.setCreator(QStringLiteral("ss7plan"));
        QTextDocument doc;
        buildReport(doc, data, a4TextWidth());
        paintReport(doc, writer);
        return true;
    });
}

} // namespace report
