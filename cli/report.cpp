#include "cli/report.h"

#include "cli/texts.h"
#include "compute/itucheck.h"
#include "compute/texts.h"
#include "io/jsonwriter.h"

#include <algorithm>
#include <vector>

namespace cli {

namespace {

// Width in characters of a UTF-8 text.
size_t displayWidth(const std::string &text)
{
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char ch) {
        return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    }));
}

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
    std::vector<size_t> widths(static_cast<size_t>(std::max(g.colCount(), 0)), 0);
    for (int c = 0; c < g.colCount(); ++c)
        for (int r = 0; r < g.rowCount(); ++r)
            widths[static_cast<size_t>(c)] =
                std::max(widths[static_cast<size_t>(c)], displayWidth(g.cell(c, r)));
    for (int r = 0; r < g.rowCount(); ++r) {
        std::string line;
        for (int c = 0; c < g.colCount(); ++c) {
            const std::string &text = g.cell(c, r);
            if (c > 0)
                line += "  ";
            line += text;
            if (c + 1 < g.colCount())
                line.append(widths[static_cast<size_t>(c)] - displayWidth(text), ' ');
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out << line << '\n';
    }
    out << '\n';
}

void printTextReport(std::ostream &out, const Options &options, const Run &run)
{
    for (const std::string &text : run.warnings.texts)
        out << kWarningPrefix << text << '\n';
    if (!run.errorStage.empty())
        out << kErrorPrefix << " (" << stageCommand(run.errorStage) << "): " << run.errorMessage
            << '\n';
    if (!run.warnings.texts.empty() || !run.errorStage.empty())
        out << '\n';

    const compute::Design &d = run.design;
    printSection(out, kMainSection);
    printGrid(out, kStationsCaption, d.TipeStation_tabl);
    printGrid(out, kConnectivityCaption, d.Sviaznost_tabl);
    printGrid(out, kCapacityCaption, d.Emcost_tabl);
    printGrid(out, kReservationCaption, d.Rez_tabl);

    const compute::CoefficientResults &k = run.coefficients;
    printSection(out, kCoefficientSection);
    printGrid(out, kLengthCaption, k.ResultLenght_tabl);
    printGrid(out, kV1Caption, k.ResultV1_tabl);
    printGrid(out, kV2Caption, k.ResultV2_tabl);
    printGrid(out, kKoef1Caption, k.ResultKoef1_tabl);
    printGrid(out, kKoef2Caption, k.ResultKoef2_tabl);
    out << kNrcCaption << k.Nrc << "\n\n";

    const compute::StructureResults &s = run.structure;
    const bool reserve = options.links == compute::LinkSource::WithReservation;
    printSection(out, kStructureSection);
    printGrid(out, kLoadCaption, s.Nagruz_tabl);
    printGrid(out, kReservedLoadCaption, s.Rezerv_tabl);
    printGrid(out,
              std::string(kLinksCaption) + " (" +
                  (reserve ? kWithReservation : kWithoutReservation) + ")",
              s.Zveno_tabl);
    printGrid(out, kRoutesCaption, s.Marshrut_tabl);

    const compute::OptimisationResults &o = run.optimisation;
    printSection(out, kOptimisationSection);
    out << kMinCaption << d.fields.Min << '\n'
        << kMaxCaption << d.fields.Max << '\n'
        << (options.criterion == compute::Criterion::Delay ? kDelayCriterion : kLoadCriterion)
        << "\n\n";
    printGrid(out, kOpConnectivityCaption, o.OpSviaz_tabl);
    printGrid(out, kOpReservationCaption, o.OpRez_tabl);
    printGrid(out, kOpLoadCaption, o.OpNagruz_tabl);
    printGrid(out, kOpLinksCaption, o.OpZveno_tabl);

    printSection(out, compute::kItuCaption);
    out << kItuRhoCaption << compute::rhoText(options.rho) << '\n';
    if (!run.itu) {
        out << kItuNotRun << "\n\n";
        return;
    }
    out << compute::ituTotals(*run.itu) << "\n\n";
    printGrid(out, kItuTableCaption, compute::ituTable(*run.itu));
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

    const compute::Design &d = run.design;
    w.key("main");
    w.beginObject();
    writeGrid(w, "TipeStation_tabl", d.TipeStation_tabl);
    writeGrid(w, "Sviaznost_tabl", d.Sviaznost_tabl);
    writeGrid(w, "Emcost_tabl", d.Emcost_tabl);
    writeGrid(w, "Rez_tabl", d.Rez_tabl);
    w.endObject();

    const compute::CoefficientResults &k = run.coefficients;
    w.key("coefficients");
    w.beginObject();
    writeGrid(w, "ResultLenght_tabl", k.ResultLenght_tabl);
    writeGrid(w, "ResultV1_tabl", k.ResultV1_tabl);
    writeGrid(w, "ResultV2_tabl", k.ResultV2_tabl);
    writeGrid(w, "ResultKoef1_tabl", k.ResultKoef1_tabl);
    writeGrid(w, "ResultKoef2_tabl", k.ResultKoef2_tabl);
    w.key("Nrc");
    w.value(k.Nrc);
    w.endObject();

    const compute::StructureResults &s = run.structure;
    w.key("structure");
    w.beginObject();
    writeGrid(w, "Nagruz_tabl", s.Nagruz_tabl);
    writeGrid(w, "Rezerv_tabl", s.Rezerv_tabl);
    writeGrid(w, "Zveno_tabl", s.Zveno_tabl);
    writeGrid(w, "Marshrut_tabl", s.Marshrut_tabl);
    w.endObject();

    const compute::OptimisationResults &o = run.optimisation;
    w.key("optimisation");
    w.beginObject();
    writeGrid(w, "OpSviaz_tabl", o.OpSviaz_tabl);
    writeGrid(w, "OpRez_tabl", o.OpRez_tabl);
    writeGrid(w, "OpNagruz_tabl", o.OpNagruz_tabl);
    writeGrid(w, "OpZveno_tabl", o.OpZveno_tabl);
    w.endObject();

    w.key("itu");
    if (run.itu)
        writeItu(w, *run.itu);
    else
        w.null();
    w.endObject();
    out << text;
}

} // namespace cli
