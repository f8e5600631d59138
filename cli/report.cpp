#include "cli/report.h"

#include "cli/texts.h"
#include "compute/grids.h"
#include "compute/itucheck.h"
#include "compute/texts.h"
#include "io/jsonwriter.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <unictype.h>
#include <unistr.h>
#include <uniwidth.h>

namespace cli {

namespace {

// A cell's text as the report prints it and the columns it takes on a terminal.
struct Shown
{
    std::string text;
    size_t width = 0;
};

// Control and format characters (a newline, ESC, BEL, NUL, a bidirectional override…) would
// break the table or act on the terminal, so they are printed as escapes: \n, \r, \t, \x1b for
// the ASCII ones, \u{202e} for the others, and \xff for each byte that is not UTF-8. Wide
// characters take two columns, combining marks none.
Shown showText(const std::string &text)
{
    static const uc_general_category_t hidden =
        uc_general_category_or(uc_general_category_or(UC_CATEGORY_Cc, UC_CATEGORY_Cf),
                               uc_general_category_or(UC_CATEGORY_Zl, UC_CATEGORY_Zp));
    Shown shown;
    const auto *bytes = reinterpret_cast<const uint8_t *>(text.data());
    size_t i = 0;
    auto escape = [&](const char *format, unsigned value) {
        char buffer[16];
        const int length = std::snprintf(buffer, sizeof buffer, format, value);
        shown.text.append(buffer, static_cast<size_t>(length));
        shown.width += static_cast<size_t>(length);
    };
    while (i < text.size()) {
        ucs4_t uc = 0;
        const int length = u8_mbtoucr(&uc, bytes + i, text.size() - i);
        if (length < 0) {
            escape("\\x%02x", bytes[i]);
            ++i;
            continue;
        }
        const int width = uc_width(uc, "UTF-8");
        if (uc == '\n')
            escape("\\%c", 'n');
        else if (uc == '\r')
            escape("\\%c", 'r');
        else if (uc == '\t')
            escape("\\%c", 't');
        else if (uc < 0x80 && (uc < 0x20 || uc == 0x7f))
            escape("\\x%02x", uc);
        else if (width < 0 || uc_is_general_category(uc, hidden))
            escape("\\u{%04x}", uc);
        else {
            shown.text.append(text, i, static_cast<size_t>(length));
            shown.width += static_cast<size_t>(width);
        }
        i += static_cast<size_t>(length);
    }
    return shown;
}

} // namespace

std::string escapedText(const std::string &text)
{
    return showText(text).text;
}

namespace {

const char *stageCommand(const std::string &stage)
{
    if (stage == "check")
        return kStageCheck;
    if (stage == "coefficients")
        return kStageCoefficients;
    if (stage == "structure")
        return kStageStructure;
    return kStageOptimisation;
}

void printSection(std::ostream &out, const char *caption)
{
    out << "=== " << caption << " ===\n\n";
}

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

} // namespace

void printGrid(std::ostream &out, const std::string &caption, const grid::TextGrid &g)
{
    out << caption << '\n';
    const auto cols = static_cast<size_t>(std::max(g.colCount(), 0));
    const auto rows = static_cast<size_t>(std::max(g.rowCount(), 0));
    std::vector<Shown> cells;
    cells.reserve(cols * rows);
    std::vector<size_t> widths(cols, 0);
    for (int r = 0; r < g.rowCount(); ++r)
        for (int c = 0; c < g.colCount(); ++c) {
            cells.push_back(showText(g.cell(c, r)));
            widths[static_cast<size_t>(c)] =
                std::max(widths[static_cast<size_t>(c)], cells.back().width);
        }
    for (size_t r = 0; r < rows; ++r) {
        std::string line;
        for (size_t c = 0; c < cols; ++c) {
            const Shown &cell = cells[r * cols + c];
            if (c > 0)
                line += "  ";
            line += cell.text;
            if (c + 1 < cols)
                line.append(widths[c] - cell.width, ' ');
        }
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
        out << kWarningPrefix << showText(text).text << '\n';
    if (!run.errorStage.empty())
        out << kErrorPrefix << " (" << stageCommand(run.errorStage)
            << "): " << showText(run.errorMessage).text << '\n';
    if (!run.warnings.texts.empty() || !run.errorStage.empty())
        out << '\n';

    const compute::Design &d = run.design;
    const bool reserve = options.links == compute::LinkSource::WithReservation;
    const auto printPart = [&](compute::GridPart part) {
        for (const compute::GridEntry &g : compute::kGridTable) {
            if (g.part != part || !g.caption)
                continue;
            std::string caption = g.caption;
            // The link counts follow the radio button selected.
            if (g.structure == &compute::StructureResults::Zveno_tabl)
                caption +=
                    std::string(" (") + (reserve ? kWithReservation : kWithoutReservation) + ")";
            printGrid(out, caption, compute::gridOf(run, g));
        }
    };
    printSection(out, kMainSection);
    printPart(compute::GridPart::Design);

    printSection(out, kCoefficientSection);
    printPart(compute::GridPart::Coefficients);
    out << kNrcCaption << showText(run.coefficients.Nrc).text << "\n\n";

    printSection(out, kStructureSection);
    printPart(compute::GridPart::Structure);

    printSection(out, kOptimisationSection);
    out << kMinCaption << showText(d.fields.Min).text << '\n'
        << kMaxCaption << showText(d.fields.Max).text << '\n'
        << (options.criterion == compute::Criterion::Delay ? kDelayCriterion : kLoadCriterion)
        << "\n\n";
    printPart(compute::GridPart::Optimisation);

    printSection(out, compute::kItuCaption);
    out << compute::kItuRhoCaption << compute::rhoText(options.rho) << '\n';
    if (!run.itu) {
        out << compute::kItuNotRun << "\n\n";
        return;
    }
    out << compute::ituTotals(*run.itu) << "\n\n";
    printGrid(out, compute::kItuTableCaption, compute::ituTable(*run.itu));
}

void printJsonReport(std::ostream &out, const Run &run)
{
    std::string text;
    io::JsonWriter w(text);
    w.beginObject();
    w.key("warnings");
    w.beginArray();
    for (const std::string &warning : run.warnings.texts)
        w.value(warning);
    w.endArray();
    w.key("error");
    if (run.errorStage.empty()) {
        w.null();
    } else {
        w.beginObject();
        w.key("stage");
        w.value(run.errorStage);
        w.key("message");
        w.value(run.errorMessage);
        w.endObject();
    }

    // The grids the text report shows, under the same names as in a design file.
    const auto writePart = [&](const char *key, compute::GridPart part) {
        w.key(key);
        w.beginObject();
        for (const compute::GridEntry &g : compute::kGridTable)
            if (g.part == part && g.caption)
                writeGrid(w, g.name, compute::gridOf(run, g));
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

    w.key("itu");
    if (run.itu)
        writeItu(w, *run.itu);
    else
        w.null();
    w.endObject();
    out << text;
}

} // namespace cli
