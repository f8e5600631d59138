#include "report/csv.h"

#include "io/outputfile.h"
#include "report/savefile.h"
#include "report/texts.h"

#include <QDir>
#include <QFile>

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
    return saveFile(QFile::encodeName(path), csvBytes(g));
}

std::vector<NamedGrid> coefficientTables(const compute::CoefficientResults &results)
{
    // Two pages hold two tables each; those are named after the label above each table.
    return {{page(kLengthPage), &results.ResultLenght_tabl},
            {label(kV1Caption), &results.ResultV1_tabl},
            {label(kV2Caption), &results.ResultV2_tabl},
            {label(kKoef1Caption), &results.ResultKoef1_tabl},
            {label(kKoef2Caption), &results.ResultKoef2_tabl}};
}

std::vector<NamedGrid> structureTables(const compute::StructureResults &results)
{
    return {{page(kLoadPage), &results.Nagruz_tabl},
            {page(kReservedLoadPage), &results.Rezerv_tabl},
            {page(kLinksPage), &results.Zveno_tabl},
            {page(kRoutesPage), &results.Marshrut_tabl}};
}

std::vector<NamedGrid> optimisationTables(const compute::OptimisationResults &results)
{
    // The pages of the optimisation window share their names with pages of the main window;
    // the window's name keeps the files apart from any export of the input.
    const QString prefix = QStringLiteral("Оптимизация - ");
    return {{prefix + page(kOpConnectivityPage), &results.OpSviaz_tabl},
            {prefix + page(kOpReservationPage), &results.OpRez_tabl},
            {prefix + page(kOpLoadPage), &results.OpNagruz_tabl},
            {prefix + page(kOpLinksPage), &results.OpZveno_tabl}};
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
    return writeCsvFiles(tables, QFile::encodeName(folder));
}

QString writeCsvFiles(const std::vector<NamedGrid> &tables, const QByteArray &nativeFolder)
{
    std::vector<io::OutputFile> files;
    for (const NamedGrid &table : tables)
        files.push_back({nativeFolder + '/' + QFile::encodeName(csvFileName(table.name)),
                         csvBytes(*table.grid)});
    if (files.empty())
        return {};
    // The folder named, before any file in it.
    if (const QString problem = io::checkOutputFolder(nativeFolder); !problem.isEmpty())
        return writeFailed(files.front().nativePath, problem);
    const std::optional<io::WriteFailure> failure = io::writeOutputFiles(files);
    return failure ? writeFailed(failure->nativePath, failure->cause) : QString();
}

} // namespace report
