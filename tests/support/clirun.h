#pragma once

#include "cli/batch.h"
#include "compute/design.h"
#include "io/designfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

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

// A test of the batch runner with design files of its own, in a folder that goes with the test.
class DesignFilesTest : public ::testing::Test
{
protected:
    // prefix: the start of the files' names, which end in their number and ".json".
    explicit DesignFilesTest(const char *prefix = "design") : m_prefix(QString::fromUtf8(prefix)) {}

    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Saves the built-in design after change and returns the file's path.
    std::string designFile(const std::function<void(compute::Design &)> &change)
    {
        compute::Design d;
        change(d);
        const QString path = dir.filePath(QString("%1%2.json").arg(m_prefix).arg(++m_files));
        EXPECT_EQ(io::saveDesign(d, path), QString());
        return path.toStdString();
    }

    QTemporaryDir dir;

private:
    QString m_prefix;
    int m_files = 0;
};
