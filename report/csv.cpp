#include "report/csv.h"

#include "compute/texts.h"
#include "report/savefile.h"

#include <QDir>

namespace report {

namespace {

void appendCell(QByteArray &out, const std::string &text)
{
    if (text.find_first_of(";\"\r\n") == std::string::npos) {
        out.append(text.data(), static_cast<qsizetype>(text.size()));
        return;
    }
    out.append('"');
    for (char ch : text) {
        if (ch == '"')
            out.append('"');
        out.append(ch);
    }
    out.append('"');
}

QString page(const char *text)
{
    return QString::fromUtf8(text);
}

// A label ends in a colon on screen; a file name does without.
QString label(const char *text)
{
    QString name = QString::fromUtf8(text).trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name;
}

} // namespace

QByteArray csvBytes(const grid::TextGrid &g)
{
    QByteArray out("\xEF\xBB\xBF");
    for (int r = 0; r < g.rowCount(); ++r) {
        for (int c = 0; c < g.colCount(); ++c) {
            if (c > 0)
                out.append(';');
            appendCell(out, g.cell(c, r));
        }
        out.append("\r\n");
    }
    return out;
}

QString writeCsv(const grid::TextGrid &g, const QString &path)
{
    const QByteArray bytes = csvBytes(g);
    return saveFile(path, [&](QIODevice &file) { return file.write(bytes) == bytes.size(); });
}

std::vector<NamedGrid> coefficientTables(const compute::CoefficientResults &results)
{
    // Two pages hold two tables each; those are named after the label above each table.
    return {{page(compute::kLengthPage), &results.ResultLenght_tabl},
            {label(compute::kV1Caption), &results.ResultV1_tabl},
            {label(compute::kV2Caption), &results.ResultV2_tabl},
            {label(compute::kKoef1Caption), &results.ResultKoef1_tabl},
            {label(compute::kKoef2Caption), &results.ResultKoef2_tabl}};
}

std::vector<NamedGrid> structureTables(const compute::StructureResults &results)
{
    return {{page(compute::kLoadPage), &results.Nagruz_tabl},
            {page(compute::kWithReservation), &results.Rezerv_tabl},
            {page(compute::kLinkCount), &results.Zveno_tabl},
            {page(compute::kRoutesPage), &results.Marshrut_tabl}};
}

std::vector<NamedGrid> optimisationTables(const compute::OptimisationResults &results)
{
    // The pages of the optimisation window share their names with pages of the main window;
    // the window's name keeps the files apart from any export of the input.
    const QString prefix = QString::fromUtf8(compute::kOptimisationFilePrefix);
    return {{prefix + page(compute::kConnectivityPage), &results.OpSviaz_tabl},
            {prefix + page(compute::kReservationPage), &results.OpRez_tabl},
            {prefix + page(compute::kOpLoadPage), &results.OpNagruz_tabl},
            {prefix + page(compute::kOpLinksPage), &results.OpZveno_tabl}};
}

QString csvFileName(const QString &name)
{
    QString file = name.trimmed();
    for (QChar &ch : file)
        if (ch < QLatin1Char(' ') || QStringLiteral("/\\:*?\"<>|").contains(ch))
            ch = QLatin1Char('_');
    return file + QStringLiteral(".csv");
}

QString writeCsvFiles(const std::vector<NamedGrid> &tables, const QString &folder)
{
    const QDir dir(folder);
    for (const NamedGrid &table : tables) {
        const QString path = dir.filePath(csvFileName(table.name));
        QString problem = checkFolder(folder, path);
        if (problem.isEmpty())
            problem = writeCsv(*table.grid, path);
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

} // namespace report
