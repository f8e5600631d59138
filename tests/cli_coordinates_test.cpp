/*
 * Runs the batch runner with --distances-from-coordinates and checks the matrix of distances in
 * its JSON output. The example file supplies the coordinates of nine stations, and one expected
 * matrix serves both the load and the delay criterion. Other cases fill a design in memory, save
 * it to a temporary folder and pass its path to runCli, so the values go through the file format
 * as well. Saving and loading report success by an empty string.
 */
#include "cli/batch.h"
#include "compute/coordinates.h"
#include "compute/design.h"
#include "compute/distances.h"
#include "io/designfile.h"
#include "tests/support/clirun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kExample =
    std::string(SS7_SOURCE_DIR) + "/docs/examples/belarus-nine-stations.json";

std::vector<std::string> texts(const QJsonValue &list)
{
    std::vector<std::string> out;
    for (const QJsonValue &v : list.toArray())
        out.push_back(v.toString().toStdString());
    return out;
}

// The six cities' distances, worked out on the sphere of 6371.0 km from the coordinates of the
// example (Minsk 53.9000 27.5667, Grodno 53.6833 23.8333, Vitebsk 55.1833 30.1667, Mogilev
// 53.9167 30.3500, Gomel 52.4333 30.9833, Brest 52.1333 23.6667) and rounded halves up:
// Minsk–Grodno 246.38, –Vitebsk 220.18, –Mogilev 182.31, –Gomel 280.07, –Brest 326.50
// (326.498); Grodno–Vitebsk 442.08, –Mogilev 428.60, –Gomel 497.38, –Brest 172.71;
// Vitebsk–Mogilev 141.33, –Gomel 310.45, –Brest 545.95; Mogilev–Gomel 170.26, –Brest 488.74;
// Gomel–Brest 498.61. The four Minsk stations are 0 km apart and keep their "0".
const std::vector<std::string> kExampleDistances = {
    "-|МнТС-1|АМТС-2|Velcom|BelSEL|АМТС-3|АМТС-4|АМТС-5|АМТС-6|АМТС-7",
    "МнТС-1|-|0|0|0|246|220|182|280|326",
    "АМТС-2|0|-|0|0|246|220|182|280|326",
    "Velcom|0|0|-|0|246|220|182|280|326",
    "BelSEL|0|0|0|-|246|220|182|280|326",
    "АМТС-3|246|246|246|246|-|442|429|497|173",
    "АМТС-4|220|220|220|220|442|-|141|310|546",
    "АМТС-5|182|182|182|182|429|141|-|170|489",
    "АМТС-6|280|280|280|280|497|310|170|-|499",
    "АМТС-7|326|326|326|326|173|546|489|499|-",
};

TEST(BatchCoordinates, TheExampleGetsItsDistancesAndTheJsonShowsThem)
{
    const Outcome o =
        runCli({"--design", kExample, "--distances-from-coordinates", "--format", "json"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(o.err.empty());
    EXPECT_TRUE(texts(o.json["warnings"]).empty());
    // Rows come as text with | between the cells and the row of headings first, so row and station
    // numbers agree.
    EXPECT_EQ(reportRows(o.json, "main", "Km_tabl"), kExampleDistances);
}

TEST(BatchCoordinates, TheDelayCriterionRunsOnTheComputedDistances)
{
    const Outcome o = runCli({"--design", kExample, "--distances-from-coordinates", "--criterion",
                              "delay", "--format", "json"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(reportRows(o.json, "main", "Km_tabl"), kExampleDistances);
    // The lightest relation, Gomel–Brest (8–9, load 28), goes over the shortest leg to a station
    // both reach directly: Gomel–Mogilev, 170 km (Brest–Grodno is 173), so through АМТС-5.
    const std::vector<std::string> sviaz = reportRows(o.json, "optimisation", "OpSviaz_tabl");
    // The heading and nine stations; row 8 is then АМТС-6, whose last cell is its relation with
    // station 9.
    ASSERT_EQ(sviaz.size(), 10u);
    EXPECT_EQ(sviaz[8], "АМТС-6|прямой(изм.)|прямой(изм.)|АМТС-2|АМТС-2|МнТС-1|АМТС-2|"
                        "прямой(изм.)|-|АМТС-5");

    // The same distances typed into the file give the same optimisation.
    compute::Design typed;
    ASSERT_EQ(io::loadDesign(QString::fromStdString(kExample), typed), QString());
    // Takes the expected rows apart again and types them in. Row 0 is the heading, so r is also
    // the station's number: in row 5, c = 1 gives 246 for column 1, row 5.
    for (int r = 1; r <= 9; ++r) {
        const std::string line = kExampleDistances[static_cast<size_t>(r)];
        size_t from = 0;
        for (int c = 0; c <= 9; ++c) {
            const size_t bar = line.find('|', from);
            // For the last cell find gives npos, and substr then stops at the end of the line.
            const std::string text = line.substr(from, bar - from);
            // Column 0 holds the station's name and the diagonal a dash, neither of which is a
            // distance.
            if (c >= 1 && c != r)
                typed.Km_tabl.setCell(c, r, text);
            from = bar + 1;
        }
    }
    compute::prepareDistanceMatrix(typed);
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("typed.json")).toStdString();
    ASSERT_EQ(io::saveDesign(typed, QString::fromStdString(path)), QString());
    // Run without the coordinates option, so the distances can come only from the cells typed in.
    const Outcome byHand = runCli({"--design", path, "--criterion", "delay", "--format", "json"});
    ASSERT_EQ(byHand.status, 0) << byHand.err;
    // The typed cells are whole kilometres, so the entire optimisation section must come out the
    // same from rounded distances.
    EXPECT_EQ(byHand.json["optimisation"], o.json["optimisation"]);
    EXPECT_EQ(reportRows(byHand.json, "main", "Km_tabl"), kExampleDistances);
}

TEST(BatchCoordinates, DistancesInTheJsonOnlyWithTheOptionOrTheDelayCriterion)
{
    // Coordinates in the file alone do not bring the matrix into the output, as the last case
    // shows; the delay criterion brings it even for the built-in design.
    struct Case
    {
        const char *name;
        std::vector<std::string> args;
        bool distances;
    } cases[] = {
        {"load criterion", {"--format", "json"}, false},
        {"delay criterion", {"--criterion", "delay", "--format", "json"}, true},
        {"the option",
         {"--design", kExample, "--distances-from-coordinates", "--format", "json"},
         true},
        {"example without the option", {"--design", kExample, "--format", "json"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = runCli(c.args);
        ASSERT_EQ(o.status, 0) << o.err;
        const QJsonObject main = o.json["main"].toObject();
        EXPECT_EQ(main.contains(QStringLiteral("Km_tabl")), c.distances);
        // The count shows that Km_tabl is the only key that comes and goes: 4 without it, 5 with
        // it.
        EXPECT_EQ(main.keys().size(), c.distances ? 5 : 4);
    }
}

TEST(BatchCoordinates, ADesignWithoutCoordinatesIsAnErrorOfTheDesign)
{
    const Outcome builtIn = runCli({"--distances-from-coordinates"});
    EXPECT_EQ(builtIn.status, 2);
    EXPECT_TRUE(builtIn.out.empty());
    // No file was named, so the message has none in front; the saved design below has its path
    // there.
    EXPECT_EQ(builtIn.err, "ss7plan-cli: в проекте нет координат станций, расстояния по "
                           "координатам не вычислить\n");

    // Coordinates only beyond the station count are none either.
    compute::Design d;
    // Row 12 lies past the nine stations of the built-in design.
    d.Koord_tabl.setCell(compute::kLatitudeColumn, 12, "53");
    d.Koord_tabl.setCell(compute::kLongitudeColumn, 12, "27");
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("far.json")).toStdString();
    ASSERT_EQ(io::saveDesign(d, QString::fromStdString(path)), QString());
    const Outcome far = runCli({"--design", path, "--distances-from-coordinates"});
    EXPECT_EQ(far.status, 2);
    EXPECT_TRUE(far.out.empty());
    EXPECT_EQ(far.err, "ss7plan-cli: " + path +
                           ": в проекте нет координат станций, расстояния по координатам не "
                           "вычислить\n");
}

TEST(BatchCoordinates, StationsWithoutCoordinatesAreWarnedOfAndKeepTheirDistances)
{
    // Only stations 1 and 9 get coordinates, so 1-9 is the one relation that can be computed; the
    // other cells keep what they held.
    compute::Design d;
    d.Koord_tabl.setCell(compute::kLatitudeColumn, 1, "53.9000");
    d.Koord_tabl.setCell(compute::kLongitudeColumn, 1, "27.5667");
    d.Koord_tabl.setCell(compute::kLatitudeColumn, 9, "52.1333");
    d.Koord_tabl.setCell(compute::kLongitudeColumn, 9, "23.6667");
    d.Ktrass = "1.25";
    // A distance typed by hand that must survive, station 2 having no coordinates.
    d.Km_tabl.setCell(2, 1, "15");
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("two.json")).toStdString();
    ASSERT_EQ(io::saveDesign(d, QString::fromStdString(path)), QString());
    const Outcome o =
        runCli({"--design", path, "--distances-from-coordinates", "--format", "json"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(texts(o.json["warnings"]),
              (std::vector<std::string>{
                  "Нет координат у станций «АМТС-2», «Velcom», «BelSEL», «АМТС-3», «АМТС-4», "
                  "«АМТС-5», «АМТС-6»: расстояния до них оставлены как были"}));
    const std::vector<std::string> km = reportRows(o.json, "main", "Km_tabl");
    // Minsk–Brest 326.498 km by a route 1.25 times as long: 408.12.
    EXPECT_EQ(km[1], "МнТС-1|-|15|0|0|0|0|0|0|408");
    // The distance is filled in both directions: column 9 of row 1 and column 1 of row 9 read 408,
    // while the zeros are the former values.
    EXPECT_EQ(km[9], "АМТС-7|408|0|0|0|0|0|0|0|-");
}

} // namespace
