#include "report/csv.h"

#include "compute/schema.h"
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

// The name of a result table's file: the page or the label that names it (a label ends in a
// colon on screen, a file name does without). The pages of the optimisation window share their
// names with pages of the main window; the window's name keeps the files apart from any export
// of the input.
QString tableName(const compute::GridEntry &g)
{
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
        tables.push_back({QString::fromUtf8(compute::kItuCaption), &ituTable});
    }
    return tables;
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
