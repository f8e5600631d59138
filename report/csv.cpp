/*
 * Turns result grids into semicolon-separated files and passes them on to be saved. The functions
 * for the three stages walk compute::kGridTable and pair a file name with a pointer to the grid
 * inside the results; csvTables joins the lists of the stages that ran and adds the ITU check.
 * writeCsvFiles builds the bytes of all tables in memory and gives them to io::writeOutputFiles as
 * one batch, so that a failure before the renames leaves the former files as they were.
 */
#include "report/csv.h"

#include "compute/schema.h"
#include "compute/texts.h"
#include "io/outputfile.h"
#include "report/savefile.h"

#include <QDir>
#include <QFile>

namespace report {

namespace {

// Quotes a cell only when it holds a separator, a quote or a line break, and doubles the quotes
// inside: a"b becomes "a""b", while plain text is copied as it is.
void appendCell(QByteArray &out, const std::string &text)
{
    // A comma too: a spreadsheet's import may split at commas as well as at semicolons.
    if (text.find_first_of(";,\"\r\n") == std::string::npos) {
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

// The name of a result table's file: the page or the label that names it (a label ends in a
// colon on screen, a file name does without). The pages of the optimisation window share their
// names with pages of the main window; the window's name keeps the files apart from any export
// of the input.
QString tableName(const compute::GridEntry &g)
{
    // Trimming comes first, so that a colon followed by spaces is still the last character when it
    // is tested.
    QString name = QString::fromUtf8(g.csvName).trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    if (g.part == compute::GridPart::Optimisation)
        name.prepend(QString::fromUtf8(compute::kOptimisationFilePrefix));
    return name;
}

} // namespace

QByteArray csvBytes(const grid::TextGrid &g)
{
    // The UTF-8 byte order mark tells a spreadsheet the encoding, without which Cyrillic text may
    // be read in a local code page. A grid without rows gives just these three bytes.
    QByteArray out("\xEF\xBB\xBF");
    for (int r = 0; r < g.rowCount(); ++r) {
        for (int c = 0; c < g.colCount(); ++c) {
            if (c > 0)
                out.append(';');
            // cell takes the column first, then the row.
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

// The list points into results, which must outlive it. The part is tested before the member
// pointer is used, since an entry belongs to one stage's results; entries without a csvName are
// not exported.
std::vector<NamedGrid> coefficientTables(const compute::CoefficientResults &results)
{
    std::vector<NamedGrid> tables;
    for (const compute::GridEntry &g : compute::kGridTable)
        if (g.part == compute::GridPart::Coefficients && g.csvName)
            tables.push_back({tableName(g), &(results.*g.coefficients)});
    return tables;
}

std::vector<NamedGrid> structureTables(const compute::StructureResults &results)
{
    std::vector<NamedGrid> tables;
    for (const compute::GridEntry &g : compute::kGridTable)
        if (g.part == compute::GridPart::Structure && g.csvName)
            tables.push_back({tableName(g), &(results.*g.structure)});
    return tables;
}

std::vector<NamedGrid> optimisationTables(const compute::OptimisationResults &results)
{
    std::vector<NamedGrid> tables;
    for (const compute::GridEntry &g : compute::kGridTable)
        if (g.part == compute::GridPart::Optimisation && g.csvName)
            tables.push_back({tableName(g), &(results.*g.optimisation)});
    return tables;
}

// The list only borrows its grids, so session and ituTable must stay alive while it is used. The
// ITU table is built on demand, hence the caller provides its storage; without a check ituTable is
// left untouched.
std::vector<NamedGrid> csvTables(const compute::Session &session, const compute::RunState &run,
                                 const std::optional<compute::ItuCheck> &itu,
                                 grid::TextGrid &ituTable)
{
    std::vector<NamedGrid> tables;
    auto add = [&](const compute::StageState &state, std::vector<NamedGrid> more) {
        if (state.ran())
            tables.insert(tables.end(), more.begin(), more.end());
    };
    add(run.coefficients, coefficientTables(session.coefficients));
    add(run.structure, structureTables(session.structure));
    add(run.optimisation, optimisationTables(session.optimisation));
    if (itu) {
        ituTable = compute::ituTable(*itu);
        compute::appendItuTotals(ituTable, *itu);
        tables.push_back({QString::fromUtf8(compute::kItuCaption), &ituTable});
    }
    return tables;
}

// Replaces control characters and those that file systems reserve, so that a slash in a title
// cannot start a subfolder: "A/B" becomes "A_B.csv".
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
    // Nothing to write counts as success, even if the folder is missing; front() below also relies
    // on a non-empty list.
    if (files.empty())
        return {};
    // The folder named, before any file in it.
    if (const QString problem = io::checkOutputFolder(nativeFolder); !problem.isEmpty())
        return writeFailed(files.front().nativePath, problem);
    const std::optional<io::WriteFailure> failure = io::writeOutputFiles(files);
    return failure ? writeFailed(failure->nativePath, failure->cause) : QString();
}

} // namespace report
