#pragma once

#include "compute/coefficients.h"
#include "compute/itucheck.h"
#include "compute/optimisation.h"
#include "compute/runstate.h"
#include "compute/session.h"
#include "compute/structure.h"
#include "grid/textgrid.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace report {

// The visible cells of g, fixed rows and columns included, as a spreadsheet in a Russian
// locale reads them: a UTF-8 byte-order mark, cells separated by ';', each row ended by CR LF,
// a cell quoted when it holds ';', ',', '"', CR or LF (a quote inside doubled), every text
// exactly as the cell holds it.
QByteArray csvBytes(const grid::TextGrid &g);

// Writes csvBytes(g) to path through saveFile; the message for the user, or the empty text.
QString writeCsv(const grid::TextGrid &g, const QString &path);

// One result table with the name of the window page that shows it (the file name of its CSV).
struct NamedGrid
{
    QString name;
    const grid::TextGrid *grid;
};

std::vector<NamedGrid> coefficientTables(const compute::CoefficientResults &results);
std::vector<NamedGrid> structureTables(const compute::StructureResults &results);
std::vector<NamedGrid> optimisationTables(const compute::OptimisationResults &results);

// Every result table of the session's computations that ran as far as run says, then the table
// of the check by E.733 when there is one (written into ituTable, which must outlive the list):
// what "Экспорт результатов в CSV…" and --csv write.
std::vector<NamedGrid> csvTables(const compute::Session &session, const compute::RunState &run,
                                 const std::optional<compute::ItuCheck> &itu,
                                 grid::TextGrid &ituTable);

// The file name of a table: its name with the characters that file systems refuse replaced,
// and ".csv".
QString csvFileName(const QString &name);

// Writes each table into folder as csvFileName(name): every file is written first and they
// replace the former ones only once all are complete, so that a failure (or a kill) leaves the
// folder as it was. The message naming the file, or the empty text. nativeFolder is the folder
// as the bytes the file system knows it by.
QString writeCsvFiles(const std::vector<NamedGrid> &tables, const QString &folder);
QString writeCsvFiles(const std::vector<NamedGrid> &tables, const QByteArray &nativeFolder);

} // namespace report
