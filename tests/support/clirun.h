#pragma once

#include "cli/batch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sstream>
#include <string>
#include <vector>

// What one run of the batch runner gave: its exit status and both streams.
struct Outcome
{
    int status = -1;
    std::string out;
    std::string err;
    QJsonObject json = {}; // out parsed, with --format json
};

// Runs the batch runner on args as its main() would.
inline Outcome runCli(const std::vector<std::string> &args)
{
    std::ostringstream out;
    std::ostringstream err;
    Outcome o;
    o.status = cli::runBatch(args, out, err);
    o.out = out.str();
    o.err = err.str();
    o.json = QJsonDocument::fromJson(QByteArray::fromStdString(o.out)).object();
    return o;
}

// The visible rows of a grid of the JSON report, cells joined by '|'.
inline std::vector<std::string> reportRows(const QJsonObject &report, const char *window,
                                           const char *grid)
{
    const QJsonObject g = report[window].toObject()[grid].toObject();
    std::vector<std::string> lines;
    for (const QJsonValue &row : g["cells"].toArray()) {
        std::string line;
        const QJsonArray cells = row.toArray();
        for (qsizetype c = 0; c < cells.size(); ++c)
            line += (c ? "|" : "") + cells[c].toString().toStdString();
        lines.push_back(line);
    }
    return lines;
}
