#include "compute/design.h"
#include "io/designfile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

const char *const kGridNames[] = {"Lenght_ISUP",    "ISHOD_tabl",  "DLIT_tabl", "TipeStation_tabl",
                                  "Sviaznost_tabl", "Emcost_tabl", "Rez_tabl",  "Km_tabl"};

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// The built-in design's file with the cells of the named grids replaced by rows, written to a
// file of the temporary folder; returns its path.
QString writeDesign(const QString &name, const QJsonArray &rows,
                    std::initializer_list<const char *> grids)
{
    QJsonObject root = QJsonDocument::fromJson(io::designToJson(compute::Design())).object();
    QJsonObject all = root["grids"].toObject();
    for (const char *gridName : grids) {
        QJsonObject g = all[gridName].toObject();
        g["cells"] = rows;
        all[gridName] = g;
    }
    root["grids"] = all;
    const QString path = folder().filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(QJsonDocument(root).toJson(QJsonDocument::Compact)) < 0)
        std::abort();
    return path;
}

QJsonArray row(int cells, const QString &text)
{
    QJsonArray r;
    for (int c = 0; c < cells; ++c)
        r.append(text);
    return r;
}

void loadEach(benchmark::State &state, const QString &path, bool accepted)
{
    state.counters["file_bytes"] = static_cast<double>(QFile(path).size());
    compute::Design design;
    for (auto _ : state) {
        const QString message = io::loadDesign(path, design);
        if (message.isEmpty() != accepted) {
            state.SkipWithError(message.toStdString().c_str());
            break;
        }
    }
}

// 999 empty rows, then a row of 1000 cells, in each of the eight grids (about 56 KB): the
// shape that once grew the store one column at a time over every row.
void BM_LoadWideLastRowInEightGrids(benchmark::State &state)
{
    QJsonArray rows;
    for (int r = 0; r < 999; ++r)
        rows.append(QJsonArray());
    rows.append(row(1000, QStringLiteral("1")));
    const QString path = writeDesign("wide-last-row.json", rows,
                                     {kGridNames[0], kGridNames[1], kGridNames[2], kGridNames[3],
                                      kGridNames[4], kGridNames[5], kGridNames[6], kGridNames[7]});
    loadEach(state, path, true);
}
BENCHMARK(BM_LoadWideLastRowInEightGrids)->Unit(benchmark::kMillisecond);

// A grid of 1000 x 1000 cells, the most a file may hold in one grid (about 4 MB).
void BM_LoadThousandByThousandGrid(benchmark::State &state)
{
    QJsonArray rows;
    const QJsonArray full = row(1000, QStringLiteral("x"));
    for (int r = 0; r < 1000; ++r)
        rows.append(full);
    const QString path = writeDesign("thousand.json", rows, {"TipeStation_tabl"});
    loadEach(state, path, true);
}
BENCHMARK(BM_LoadThousandByThousandGrid)->Unit(benchmark::kMillisecond);

// Endless input: refused as a device before it is read.
void BM_LoadDevZero(benchmark::State &state)
{
    loadEach(state, QStringLiteral("/dev/zero"), false);
}
BENCHMARK(BM_LoadDevZero)->Unit(benchmark::kMicrosecond);

// A 3 GB sparse file: refused by its size before it is read.
void BM_LoadSparseThreeGigabytes(benchmark::State &state)
{
    const QString path = folder().filePath("sparse-3g.json");
    QFile(path).open(QIODevice::WriteOnly);
    if (::truncate(QFile::encodeName(path).constData(), 3LL << 30) != 0)
        std::abort();
    loadEach(state, path, false);
}
BENCHMARK(BM_LoadSparseThreeGigabytes)->Unit(benchmark::kMicrosecond);

} // namespace
