/*
 * Turns a finished run into output, either readable text or one JSON object, without changing the
 * run. For text, printTextReport walks the sections in a fixed order and hands each table to
 * printGrid, which passes every cell through showText to get printable text and its width in
 * terminal columns. For JSON, printJsonReport opens one writer over a string and the write helpers
 * append to it in turn, so the order of their calls is the order of the keys. The run may have
 * stopped early: its optional parts are tested before use, and a missing one becomes a "not run"
 * line in the text and null in the JSON.
 */
#include "cli/report.h"

#include "compute/comparison.h"
#include "compute/forecast.h"
#include "compute/itucheck.h"
#include "compute/linksets.h"
#include "compute/schema.h"
#include "compute/texts.h"
#include "io/fileaccess.h"
#include "io/jsonwriter.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <uniwidth.h>

namespace cli {

namespace {

// A cell's text as the report prints it and the columns it takes on a terminal.
struct Shown
{
    // The text's byte length can't stand in for the width: a Russian letter is two bytes and one
    // column, while a wide character takes two columns.
    std::string text;
    size_t width = 0;
};

// Whether the two bytes are the UTF-8 of a letter of the Russian alphabet (А..я, Ё, ё).
bool isRussianLetter(uint8_t first, uint8_t second)
{
    // The letters lie in two lead-byte blocks: d0 90 to d0 bf is А to п, d1 80 to d1 8f is р to я.
    // Ё (d0 81) and ё (d1 91) stand outside these ranges and are tested by themselves.
    return (first == 0xd0 && (second == 0x81 || (second >= 0x90 && second <= 0xbf))) ||
           (first == 0xd1 && ((second >= 0x80 && second <= 0x8f) || second == 0x91));
}

// Control and format characters (a newline, ESC, BEL, NUL, a bidirectional override…) would
// break the table or act on the terminal, so they are printed as the messages show them:
// \n, \r, \t, \x1b for the ASCII ones, \u{202e} for the others, and \xff for each byte that is
// not UTF-8. Wide characters take two columns, combining marks none.
Shown showText(const std::string &text)
{
    // Text and width grow together through the whole loop; a branch that added to one and not the
    // other would shift the columns in printGrid.
    Shown shown;
    // Plain char may be signed, and then a byte such as 0xd0 would be negative and fail the
    // comparisons below, so the bytes are read as unsigned.
    const auto *bytes = reinterpret_cast<const uint8_t *>(text.data());
    size_t i = 0;
    // An escape is pure ASCII, so its byte count is also its column count: ESC becomes \x1b, four
    // bytes and four columns.
    auto escape = [&](const QString &escaped) {
        const QByteArray ascii = escaped.toLatin1();
        shown.text.append(ascii.constData(), static_cast<size_t>(ascii.size()));
        shown.width += static_cast<size_t>(ascii.size());
    };
    // Each pass takes one piece off the front: a plain run, one byte that isn't UTF-8, or one
    // decoded character. i moves past that piece before the next pass.
    while (i < text.size()) {
        // A run of printable ASCII and Russian letters stands as it is, a column a character.
        size_t plain = i;
        // Counts characters while plain counts bytes: "Аб1" moves plain by five and columns by
        // three.
        size_t columns = 0;
        // The upper bound leaves out 0x7f (DEL), a control character that must reach the escaping
        // below. The second byte is read only when there is one, so a text cut off after 0xd0 ends
        // the run here and goes to the decoder.
        for (;; ++columns) {
            if (plain < text.size() && bytes[plain] >= 0x20 && bytes[plain] < 0x7f)
                plain += 1;
            else if (plain + 1 < text.size() && isRussianLetter(bytes[plain], bytes[plain + 1]))
                plain += 2;
            else
                break;
        }
        // For "ab\n" the first pass copies "ab" with two columns, and the next finds no plain run
        // at the newline and goes on to decode it.
        if (plain > i) {
            shown.text.append(text, i, plain - i);
            shown.width += columns;
            i = plain;
            continue;
        }
        char32_t uc = 0;
        // The decoder gets just the bytes that are left, stores the code point in uc and returns
        // the number of bytes it takes; 0 means that no valid character starts here.
        const int length =
            io::utf8Character(text.data() + i, static_cast<qsizetype>(text.size() - i), uc);
        // Only one byte is skipped, so decoding starts afresh at the next one and valid text after
        // a stray byte is kept.
        if (length == 0) {
            escape(io::byteEscape(bytes[i]));
            ++i;
            continue;
        }
        // An empty escape means that the character may be printed as it is.
        if (const QString escaped = io::characterEscape(uc); !escaped.isEmpty()) {
            escape(escaped);
        } else {
            // The original bytes are copied, not re-encoded. uc_width returns -1 for control
            // characters, and the max with 0 keeps a negative number from becoming a huge size_t.
            shown.text.append(text, i, static_cast<size_t>(length));
            // Every character without a width of its own is escaped above.
            shown.width += static_cast<size_t>(std::max(uc_width(uc, "UTF-8"), 0));
        }
        i += static_cast<size_t>(length);
    }
    return shown;
}

} // namespace

std::string escapedText(const std::string &text)
{
    // The same routine as for table cells, so a message and a table show a character alike; the
    // width isn't needed outside a table.
    return showText(text).text;
}

namespace {

// The caption is printed as given. A caller whose caption may quote outside text must escape it
// first, as printTextReport does for the comparison.
void printSection(std::ostream &out, const char *caption)
{
    out << "=== " << caption << " ===\n\n";
}

// Writes the key as well as the value, unlike the helpers below, which write a value and leave the
// key to the caller. It must therefore be called inside an open object.
void writeGrid(io::JsonWriter &w, const char *name, const grid::TextGrid &g)
{
    w.key(name);
    w.beginObject();
    w.key("colCount");
    w.value(g.colCount());
    w.key("rowCount");
    w.value(g.rowCount());
    w.key("cells");
    w.beginArray();
    // The JSON is row by row though cell() takes the column first: cells[r][c] in the output is
    // cell(c, r). A grid of three columns and two rows gives two arrays of three.
    for (int r = 0; r < g.rowCount(); ++r) {
        w.beginArray(true);
        for (int c = 0; c < g.colCount(); ++c)
            w.value(g.cell(c, r));
        w.endArray();
    }
    w.endArray();
    w.endObject();
}

void writeItu(io::JsonWriter &w, const compute::ItuCheck &check)
{
    // Link sets hold station numbers that index this list directly. There is no bounds check, so
    // the number must be a valid index.
    const auto station = [&](int k) { return check.stations[static_cast<size_t>(k)]; };
    w.beginObject();
    w.key("rho");
    w.value(compute::rhoText(check.rho));
    w.key("linksets");
    w.beginArray();
    for (const compute::ItuLinkSet &s : check.linkSets) {
        w.beginObject();
        w.key("a");
        w.value(station(s.a));
        w.key("b");
        w.value(station(s.b));
        w.key("load");
        w.value(s.load);
        w.key("failureLoad");
        w.value(s.failureLoad);
        w.key("failureOf");
        // Station number 0 stands for "no failure", so it is tested before the lookup; otherwise
        // entry 0 of the list would be written as if it were a station.
        if (s.failureOfA == 0) {
            w.null();
        } else {
            w.beginArray(true);
            w.value(station(s.failureOfA));
            w.value(station(s.failureOfB));
            w.endArray();
        }
        w.key("linksNormal");
        w.value(s.linksNormal);
        w.key("linksFailure");
        w.value(s.linksFailure);
        w.key("links");
        w.value(s.links);
        w.key("reserveLinks");
        w.value(s.reserveLinks);
        w.key("notes");
        w.beginArray(true);
        for (const std::string &note : compute::ituNotes(s))
            w.value(note);
        w.endArray();
        w.endObject();
    }
    w.endArray();
    w.key("links");
    w.value(check.links);
    w.key("reserveLinks");
    w.value(check.reserveLinks);
    w.endObject();
}

void writeLinkSets(io::JsonWriter &w, const compute::LinkSetSummary &summary)
{
    // The rows carry their own indexes and names, but the failure pair inside row.itu is still a
    // pair of station numbers, looked up in the list of the ITU check.
    const auto station = [&](int k) { return summary.itu.stations[static_cast<size_t>(k)]; };
    w.beginArray();
    for (const compute::LinkSetRow &row : summary.rows) {
        w.beginObject();
        w.key("a");
        w.value(row.indexA);
        w.key("b");
        w.value(row.indexB);
        w.key("nameA");
        w.value(row.nameA);
        w.key("nameB");
        w.value(row.nameB);
        w.key("load");
        w.value(row.load);
        w.key("reserveLoad");
        w.value(row.reserveLoad);
        w.key("links");
        w.value(row.links);
        w.key("reserveLinks");
        w.value(row.reserveLinks);
        w.key("optimised");
        if (!row.optimised) {
            w.null();
        } else {
            // A relation moved through a transit point has no link set of its own left.
            const compute::OptimisedLinkSet &o = *row.optimised;
            // The three keys are there in both cases, and either via or the pair load and links is
            // null. A reader can tell a moved relation by via alone.
            w.beginObject();
            w.key("via");
            if (o.viaIndex.empty())
                w.null();
            else
                w.value(o.viaIndex);
            w.key("load");
            if (o.viaIndex.empty())
                w.value(o.load);
            else
                w.null();
            w.key("links");
            if (o.viaIndex.empty())
                w.value(o.links);
            else
                w.null();
            w.endObject();
        }
        w.key("itu");
        w.beginObject();
        w.key("failureLoad");
        w.value(row.itu.failureLoad);
        w.key("failureOf");
        // As in writeItu, 0 means no failure and must not reach the lookup.
        if (row.itu.failureOfA == 0) {
            w.null();
        } else {
            w.beginArray(true);
            w.value(station(row.itu.failureOfA));
            w.value(station(row.itu.failureOfB));
            w.endArray();
        }
        w.key("links");
        w.value(row.itu.links);
        w.key("difference");
        w.value(row.itu.difference());
        w.key("notes");
        w.beginArray(true);
        for (const std::string &note : compute::ituNotes(row.itu))
            w.value(note);
        w.endArray();
        w.endObject();
        w.endObject();
    }
    w.endArray();
}

// A missing value is written as null rather than 0, which would read as a real result. In the
// pairs of totals it also keeps both places filled.
void writeOptional(io::JsonWriter &w, const std::optional<int64_t> &v)
{
    if (v)
        w.value(*v);
    else
        w.null();
}

void writeComparison(io::JsonWriter &w, const compute::Comparison &c)
{
    w.beginObject();
    w.key("other");
    w.value(c.other);
    w.key("error");
    // This is the error met in the other variant; the run's own error stands at the top level of
    // the report.
    if (!c.otherErrorStage) {
        w.null();
    } else {
        w.beginObject();
        w.key("stage");
        w.value(compute::stageKey(*c.otherErrorStage));
        w.key("message");
        w.value(c.otherErrorMessage);
        w.endObject();
    }
    w.key("fields");
    w.beginArray();
    for (const compute::FieldDifference &f : c.fields) {
        w.beginObject();
        w.key("name");
        w.value(f.name);
        w.key("a");
        w.value(f.a);
        w.key("b");
        w.value(f.b);
        w.endObject();
    }
    w.endArray();
    w.key("grids");
    w.beginArray();
    for (const compute::GridDifference &g : c.grids) {
        w.beginObject();
        w.key("name");
        w.value(g.name);
        w.key("cells");
        w.value(g.cells);
        w.key("first");
        w.beginArray();
        for (const compute::CellDifference &d : g.first) {
            // Each difference is an array of four: column, row, and the two values. The column
            // comes first here, the reverse of the nesting in writeGrid's cells.
            w.beginArray(true);
            w.value(d.col);
            w.value(d.row);
            w.value(d.a);
            w.value(d.b);
            w.endArray();
        }
        w.endArray();
        w.endObject();
    }
    w.endArray();
    w.key("totals");
    w.beginObject();
    // The table fixes the names and order of the keys. It holds pointers into c, so nothing is
    // copied, and each total comes out as a pair such as [120, null] when the second side has
    // none.
    const std::pair<const char *, const compute::TotalPair *> totals[] = {
        {"load", &c.totals.load},
        {"reserveLoad", &c.totals.reserveLoad},
        {"reserveLinks", &c.totals.reserveLinks},
        {"optimisedLinks", &c.totals.optimisedLinks},
        {"ituLinks", &c.totals.ituLinks}};
    for (const auto &[key, pair] : totals) {
        w.key(key);
        w.beginArray(true);
        writeOptional(w, pair->a);
        writeOptional(w, pair->b);
        w.endArray();
    }
    w.endObject();
    w.key("linksets");
    w.beginArray();
    for (const compute::LinkSetDifference &s : c.linkSets) {
        w.beginObject();
        w.key("a");
        w.value(s.a);
        w.key("b");
        w.value(s.b);
        w.key("inA");
        w.value(s.inA);
        w.key("inB");
        w.value(s.inB);
        // Built anew for each link set because the pointers refer to the members of the current s.
        const std::pair<const char *, const std::optional<int64_t> *> values[] = {
            {"loadA", &s.loadA},
            {"loadB", &s.loadB},
            {"reserveLoadA", &s.reserveLoadA},
            {"reserveLoadB", &s.reserveLoadB},
            {"reserveLinksA", &s.reserveLinksA},
            {"reserveLinksB", &s.reserveLinksB},
            {"optimisedLinksA", &s.optimisedLinksA},
            {"optimisedLinksB", &s.optimisedLinksB},
            {"ituLinksA", &s.ituLinksA},
            {"ituLinksB", &s.ituLinksB}};
        for (const auto &[key, value] : values) {
            w.key(key);
            writeOptional(w, *value);
        }
        w.endObject();
    }
    w.endArray();
    w.endObject();
}

void writeYear(io::JsonWriter &w, const std::optional<int> &year)
{
    if (year)
        w.value(*year);
    else
        w.null();
}

void writeForecast(io::JsonWriter &w, const compute::Forecast &f)
{
    const auto station = [&](int k) { return f.stations[static_cast<size_t>(k)]; };
    w.beginObject();
    w.key("growth");
    w.beginObject();
    // Each table entry holds a key and a pointer to the member of the inputs with its rate, so an
    // entry added to kGrowthTable appears here without a change.
    for (const compute::ForecastEntry &g : compute::kGrowthTable) {
        w.key(g.key);
        w.value(compute::growthText(f.inputs.*g.value));
    }
    w.endObject();
    w.key("years");
    w.value(f.inputs.years);
    w.key("rho");
    w.value(compute::rhoText(f.rho));
    w.key("perYear");
    w.beginArray();
    for (const compute::ForecastYear &y : f.years) {
        w.beginObject();
        w.key("year");
        w.value(y.year);
        w.key("links");
        w.value(y.links);
        w.key("ituLinks");
        w.value(y.ituLinks);
        w.key("linksetsOver");
        w.value(y.linkSetsOver);
        w.endObject();
    }
    w.endArray();
    w.key("linksets");
    w.beginArray();
    for (const compute::ForecastLinkSet &s : f.linkSets) {
        w.beginObject();
        w.key("a");
        w.value(station(s.a));
        w.key("b");
        w.value(station(s.b));
        w.key("links");
        w.beginArray(true);
        for (int64_t links : s.links)
            w.value(links);
        w.endArray();
        w.key("ituLinks");
        w.beginArray(true);
        for (int64_t links : s.ituLinks)
            w.value(links);
        w.endArray();
        w.key("exhaustYear");
        writeYear(w, s.exhaustYear);
        w.key("ituExhaustYear");
        writeYear(w, s.ituExhaustYear);
        w.key("over16Year");
        writeYear(w, s.over16Year);
        w.endObject();
    }
    w.endArray();
    w.key("stop");
    // The years and link sets above are written even when a year stopped the forecast. runForecast
    // also makes this message the run's error if there was none before, so the same text can
    // appear twice in the report.
    if (f.stopYear) {
        w.beginObject();
        w.key("year");
        w.value(*f.stopYear);
        w.key("message");
        w.value(f.stopMessage);
        w.endObject();
    } else {
        w.null();
    }
    w.endObject();
}

void printForecast(std::ostream &out, const Options &options, const Run &run)
{
    printSection(out, compute::kForecastCaption);
    // The inputs come from the design and the options, not from the forecast, so this line can be
    // printed even when there is no forecast.
    out << compute::forecastInputsLine(run.design.forecast, options.rho) << '\n';
    // Empty when the structure didn't run to its end or when computeForecast threw an error.
    if (!run.forecast) {
        out << compute::kForecastNotRun << "\n\n";
        return;
    }
    // A stopped forecast still has its tables; the message goes above them to tell why they end.
    if (run.forecast->stopYear)
        out << showText(run.forecast->stopMessage).text << '\n';
    out << '\n';
    printGrid(out, compute::kForecastYearsCaption, compute::forecastYearTable(*run.forecast));
    printGrid(out, compute::kForecastTableCaption, compute::forecastTable(*run.forecast));
}

} // namespace

void printGrid(std::ostream &out, const std::string &caption, const grid::TextGrid &g)
{
    out << caption << '\n';
    // A negative count would become a huge size_t and make reserve fail, so it is taken as 0 and
    // only the caption and an empty line are printed.
    const auto cols = static_cast<size_t>(std::max(g.colCount(), 0));
    const auto rows = static_cast<size_t>(std::max(g.rowCount(), 0));
    // Two passes are needed, since a column's width is known only after its last row. Cells are
    // stored row by row: with four columns, column 1 of row 2 is at 2 * 4 + 1 = 9.
    std::vector<Shown> cells;
    cells.reserve(cols * rows);
    std::vector<size_t> widths(cols, 0);
    for (int r = 0; r < g.rowCount(); ++r)
        for (int c = 0; c < g.colCount(); ++c) {
            cells.push_back(showText(g.cell(c, r)));
            // Widths are those of the escaped text, so a cell with a newline counts the two
            // columns of \n.
            widths[static_cast<size_t>(c)] =
                std::max(widths[static_cast<size_t>(c)], cells.back().width);
        }
    for (size_t r = 0; r < rows; ++r) {
        std::string line;
        for (size_t c = 0; c < cols; ++c) {
            const Shown &cell = cells[r * cols + c];
            if (c > 0)
                line += "  ";
            // Padding is counted in columns, not bytes: in a column four wide, "ab" gets two
            // spaces, then the two of the separator. The difference can't go below zero because
            // the width is the column's maximum.
            line += cell.text;
            if (c + 1 < cols)
                line.append(widths[c] - cell.width, ' ');
        }
        // The last column isn't padded, but empty cells at the end of a row leave padding and
        // separators behind. A row of empty cells becomes an empty line.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out << line << '\n';
    }
    out << '\n';
}

void printTextReport(std::ostream &out, const Options &options, const Run &run)
{
    // Warnings and errors may quote a cell, so they are shown as cells are.
    for (const std::string &text : run.warnings.texts)
        out << compute::kWarningCaption << ": " << showText(text).text << '\n';
    if (run.errorStage)
        out << compute::kErrorCaption << " (" << compute::stageCommand(*run.errorStage)
            << "): " << showText(run.errorMessage).text << '\n';
    // The separating line is printed only when a warning or an error stands above it. An error
    // doesn't end the report: the tables follow with the cells written before the stop.
    if (!run.warnings.texts.empty() || run.errorStage)
        out << '\n';

    const compute::Design &d = run.design;
    const bool reserve = options.links == compute::LinkSource::WithReservation;
    const auto printPart = [&](compute::GridPart part) {
        for (const compute::GridEntry &g : compute::kGridTable) {
            // A copy, so the suffix added below stays out of the table's own caption. A grid with
            // an empty caption is left out, and printJsonReport leaves out the same ones.
            std::string caption = compute::gridCaption(g);
            if (g.part != part || caption.empty())
                continue;
            // The link counts follow the radio button selected.
            if (g.structure == &compute::StructureResults::Zveno_tabl)
                caption += std::string(" (") +
                           (reserve ? compute::kWithReservation : compute::kWithoutReservation) +
                           ")";
            printGrid(out, caption, compute::gridOf(run, g));
        }
    };
    printSection(out, compute::kNetworkInput);
    printPart(compute::GridPart::Design);

    printSection(out, compute::kCoefficientSection);
    printPart(compute::GridPart::Coefficients);
    out << compute::kNrcCaption << ' ' << showText(run.coefficients.Nrc).text << "\n\n";

    printSection(out, compute::kStructureSection);
    printPart(compute::GridPart::Structure);

    printSection(out, compute::kOptimisationSection);
    // The thresholds are texts taken from the design, so they are escaped like cells.
    out << compute::kMinLine << showText(d.fields.Min).text << '\n'
        << compute::kMaxLine << showText(d.fields.Max).text << '\n'
        << (options.criterion == compute::Criterion::Delay ? compute::kDelayCriterion
                                                           : compute::kLoadCriterion)
        << "\n\n";
    printPart(compute::GridPart::Optimisation);

    printSection(out, compute::kItuCaption);
    out << compute::kItuRhoCaption << compute::rhoText(options.rho) << '\n';
    // runStages sets the check only after the structure stage got through, so an earlier error
    // leads here.
    if (!run.itu) {
        out << compute::kItuNotRun << "\n\n";
    } else {
        out << compute::ituTotals(*run.itu) << "\n\n";
        printGrid(out, compute::kItuTableCaption, compute::ituTable(*run.itu));
    }

    printSection(out, compute::kLinkSetCaption);
    if (!run.linkSets) {
        out << compute::kLinkSetNotRun << "\n\n";
    } else {
        for (const std::string &line : compute::linkSetTotalsLines(*run.linkSets))
            out << showText(line).text << '\n';
        out << '\n';
        printGrid(out, compute::kLinkSetTableCaption, compute::linkSetTable(*run.linkSets));
    }

    if (run.comparison) {
        const compute::Comparison &c = *run.comparison;
        // The escaped caption is a temporary that lives until the end of this statement, long
        // enough for printSection to read its characters.
        printSection(out, showText(compute::comparisonCaption(c)).text.c_str());
        for (const std::string &line : compute::comparisonSummaryLines(c))
            out << showText(line).text << '\n';
        out << '\n';
        // The tables of differing fields and cells are dropped when there are none, while the
        // totals and the link sets are printed for every comparison.
        if (!c.fields.empty())
            printGrid(out, compute::kCompareFieldsCaption, compute::comparisonFieldTable(c));
        if (!c.grids.empty())
            printGrid(out, compute::kCompareCellsCaption, compute::comparisonCellTable(c));
        printGrid(out, compute::kCompareTotalsCaption, compute::comparisonTotalsTable(c));
        printGrid(out, compute::kLinkSetTableCaption, compute::comparisonLinkSetTable(c));
    }
    // Tested by the request and not by the result, so a forecast that was asked for but couldn't
    // run still gets its section with the "not run" line.
    if (run.forecastAsked)
        printForecast(out, options, run);
}

void printJsonReport(std::ostream &out, const Run &run, bool distances)
{
    // The JSON is gathered here and reaches the stream in one piece once the outer object is
    // closed.
    std::string text;
    io::JsonWriter w(text);
    w.beginObject();
    w.key("warnings");
    w.beginArray();
    // Texts go to the writer as they are, without showText, whose escapes are meant for the
    // terminal.
    for (const std::string &warning : run.warnings.texts)
        w.value(warning);
    w.endArray();
    w.key("error");
    if (!run.errorStage) {
        w.null();
    } else {
        w.beginObject();
        w.key("stage");
        w.value(compute::stageKey(*run.errorStage));
        w.key("message");
        w.value(run.errorMessage);
        w.endObject();
    }

    // The grids the text report shows, under the same names as in a design file.
    const auto writePart = [&](const char *key, compute::GridPart part) {
        w.key(key);
        w.beginObject();
        for (const compute::GridEntry &g : compute::kGridTable)
            if (g.part == part && !compute::gridCaption(g).empty())
                writeGrid(w, g.name, compute::gridOf(run, g));
        // The distance matrix is written in addition to the captioned grids, and only on request.
        if (part == compute::GridPart::Design && distances)
            writeGrid(w, "Km_tabl", run.design.Km_tabl);
        // Nrc is a single text rather than a grid, so the loop over the grid table doesn't reach
        // it.
        if (part == compute::GridPart::Coefficients) {
            w.key("Nrc");
            w.value(run.coefficients.Nrc);
        }
        w.endObject();
    };
    writePart("main", compute::GridPart::Design);
    writePart("coefficients", compute::GridPart::Coefficients);
    writePart("structure", compute::GridPart::Structure);
    writePart("optimisation", compute::GridPart::Optimisation);

    // itu and linksets are keys of every report, null when there is no result. comparison and
    // forecast appear only when the run had another variant or the forecast was asked for.
    w.key("itu");
    if (run.itu)
        writeItu(w, *run.itu);
    else
        w.null();
    w.key("linksets");
    if (run.linkSets)
        writeLinkSets(w, *run.linkSets);
    else
        w.null();
    if (run.comparison) {
        w.key("comparison");
        writeComparison(w, *run.comparison);
    }
    if (run.forecastAsked) {
        w.key("forecast");
        // null here means that the forecast was asked for but gave no result; a missing key means
        // that it wasn't asked for.
        if (run.forecast)
            writeForecast(w, *run.forecast);
        else
            w.null();
    }
    w.endObject();
    out << text;
}

} // namespace cli
