/*
 * Runs the command-line program through runCli and checks its exit status, standard output,
 * standard error and parsed JSON report. A test takes the built-in design or has designFile write
 * a changed one, whose path goes to --design. The figures hang together across the tests: the
 * built-in design has 25 link sets, needing 27 links for their own loads and 42 with reservation,
 * so a change in the computations shows in several tests at once. Status 0 means a finished run, 1
 * a computation or check that stopped with an error, and 2 a wrong command line or design file.
 */
#include "cli/batch.h"
#include "compute/design.h"
#include "io/designfile.h"
#include "tests/support/clirun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Takes the column before the row, like setCell of the design's grids. Both must lie inside the
// grid: the column index is applied to a temporary, non-const array, whose operator requires an
// existing element.
std::string cell(const QJsonObject &report, const char *window, const char *grid, int c, int r)
{
    // The JSON stores a grid as an array of rows, so the row index comes first here although it is
    // the last parameter.
    const QJsonArray cells = report[window].toObject()[grid].toObject()["cells"].toArray();
    return cells[r].toArray()[c].toString().toStdString();
}

// Keeps the order and the repeats, so comparing the whole vector also proves how often and in
// which order the warnings came. A report without the key gives an empty vector, like an empty
// list.
std::vector<std::string> warnings(const QJsonObject &report)
{
    std::vector<std::string> texts;
    for (const QJsonValue &w : report["warnings"].toArray())
        texts.push_back(w.toString().toStdString());
    return texts;
}

// "stage: message" of the report's error object, or "null".
std::string error(const QJsonObject &report)
{
    // In a const object a missing key reads as undefined, not null, so a report without "error"
    // gives ": " and fails a comparison with "null".
    if (report["error"].isNull())
        return "null";
    const QJsonObject e = report["error"].toObject();
    return (e["stage"].toString() + ": " + e["message"].toString()).toStdString();
}

// Builds what reportRows gives for blank cells: six columns make five bars, "|||||". cols must be
// at least 1, since the length is cols - 1.
std::vector<std::string> emptyRows(int cols, int rowCount)
{
    return std::vector<std::string>(static_cast<size_t>(rowCount), std::string(cols - 1, '|'));
}

using BatchTest = DesignFilesTest;

// Fixes the reference figures of the built-in design; other tests reuse some of them, such as Nrc
// 586 and load 221, to show that a changed input still leads to the same result.
TEST_F(BatchTest, BuiltInDesignGivesTheKnownFiguresOfAllThreeComputations)
{
    const Outcome o = runCli({"--format", "json"});
    // An assertion that ends the test, because the cells below mean nothing after a failed run;
    // the program's own message is printed with it.
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(error(o.json), "null");
    EXPECT_EQ(warnings(o.json), std::vector<std::string>{});

    EXPECT_EQ(cell(o.json, "coefficients", "ResultLenght_tabl", 1, 1), "38");
    EXPECT_EQ(
        reportRows(o.json, "coefficients", "ResultKoef1_tabl"),
        (std::vector<std::string>{"Тип абонентов|Yo *10^6, Эрл", "Обычный абонент|150",
                                  "ISDN абонент|164", "Абонент GSM|258", "Абонент NMT-450|263"}));
    EXPECT_EQ(reportRows(o.json, "coefficients", "ResultKoef2_tabl"),
              (std::vector<std::string>{"Тип абонентов|Ko *10^6, Эрл", "Абонент ТфОП|230",
                                        "Абонент GSM|393", "Абонент NMT-450|401"}));
    // Nrc is a plain string of the window's object, not a grid, so cell and reportRows cannot read
    // it.
    EXPECT_EQ(o.json["coefficients"].toObject()["Nrc"].toString(), "586");

    // Loads are in thousandths of an erlang. Relation 1-2 has 221 of its own and 1381 with
    // reservation; at 200 for a link, 1381 / 200 = 6.9 is rounded up to the 7 links expected
    // below.
    EXPECT_EQ(cell(o.json, "structure", "Nagruz_tabl", 1, 2), "221");
    EXPECT_EQ(cell(o.json, "structure", "Nagruz_tabl", 1, 3), "121");
    EXPECT_EQ(cell(o.json, "structure", "Nagruz_tabl", 1, 4), "24");
    EXPECT_EQ(cell(o.json, "structure", "Rezerv_tabl", 1, 2), "1381");
    EXPECT_EQ(cell(o.json, "structure", "Zveno_tabl", 1, 2), "7");
    const std::vector<std::string> routes = reportRows(o.json, "structure", "Marshrut_tabl");
    // The header, 25 link sets in two directions with a main and a reserve route each (100 rows),
    // and 8 blank rows between the nine stations make 109. Asserted first, because the fixed
    // indexes below need the rows to exist.
    ASSERT_EQ(routes.size(), 109u);
    EXPECT_EQ(routes[0], "Исходящий пункт|Пункт назначения|Транзитный ПС|"
                         "Количество звеньев сигнализации|Приоритет маршрута|Вид маршрута");
    // A direct main route has a single space in the transit column, not an empty string.
    EXPECT_EQ(routes[1], "МнТС-1|АМТС-2| |2|1|Основной");
    // A reserve route follows its main route and leaves the origin blank, so the origin has to be
    // taken from a row above.
    EXPECT_EQ(routes[2], " |АМТС-2|АМТС-3|2|2|Резервный");
    // Station 1 has eight destinations with two rows each, rows 1 to 16; row 17 separates it from
    // station 2.
    EXPECT_EQ(routes[17], " | | | | | ");
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(routes[18].rfind("АМТС-2|МнТС-1| |", 0), 0u) << routes[18];

    // The six moves of the load criterion, each through the transit named in its cell.
    const struct
    {
        // These are grid indexes, not the digits in the station names: station 8 is shown as
        // АМТС-6 and station 9 as АМТС-7.
        int p, q;
        const char *transit;
    } moves[] = {{8, 9, "АМТС-4"}, {6, 7, "АМТС-7"}, {7, 8, "АМТС-3"},
                 {5, 6, "АМТС-6"}, {5, 9, "АМТС-5"}, {1, 8, "АМТС-4"}};
    for (const auto &m : moves) {
        // Names the relation in a failure message, since the expectations inside the loop share
        // their source lines.
        SCOPED_TRACE(std::to_string(m.p) + "-" + std::to_string(m.q));
        // The transit has to stand on both sides of the diagonal, because the optimisation keeps
        // the connectivity matrix symmetric.
        EXPECT_EQ(cell(o.json, "optimisation", "OpSviaz_tabl", m.p, m.q), m.transit);
        EXPECT_EQ(cell(o.json, "optimisation", "OpSviaz_tabl", m.q, m.p), m.transit);
        // A moved relation has no direct links left: its reservation is not required, and its load
        // and link count become dashes.
        EXPECT_EQ(cell(o.json, "optimisation", "OpRez_tabl", m.p, m.q), "не требуется");
        EXPECT_EQ(cell(o.json, "optimisation", "OpNagruz_tabl", m.p, m.q), "-");
        EXPECT_EQ(cell(o.json, "optimisation", "OpZveno_tabl", m.p, m.q), "-");
    }
    // Station 6 is the transit АМТС-4 that took over 1-8, so the leg 1-6 carries moved load as
    // well: 245, which needs 2 links at 200 each.
    EXPECT_EQ(cell(o.json, "optimisation", "OpNagruz_tabl", 1, 6), "245");
    EXPECT_EQ(cell(o.json, "optimisation", "OpZveno_tabl", 1, 6), "2");
    // The suffix marks a direct relation whose load changed by a move. Relation 2-4 below took
    // part in none and keeps the plain word.
    EXPECT_EQ(cell(o.json, "optimisation", "OpSviaz_tabl", 1, 6), "прямой(изм.)");
    EXPECT_EQ(cell(o.json, "optimisation", "OpSviaz_tabl", 2, 4), "прямой");
    EXPECT_EQ(cell(o.json, "optimisation", "OpNagruz_tabl", 2, 4), "84");
}

// Pins the outer shape of the JSON report: its sections, their order and the size of each grid. A
// script reading the report depends on these even when the figures change.
TEST_F(BatchTest, JsonHoldsExactlyTheVisibleCellsOfEveryGrid)
{
    const Outcome o = runCli({"--format=json"});
    ASSERT_EQ(o.status, 0) << o.err;
    // QJsonObject returns its keys sorted, so this list proves which sections exist but not how
    // they are ordered in the output.
    const QStringList keys = o.json.keys();
    EXPECT_EQ(keys, (QStringList{"coefficients", "error", "itu", "linksets", "main", "optimisation",
                                 "structure", "warnings"}));
    // The object's keys come in the order of the report, whatever a parser does with them.
    const char *const order[] = {"\"warnings\"",     "\"error\"",     "\"main\"",
                                 "\"coefficients\"", "\"structure\"", "\"optimisation\"",
                                 "\"itu\"",          "\"linksets\""};
    // Positions are taken from the raw text, since the parsed object has lost the order; each key
    // must be found no earlier than the one before it.
    size_t last = 0;
    for (const char *key : order) {
        const size_t at = o.out.find(key);
        EXPECT_GE(at, last) << key;
        last = at;
    }
    const struct
    {
        // Sizes include the header row and column: nine stations give 10 by 10. The route table
        // starts with 400 rows, as the failing-stage test shows, and has 109 after a full run.
        const char *window;
        const char *grid;
        int cols;
        int rows;
    } sizes[] = {
        {"main", "TipeStation_tabl", 3, 10},
        {"main", "Sviaznost_tabl", 10, 10},
        {"main", "Emcost_tabl", 3, 26},
        {"main", "Rez_tabl", 10, 10},
        {"coefficients", "ResultLenght_tabl", 3, 13},
        {"coefficients", "ResultV1_tabl", 5, 4},
        {"coefficients", "ResultV2_tabl", 3, 5},
        {"coefficients", "ResultKoef1_tabl", 2, 5},
        {"coefficients", "ResultKoef2_tabl", 2, 4},
        {"structure", "Nagruz_tabl", 10, 10},
        {"structure", "Rezerv_tabl", 10, 10},
        {"structure", "Zveno_tabl", 10, 10},
        {"structure", "Marshrut_tabl", 6, 109},
        {"optimisation", "OpSviaz_tabl", 10, 10},
        {"optimisation", "OpRez_tabl", 10, 10},
        {"optimisation", "OpNagruz_tabl", 10, 10},
        {"optimisation", "OpZveno_tabl", 10, 10},
    };
    for (const auto &s : sizes) {
        SCOPED_TRACE(s.grid);
        const QJsonObject g = o.json[s.window].toObject()[s.grid].toObject();
        // The stated counts and the real array sizes are checked separately, so a grid cannot
        // announce one size and deliver another.
        EXPECT_EQ(g["colCount"].toInt(), s.cols);
        EXPECT_EQ(g["rowCount"].toInt(), s.rows);
        const QJsonArray cells = g["cells"].toArray();
        // Stops the test on a wrong row count; the loop after it checks that no row is shorter or
        // longer than the rest.
        ASSERT_EQ(cells.size(), s.rows);
        for (const QJsonValue &row : cells)
            EXPECT_EQ(row.toArray().size(), s.cols);
    }
    // The hidden stations 10..20 stay out.
    EXPECT_EQ(reportRows(o.json, "main", "TipeStation_tabl").back(), "АМТС-7|АМТС Брест|АМТС");
}

// Choosing the own loads changes two things at once: which link counts are shown and which loads
// the optimisation starts from. The matrix with reservation is still computed and reported.
TEST_F(BatchTest, OwnLinksShowTheCountsWithoutReservationAndOptimiseTheOwnLoads)
{
    const Outcome o = runCli({"--links", "own", "--format", "json"});
    ASSERT_EQ(o.status, 0) << o.err;
    // The own load 221 needs 221 / 200, rounded up to 2 links, against 7 with reservation.
    EXPECT_EQ(cell(o.json, "structure", "Zveno_tabl", 1, 2), "2");
    EXPECT_EQ(cell(o.json, "structure", "Rezerv_tabl", 1, 2), "1381");
    // The first move: 1-4 (24) through station 2.
    EXPECT_EQ(cell(o.json, "optimisation", "OpSviaz_tabl", 1, 4), "АМТС-2");
    // The relation had a load of 24 before; the dash shows that it gave up its direct links.
    EXPECT_EQ(cell(o.json, "optimisation", "OpNagruz_tabl", 1, 4), "-");
    // The lightest relation left is 2-5 with its own load 114.
    EXPECT_EQ(cell(o.json, "optimisation", "OpNagruz_tabl", 2, 5), "114");
    EXPECT_EQ(cell(o.json, "optimisation", "OpSviaz_tabl", 2, 5), "прямой");

    // Looks at pairs with i < j only, so a symmetric relation counts once. The dash test on the
    // first table leaves out pairs that never had a relation, which also show a dash afterwards.
    int moved = 0;
    for (int i = 1; i <= 9; ++i)
        for (int j = i + 1; j <= 9; ++j)
            if (cell(o.json, "structure", "Nagruz_tabl", i, j) != "-" &&
                cell(o.json, "optimisation", "OpNagruz_tabl", i, j) == "-")
                ++moved;
    // Ten moves against the six listed for the loads with reservation: own loads are smaller, so
    // more relations fall under the minimum.
    EXPECT_EQ(moved, 10);
}

// Goes through three sets of distances: all equal, one shorter leg, and legs beyond the limit, so
// that the choice of transit can be traced to the distances alone.
TEST_F(BatchTest, DelayCriterionTakesTheShortestLegOfTheDesignsDistances)
{
    // Untouched distances: every leg is 0 km, the first qualifying leg of 8-9 is 1-9.
    Outcome o = runCli({"--criterion", "delay", "--format", "json"});
    ASSERT_EQ(o.status, 0) << o.err;
    // The load criterion sends the same relation through АМТС-4, so this cell also proves that the
    // option had an effect.
    EXPECT_EQ(cell(o.json, "optimisation", "OpSviaz_tabl", 8, 9), "МнТС-1");
    // Both legs of the detour 8-1-9 are marked as changed, because each now carries the load of
    // 8-9 too.
    EXPECT_EQ(cell(o.json, "optimisation", "OpSviaz_tabl", 1, 9), "прямой(изм.)");
    EXPECT_EQ(cell(o.json, "optimisation", "OpSviaz_tabl", 8, 1), "прямой(изм.)");

    // 500 km everywhere but 10 km from station 5 to station 9.
    const std::string shortLeg = designFile([](compute::Design &d) {
        // Fills the grid for 20 stations, although only nine are in use, so that no untouched
        // distance of 0 km remains to win as the shortest leg.
        for (int i = 1; i <= 20; ++i)
            for (int j = 1; j <= 20; ++j)
                if (i != j)
                    d.Km_tabl.setCell(i, j, "500");
        // Sets one direction only, column 5 and row 9; the opposite cell stays at 500, so the
        // result depends on this very cell being read.
        d.Km_tabl.setCell(5, 9, "10");
    });
    o = runCli({"--design", shortLeg, "--criterion", "delay", "--format", "json"});
    ASSERT_EQ(o.status, 0) << o.err;
    // Station 5 is shown as АМТС-3. Its leg of 10 km beats the legs of 500 km, which moves the
    // transit away from station 1.
    EXPECT_EQ(cell(o.json, "optimisation", "OpSviaz_tabl", 8, 9), "АМТС-3");

    // Under the delay criterion Max bounds the leg's length: 700 km legs move nothing.
    const std::string longLegs = designFile([](compute::Design &d) {
        for (int i = 1; i <= 20; ++i)
            for (int j = 1; j <= 20; ++j)
                if (i != j)
                    d.Km_tabl.setCell(i, j, "700");
    });
    o = runCli({"--design", longLegs, "--criterion", "delay", "--format", "json"});
    ASSERT_EQ(o.status, 0) << o.err;
    // With no move the optimised loads equal the loads with reservation cell for cell, and the
    // connectivity equals the input matrix.
    EXPECT_EQ(reportRows(o.json, "optimisation", "OpNagruz_tabl"),
              reportRows(o.json, "structure", "Rezerv_tabl"));
    EXPECT_EQ(reportRows(o.json, "optimisation", "OpSviaz_tabl"),
              reportRows(o.json, "main", "Sviaznost_tabl"));
}

// Follows the thresholds from both sources: the command line wins, the design comes next, and a
// lone --min may push Max upwards.
TEST_F(BatchTest, ThresholdsComeFromTheCommandLineOverTheDesign)
{
    // With Min 1 no relation is lighter than 10 load units, so nothing moves.
    Outcome o = runCli({"--min", "1", "--format", "json"});
    ASSERT_EQ(o.status, 0) << o.err;
    // Compares whole tables, so a single moved relation anywhere would fail the test.
    EXPECT_EQ(reportRows(o.json, "optimisation", "OpNagruz_tabl"),
              reportRows(o.json, "structure", "Rezerv_tabl"));

    // The design's thresholds are used when the command line gives none.
    const std::string lowMin = designFile([](compute::Design &d) { d.fields.Min = "1"; });
    o = runCli({"--design", lowMin, "--format", "json"});
    ASSERT_EQ(o.status, 0) << o.err;
    // Relation 8-9 has a load of 28. Min 1 means 10 load units, 28 is not below it, and the
    // relation stays direct.
    EXPECT_EQ(cell(o.json, "optimisation", "OpNagruz_tabl", 8, 9), "28");
    o = runCli({"--design", lowMin, "--min", "10", "--format", "json"});
    ASSERT_EQ(o.status, 0) << o.err;
    // Min 10 from the command line means 100 load units; 28 is lighter, so the relation moves
    // although the file says 1.
    EXPECT_EQ(cell(o.json, "optimisation", "OpNagruz_tabl", 8, 9), "-");

    // Raising Min above Max raises Max, as the arrow control does.
    o = runCli({"--min", "61"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_NE(
        o.out.find("Минимально допустимая сингнальная нагрузка на направление, 0.01 Эрл: 61\n"
                   "Максимально допустимая оптимизируемая сигнальная нагрузка, 0.01 Эрл: 61\n"),
        std::string::npos);
    // Equal thresholds are accepted: the lower bound of --max includes the value of --min.
    o = runCli({"--min", "20", "--max", "20"});
    EXPECT_EQ(o.status, 0) << o.err;
}

// Plants one fault for each check and reads the mended cells back from the "main" section, which
// shows the design as the checks left it.
TEST_F(BatchTest, CheckRunsTheStationListConnectivityAndReservationChecksInOrder)
{
    // A station type the station list replaces, a transit above the diagonal that differs from
    // its master below, a station linked to itself, and an asymmetric reservation pair.
    const std::string needsChecks = designFile([](compute::Design &d) {
        // Lower-case "gsm" is not one of the accepted spellings, so the check puts АМТС there.
        d.TipeStation_tabl.setCell(2, 5, "gsm");
        // Column 5, row 2 lies above the diagonal. The cell below it, column 2 and row 5, is the
        // master and still says "прямой", which is what the check copies back.
        d.Sviaznost_tabl.setCell(5, 2, "АМТС-3");
        d.Sviaznost_tabl.setCell(3, 3, "прямой");
        d.Rez_tabl.setCell(6, 5, "МнТС-1");
    });
    Outcome o = runCli({"--design", needsChecks, "--check", "--format", "json"});
    ASSERT_EQ(o.status, 0) << o.err;
    // The exact list proves the order of the checks as well: station types, symmetry of the
    // connectivity, links of a station to itself, then the reservation.
    EXPECT_EQ(
        warnings(o.json),
        (std::vector<std::string>{
            "Допускается ввод только четырех возможных типов станций: МнТС, АМТС,GSM и NMT-450",
            "Матрица связности будет приведена к симметричной автоматичесски",
            "Не допускается связь узла с самим собой",
            "Матрица резервирования будет приведена к симметричной автоматичесски"}));
    EXPECT_EQ(cell(o.json, "main", "TipeStation_tabl", 2, 5), "АМТС");
    EXPECT_EQ(cell(o.json, "main", "Sviaznost_tabl", 5, 2), "прямой");
    EXPECT_EQ(cell(o.json, "main", "Sviaznost_tabl", 3, 3), "-");
    // The value of the mirrored cell below the diagonal replaces the planted transit.
    EXPECT_EQ(cell(o.json, "main", "Rez_tabl", 6, 5), "АМТС-2");
    // After mending the load of 1-2 is that of the built-in design again.
    EXPECT_EQ(cell(o.json, "structure", "Nagruz_tabl", 1, 2), "221");

    // Without --check the design is computed as it stands.
    const std::string asItStands = designFile([](compute::Design &d) {
        d.TipeStation_tabl.setCell(2, 5, "gsm");
        d.Rez_tabl.setCell(6, 5, "МнТС-1");
    });
    o = runCli({"--design", asItStands, "--format", "json"});
    ASSERT_EQ(o.status, 0) << o.err;
    // No warning and no correction: both planted values are found unchanged in the report.
    EXPECT_EQ(warnings(o.json), std::vector<std::string>{});
    EXPECT_EQ(cell(o.json, "main", "TipeStation_tabl", 2, 5), "gsm");
    EXPECT_EQ(cell(o.json, "main", "Rez_tabl", 6, 5), "МнТС-1");
}

// Covers the share rule in three ways: mended with --check, left alone without it, and stopped by
// a cell that cannot be read as a number.
TEST_F(BatchTest, CheckRunsTheOutcomeShareRuleBeforeTheNetworkChecks)
{
    // "ТфОП, %" sums to 110 and "NMT-450, %" to 95; a station type the station list replaces.
    const std::string wrongShares = designFile([](compute::Design &d) {
        // The first index is the column: one kind of subscriber, whose three outcome shares stand
        // in rows 1 to 3.
        d.ISHOD_tabl.setCell(1, 1, "50");
        d.ISHOD_tabl.setCell(1, 2, "30");
        d.ISHOD_tabl.setCell(1, 3, "30");
        d.ISHOD_tabl.setCell(3, 1, "80");
        d.ISHOD_tabl.setCell(3, 2, "10");
        d.ISHOD_tabl.setCell(3, 3, "5");
        d.TipeStation_tabl.setCell(2, 5, "gsm");
    });
    // The same design as the rule and the station list leave it.
    const std::string mended = designFile([](compute::Design &d) {
        // Both columns end as 50, 25 and 25, although they began as 50, 30, 30 and 80, 10, 5: the
        // rule replaces the shares and does not scale them to 100.
        for (int c : {1, 3}) {
            d.ISHOD_tabl.setCell(c, 1, "50");
            d.ISHOD_tabl.setCell(c, 2, "25");
            d.ISHOD_tabl.setCell(c, 3, "25");
        }
    });
    const Outcome checked = runCli({"--design", wrongShares, "--check", "--format", "json"});
    ASSERT_EQ(checked.status, 0) << checked.err;
    // The share warning comes twice, once for each wrong column, and stands before the station
    // warning.
    EXPECT_EQ(
        warnings(checked.json),
        (std::vector<std::string>{
            "Сумма по всем исходностям должна быть равна 100%",
            "Сумма по всем исходностям должна быть равна 100%",
            "Допускается ввод только четырех возможных типов станций: МнТС, АМТС,GSM и NMT-450"}));
    const Outcome asMended = runCli({"--design", mended, "--format", "json"});
    ASSERT_EQ(asMended.status, 0) << asMended.err;
    // Comparing whole sections shows that a checked design is computed exactly like one entered
    // with the mended shares.
    EXPECT_EQ(checked.json["coefficients"], asMended.json["coefficients"]);
    EXPECT_EQ(checked.json["structure"], asMended.json["structure"]);

    // Without --check the shares are computed as they stand.
    const Outcome unchecked = runCli({"--design", wrongShares, "--format", "json"});
    ASSERT_EQ(unchecked.status, 0) << unchecked.err;
    EXPECT_EQ(warnings(unchecked.json), std::vector<std::string>{});
    // Shows that the wrong shares do alter the volumes; without this the equality above could hold
    // even if the rule did nothing.
    EXPECT_NE(reportRows(unchecked.json, "coefficients", "ResultV2_tabl"),
              reportRows(asMended.json, "coefficients", "ResultV2_tabl"));

    // A cell that is no number stops the check there: the column before it is mended, the
    // station list is not looked at and nothing is computed.
    const std::string emptyShare = designFile([](compute::Design &d) {
        // Column 1 no longer sums to 100, so it gives a warning before the check reaches the empty
        // cell in column 2.
        d.ISHOD_tabl.setCell(1, 1, "99");
        d.ISHOD_tabl.setCell(2, 2, "");
        d.TipeStation_tabl.setCell(2, 5, "gsm");
    });
    const Outcome stopped = runCli({"--design", emptyShare, "--check", "--format", "json"});
    // A failed check counts as a failed run, status 1, and the report is still written, with
    // "check" as the stage.
    EXPECT_EQ(stopped.status, 1);
    EXPECT_EQ(error(stopped.json), "check: '' is not a valid integer value");
    EXPECT_EQ(warnings(stopped.json),
              std::vector<std::string>{"Сумма по всем исходностям должна быть равна 100%"});
    // The station check comes after the share rule and was not reached, so the wrong type is still
    // there.
    EXPECT_EQ(cell(stopped.json, "main", "TipeStation_tabl", 2, 5), "gsm");
    EXPECT_EQ(stopped.json["coefficients"].toObject()["Nrc"].toString(), "");
    const Outcome text = runCli({"--design", emptyShare, "--check"});
    // The text report names the stage in Russian where the JSON says "check", and prints the
    // warnings ahead of the error.
    EXPECT_EQ(text.out.rfind("Внимание: Сумма по всем исходностям должна быть равна 100%\n"
                             "Ошибка (Проверка исходных данных): '' is not a valid integer value\n",
                             0),
              0u)
        << text.out.substr(0, 300);
}

// A file with nothing but its format and version is still a usable design; the missing parts are
// reported in a single warning that lists them.
TEST_F(BatchTest, FileLackingKeysWarnsOnceNamingThemAndComputesTheDefaults)
{
    const QString bare = dir.filePath("bare.json");
    {
        // The block closes the file before the program reads it: QFile writes out its buffer when
        // it is destroyed.
        QFile f(bare);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"format":"ss7plan-design","version":1})");
    }
    const char *const warning = "В файле нет ключей «fields», «checkBoxes», «grids»: для них "
                                "взяты значения по умолчанию";
    // Runs with and without --check, to show that the check neither repeats the warning nor adds
    // one of its own.
    for (const bool check : {false, true}) {
        SCOPED_TRACE(check ? "--check" : "no --check");
        std::vector<std::string> args{"--design", bare.toStdString(), "--format", "json"};
        if (check)
            args.push_back("--check");
        const Outcome o = runCli(args);
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.err, "");
        EXPECT_EQ(warnings(o.json), std::vector<std::string>{warning});
        // The usual figures of the built-in design prove that the defaults were really computed
        // and not left blank.
        EXPECT_EQ(o.json["coefficients"].toObject()["Nrc"].toString(), "586");
        EXPECT_EQ(cell(o.json, "structure", "Nagruz_tabl", 1, 2), "221");
    }
    const Outcome text = runCli({"--design", bare.toStdString()});
    EXPECT_EQ(text.status, 0);
    // The blank line ends the block of warnings, so no second one can follow.
    EXPECT_EQ(text.out.rfind(std::string("Внимание: ") + warning + "\n\n", 0), 0u)
        << text.out.substr(0, 300);

    // A whole file says nothing.
    const std::string whole = designFile([](compute::Design &) {});
    // An empty edit makes designFile write the default design with its keys in place, the
    // counterpart of the bare file above.
    const Outcome o = runCli({"--design", whole, "--format", "json"});
    EXPECT_EQ(warnings(o.json), std::vector<std::string>{});
}

// The same gap in the design is filled at two different moments, and only the later one, inside
// the structure computation, warns the user.
TEST_F(BatchTest, ReservationNotSetIsFilledByTheCheckSilentlyOrByTheStructureWithAWarning)
{
    const std::string notSet = designFile([](compute::Design &d) {
        // Clears the relations of the nine stations in both directions but spares the diagonal,
        // which holds no route.
        for (int c = 1; c <= 9; ++c)
            for (int r = 1; r <= 9; ++r)
                if (c != r)
                    d.Rez_tabl.setCell(c, r, "Не задано");
    });
    Outcome o = runCli({"--design", notSet, "--format", "json"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(warnings(o.json),
              std::vector<std::string>{"Автозаполнение таблицы резервирования будет произведено "
                                       "автоматичесски"});
    // The reservation table in the report shows the filled values, not the "Не задано" of the
    // file, because the computation fills the design it works on.
    EXPECT_EQ(cell(o.json, "main", "Rez_tabl", 1, 2), "АМТС-7");
    EXPECT_EQ(cell(o.json, "main", "Rez_tabl", 8, 9), "АМТС-5");

    // With --check the table is filled before the structure computation looks at it, so nothing is
    // left to warn about. Relation 1-2 gets the same transit either way.
    o = runCli({"--design", notSet, "--check", "--format", "json"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(warnings(o.json), std::vector<std::string>{});
    EXPECT_EQ(cell(o.json, "main", "Rez_tabl", 1, 2), "АМТС-7");
    EXPECT_EQ(cell(o.json, "main", "Rez_tabl", 1, 9), "АМТС-6");
}

// Breaks the three computations in turn. Each time the earlier results stay whole, the failing
// stage keeps what it wrote up to the error, and the later tables stay blank.
TEST_F(BatchTest, FailingStagePrintsItsErrorAndLeavesTheLaterTablesAtTheirStart)
{
    const std::string badDuration =
        designFile([](compute::Design &d) { d.DLIT_tabl.setCell(1, 1, ""); });
    Outcome o = runCli({"--design", badDuration, "--format", "json"});
    // A failed computation belongs to the report: the status is 1, but standard error stays empty
    // and the JSON is still complete.
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(error(o.json), "coefficients: '' is not a valid integer value");
    EXPECT_EQ(cell(o.json, "coefficients", "ResultLenght_tabl", 1, 1), "38"); // written before
    EXPECT_EQ(cell(o.json, "coefficients", "ResultKoef2_tabl", 1, 1), "");
    EXPECT_EQ(o.json["coefficients"].toObject()["Nrc"].toString(), "");
    for (const char *g : {"Nagruz_tabl", "Rezerv_tabl", "Zveno_tabl"})
        EXPECT_EQ(reportRows(o.json, "structure", g), emptyRows(10, 10)) << g;
    // The route table keeps its initial 400 rows, since the computation that cuts it to the rows
    // in use has not run.
    EXPECT_EQ(reportRows(o.json, "structure", "Marshrut_tabl"), emptyRows(6, 400));
    for (const char *g : {"OpSviaz_tabl", "OpRez_tabl", "OpNagruz_tabl", "OpZveno_tabl"})
        EXPECT_EQ(reportRows(o.json, "optimisation", g), emptyRows(10, 10)) << g;

    const std::string noChannels =
        designFile([](compute::Design &d) { d.Emcost_tabl.setCell(2, 1, ""); });
    // The empty cell belongs to the first relation, so the structure computation stops almost at
    // once.
    o = runCli({"--design", noChannels, "--format", "json"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(error(o.json), "structure: '' is not a valid integer value");
    EXPECT_EQ(o.json["coefficients"].toObject()["Nrc"].toString(), "586");
    // Headings and the diagonal are written before the first relation is read, so they are present
    // while the load of 1-2 is blank.
    EXPECT_EQ(cell(o.json, "structure", "Nagruz_tabl", 1, 0), "МнТС-1");
    EXPECT_EQ(cell(o.json, "structure", "Nagruz_tabl", 1, 1), "-");
    EXPECT_EQ(cell(o.json, "structure", "Nagruz_tabl", 1, 2), "");
    EXPECT_EQ(reportRows(o.json, "structure", "Marshrut_tabl"), emptyRows(6, 400));
    EXPECT_EQ(reportRows(o.json, "optimisation", "OpNagruz_tabl"), emptyRows(10, 10));

    // Leaves one distance empty and asks for the delay criterion, which reads the distances, so
    // the error arises in the optimisation.
    const std::string noDistance =
        designFile([](compute::Design &d) { d.Km_tabl.setCell(1, 9, ""); });
    o = runCli({"--design", noDistance, "--criterion", "delay", "--format", "json"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(error(o.json), "optimisation: '' is not a valid integer value");
    // The structure was finished before the failure and keeps its 7 links for 1-2.
    EXPECT_EQ(cell(o.json, "structure", "Zveno_tabl", 1, 2), "7");
    EXPECT_EQ(cell(o.json, "optimisation", "OpZveno_tabl", 1, 0), "МнТС-1");
    EXPECT_EQ(cell(o.json, "optimisation", "OpZveno_tabl", 1, 2), "");

    // The text report says the same first.
    o = runCli({"--design", noChannels});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out.rfind("Ошибка (Вычисление структуры сети ОКС №7): '' is not a valid integer "
                          "value\n\n",
                          0),
              0u)
        << o.out.substr(0, 200);
}

// Checks the layout of the text report: where the warnings stand, how the columns are padded and
// in which order the sections follow.
TEST_F(BatchTest, TextReportListsWarningsFirstThenAlignedTablesUnderTheirCaptions)
{
    const std::string notSet = designFile([](compute::Design &d) {
        for (int c = 1; c <= 9; ++c)
            for (int r = 1; r <= 9; ++r)
                if (c != r)
                    d.Rez_tabl.setCell(c, r, "Не задано");
    });
    const Outcome o = runCli({"--design", notSet});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out.rfind("Внимание: Автозаполнение таблицы резервирования будет произведено "
                          "автоматичесски\n\n",
                          0),
              0u);
    // Columns are as wide as their longest cell plus two spaces: "Абонент NMT-450" has 15
    // characters, so the figures start after 17.
    EXPECT_NE(o.out.find("Коэффициенты сигнальной нагрузки (с учетом ISDN абонентов):\n"
                         "Тип абонентов    Ko *10^6, Эрл\n"
                         "Абонент ТфОП     230\n"
                         "Абонент GSM      393\n"
                         "Абонент NMT-450  401\n\n"
                         "Количество разговорных каналов, обслуживаемых одним звеном сигнализации "
                         "ОКС №7: 586\n"),
              std::string::npos);
    // The order of this list is the order expected in the output. Two entries include the start of
    // the next line, which ties the caption to its own table.
    const char *const captions[] = {
        "=== Исходные данные для вычисления сети ОКС: ===",
        "=== Результат вычисления коэффициентов сигнальной нагрузки ===",
        "=== Результат вычисления структуры сети ОКС №7 ===",
        "Количество звеньев сигнализации, необходимых для построения сети ОКС №7: (С учетом "
        "резервирования)\n        МнТС-1  АМТС-2",
        "Таблицы маршрутизации\nИсходящий пункт",
        "=== Результат оптимизации сети ОКС №7 ===",
        "Не использовать критерий минимума задержки распостранения сигнальной информации",
        "Сигнальная нагрузка. Сигнальная нагрузка между пунктами сигнализации   Y *10^3, Эрл",
    };
    size_t last = 0;
    for (const char *caption : captions) {
        const size_t at = o.out.find(caption);
        // Has to come before the comparison: npos is larger than any position and would pass it.
        ASSERT_NE(at, std::string::npos) << caption;
        // Strictly greater, starting from 0, so even the first caption cannot open the output; the
        // warning stands there.
        EXPECT_GT(at, last) << caption;
        last = at;
    }
}

// These mistakes are found before anything is computed, so a script that reads standard output
// gets nothing at all instead of a partial report.
TEST_F(BatchTest, WrongCommandLineOrDesignGivesStatusTwoAndNothingOnStandardOutput)
{
    const std::string badField = designFile([](compute::Design &d) { d.fields.Kisp = "0"; });
    const std::string missing = dir.filePath("missing.json").toStdString();
    // The lower bound named for --max is the Min in force: 10 when --min is not given, 50 after
    // --min 50. The cases for --rho cover both ends, a value between two steps, a decimal comma
    // and an empty value.
    const struct
    {
        std::vector<std::string> args;
        std::string error; // the first line on standard error; empty: see below
    } cases[] = {
        {{"--frobnicate"}, "ss7plan-cli: неизвестный параметр «--frobnicate»"},
        {{"design.json"}, "ss7plan-cli: неизвестный параметр «design.json»"},
        {{"--check=yes"}, "ss7plan-cli: неизвестный параметр «--check=yes»"},
        {{"--design"}, "ss7plan-cli: у параметра «--design» нет значения"},
        {{"--min", "10", "--min", "20"}, "ss7plan-cli: параметр «--min» указан дважды"},
        {{"--min", "0"}, "ss7plan-cli: «--min»: «0» не является целым числом от 1 до 320"},
        {{"--max", "321"}, "ss7plan-cli: «--max»: «321» не является целым числом от 1 до 320"},
        {{"--min", "x"}, "ss7plan-cli: «--min»: «x» не является целым числом от 1 до 320"},
        {{"--max", "9"}, "ss7plan-cli: «--max»: «9» не является целым числом от 10 до 320"},
        {{"--min", "50", "--max", "40"},
         "ss7plan-cli: «--max»: «40» не является целым числом от 50 до 320"},
        {{"--criterion", "fast"},
         "ss7plan-cli: «--criterion»: недопустимое значение «fast» (допускается load или delay)"},
        {{"--links", "all"},
         "ss7plan-cli: «--links»: недопустимое значение «all» (допускается reserve или own)"},
        {{"--format", "xml"},
         "ss7plan-cli: «--format»: недопустимое значение «xml» (допускается text или json)"},
        {{"--rho", "0.41"},
         "ss7plan-cli: «--rho»: «0.41» не является числом от 0.10 до 0.40 с шагом 0.01"},
        {{"--rho", "0.09"},
         "ss7plan-cli: «--rho»: «0.09» не является числом от 0.10 до 0.40 с шагом 0.01"},
        {{"--rho", "0.205"},
         "ss7plan-cli: «--rho»: «0.205» не является числом от 0.10 до 0.40 с шагом 0.01"},
        {{"--rho", "0,2"},
         "ss7plan-cli: «--rho»: «0,2» не является числом от 0.10 до 0.40 с шагом 0.01"},
        {{"--rho="}, "ss7plan-cli: «--rho»: «» не является числом от 0.10 до 0.40 с шагом 0.01"},
        {{"--rho"}, "ss7plan-cli: у параметра «--rho» нет значения"},
        {{"--rho", "0.2", "--rho", "0.3"}, "ss7plan-cli: параметр «--rho» указан дважды"},
        {{"--design", badField},
         "ss7plan-cli: " + badField + ": Поле «Kisp»: «0» не является целым числом от 1 до 100"},
        {{"--design", missing}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
        const Outcome o = runCli(c.args);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        // Compares the first line only. Without a line break find returns npos and substr takes
        // the whole text.
        const std::string first = o.err.substr(0, o.err.find('\n'));
        // For the file that does not exist only the beginning is compared; what follows the
        // opening words of the message is left open.
        if (!c.error.empty())
            EXPECT_EQ(first, c.error);
        else
            EXPECT_EQ(first.rfind("ss7plan-cli: " + missing + ": Не удалось открыть файл «", 0), 0u)
                << first;
    }
}

// The link sets of the JSON report's check, one line each: a, b, load, failure load, failing
// pair, the three counts, the program's count and the notes.
std::vector<std::string> ituRows(const QJsonObject &report)
{
    // Flattens each link set into one line, so that a test can compare ten values at once and a
    // failure prints them together.
    std::vector<std::string> lines;
    for (const QJsonValue &v : report["itu"].toObject()["linksets"].toArray()) {
        const QJsonObject s = v.toObject();
        QStringList fields{s["a"].toString(), s["b"].toString()};
        // toInt does not convert strings: a number written in quotes would come out as 0 and fail
        // the comparison.
        for (const char *key : {"load", "failureLoad"})
            fields << QString::number(s[key].toInt());
        // Turning null into an array gives an empty one, so its elements may be read only after
        // the null test in the next statement.
        const QJsonArray of = s["failureOf"].toArray();
        fields << (s["failureOf"].isNull() ? "null" : of[0].toString() + "+" + of[1].toString());
        for (const char *key : {"linksNormal", "linksFailure", "links", "reserveLinks"})
            fields << QString::number(s[key].toInt());
        QStringList notes;
        for (const QJsonValue &note : s["notes"].toArray())
            notes << note.toString();
        // Without notes the last field is empty and the line ends in a bar, as the expected lines
        // do.
        fields << notes.join(";");
        lines.push_back(fields.join("|").toStdString());
    }
    return lines;
}

// Runs the same structure at three loads per link. Only the counts by the check follow rho; the
// program's own 42 links stay the same.
TEST_F(BatchTest, JsonReportChecksTheStructureByTheItuMethodAtTheGivenRho)
{
    // Worked through in the check's own tests: 27 links at 0.20. At 0.10 the normal load needs
    // Y / 100 and a failure F / 200 links: 1-2 221 and 427 give 3, 2-3 206 gives 3, 1-3 327,
    // 1-5 314, 2-5 114, 2-6 and 2-9 107 give 2: 34.
    const struct
    {
        std::vector<std::string> args;
        // The report writes rho with two decimals, so the "0.1" of the command line comes back as
        // "0.10".
        const char *rho;
        std::string first;
        // At 0.20 a link takes 200 normally and 400 under failure. Only 1-2 with 221 and 2-3 with
        // 206 need a second link, so 25 + 2 = 27. At 0.40 one link is enough for each of the 25.
        int links;
    } cases[] = {
        {{}, "0.20", "МнТС-1|АМТС-2|221|427|АМТС-2+Velcom|2|2|2|7|", 27},
        {{"--rho", "0.1"},
         "0.10",
         "МнТС-1|АМТС-2|221|427|АМТС-2+Velcom|3|3|3|7|"
         "неравномерное распределение нагрузки по звеньям",
         34},
        {{"--rho=0.40"}, "0.40", "МнТС-1|АМТС-2|221|427|АМТС-2+Velcom|1|1|1|7|", 25},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rho);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--format", "json"});
        const Outcome o = runCli(args);
        ASSERT_EQ(o.status, 0) << o.err;
        const QJsonObject itu = o.json["itu"].toObject();
        EXPECT_EQ(itu.keys(), (QStringList{"links", "linksets", "reserveLinks", "rho"}));
        EXPECT_EQ(itu["rho"].toString(), c.rho);
        const std::vector<std::string> linkSets = ituRows(o.json);
        ASSERT_EQ(linkSets.size(), 25u);
        EXPECT_EQ(linkSets.front(), c.first);
        // No failure raises the load of this link set: the failure load equals the normal 48 and
        // no failing pair is named.
        EXPECT_EQ(linkSets[15], "АМТС-3|АМТС-4|48|48|null|1|1|1|1|");
        EXPECT_EQ(linkSets.back(), "АМТС-6|АМТС-7|28|28|null|1|1|1|1|");
        EXPECT_EQ(itu["links"].toInt(), c.links);
        EXPECT_EQ(itu["reserveLinks"].toInt(), 42);
    }

    // The shape as scripts read it: numbers as numbers, in this order.
    const Outcome o = runCli({"--format", "json"});
    // Searches the raw text, because parsing would hide the order of the keys and the layout.
    EXPECT_NE(o.out.find("    \"itu\": {\n"
                         "        \"rho\": \"0.20\",\n"
                         "        \"linksets\": [\n"
                         "            {\n"
                         "                \"a\": \"МнТС-1\",\n"
                         "                \"b\": \"АМТС-2\",\n"
                         "                \"load\": 221,\n"
                         "                \"failureLoad\": 427,\n"
                         "                \"failureOf\": [\"АМТС-2\", \"Velcom\"],\n"
                         "                \"linksNormal\": 2,\n"
                         "                \"linksFailure\": 2,\n"
                         "                \"links\": 2,\n"
                         "                \"reserveLinks\": 7,\n"
                         "                \"notes\": []\n"
                         "            },\n"),
              std::string::npos);
    EXPECT_NE(o.out.find("                \"failureOf\": null,\n"), std::string::npos);
    EXPECT_NE(o.out.find("        ],\n"
                         "        \"links\": 27,\n"
                         "        \"reserveLinks\": 42\n"
                         "    },\n"
                         "    \"linksets\": [\n"),
              std::string::npos);
}

// The check needs a finished structure and nothing later: it is null when the structure fails and
// present when only the optimisation does.
TEST_F(BatchTest, ItuCheckIsNullWhenTheStructureDidNotRunToItsEnd)
{
    const std::string noChannels =
        designFile([](compute::Design &d) { d.Emcost_tabl.setCell(2, 1, ""); });
    Outcome o = runCli({"--design", noChannels, "--format", "json"});
    EXPECT_EQ(o.status, 1);
    // Must come before isNull: o is not const, so reading a missing key with [] would insert it as
    // null and the test would pass.
    ASSERT_TRUE(o.json.contains("itu"));
    EXPECT_TRUE(o.json["itu"].isNull());
    EXPECT_TRUE(o.json["linksets"].isNull());
    o = runCli({"--design", noChannels, "--rho", "0.3"});
    // The text report still prints the chosen rho, and then the reason in place of the table.
    EXPECT_NE(o.out.find("=== Проверка сети по E.733 ===\n\n"
                         "Нагрузка на звено в нормальном режиме ρ, Эрл: 0.30\n"
                         "Проверка не выполнена: структура сети ОКС №7 не вычислена\n\n"),
              std::string::npos);

    // A later stage failing leaves the check of the structure in place.
    const std::string noDistance =
        designFile([](compute::Design &d) { d.Km_tabl.setCell(1, 9, ""); });
    // The missing distance stops only the optimisation, so the check still gives the 27 links of
    // the built-in design.
    o = runCli({"--design", noDistance, "--criterion", "delay", "--format", "json"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.json["itu"].toObject()["links"].toInt(), 27);
    // The summary then has the structure and the check, and no optimisation.
    const QJsonArray linkSets = o.json["linksets"].toArray();
    ASSERT_EQ(linkSets.size(), 25);
    // Null for the whole object means that the optimisation did not finish, unlike a null "via"
    // inside it, which means that the relation stayed direct.
    EXPECT_TRUE(linkSets[0].toObject()["optimised"].isNull());
    EXPECT_EQ(linkSets[0].toObject()["reserveLinks"].toInt(), 7);
}

// Follows one relation through the summary, which sets the structure, the optimisation and the
// check side by side.
TEST_F(BatchTest, LinkSetSummaryFollowsTheCheckInJsonAndText)
{
    Outcome o = runCli({"--format", "json"});
    ASSERT_EQ(o.status, 0) << o.err;
    // For 1-2 the difference is the count by the check less the program's count with reservation,
    // 2 - 7 = -5. The relation stayed direct, so "via" is null and the load is still 1381.
    EXPECT_NE(o.out.find("    \"linksets\": [\n"
                         "        {\n"
                         "            \"a\": \"МнТС-1\",\n"
                         "            \"b\": \"АМТС-2\",\n"
                         "            \"nameA\": \"МЦК-1 Минск\",\n"
                         "            \"nameB\": \"МЦК-2 Минск\",\n"
                         "            \"load\": 221,\n"
                         "            \"reserveLoad\": 1381,\n"
                         "            \"links\": 2,\n"
                         "            \"reserveLinks\": 7,\n"
                         "            \"optimised\": {\n"
                         "                \"via\": null,\n"
                         "                \"load\": 1381,\n"
                         "                \"links\": 7\n"
                         "            },\n"
                         "            \"itu\": {\n"
                         "                \"failureLoad\": 427,\n"
                         "                \"failureOf\": [\"АМТС-2\", \"Velcom\"],\n"
                         "                \"links\": 2,\n"
                         "                \"difference\": -5,\n"
                         "                \"notes\": []\n"
                         "            }\n"
                         "        },\n"),
              std::string::npos)
        << o.out.substr(o.out.find("\"linksets\": ["), 900);
    // 1-8 went through station 6 and has no link set of its own after the optimisation.
    const QJsonObject moved = o.json["linksets"].toArray()[6].toObject();
    // Station 1 has a link set to each of the other eight, in order, so index 6 counted from zero
    // is relation 1-8.
    EXPECT_EQ(moved["b"].toString(), "АМТС-6");
    // A moved relation names its transit, and its load and links are null because no direct link
    // set remains.
    EXPECT_EQ(moved["optimised"].toObject(),
              (QJsonObject{{"via", "АМТС-4"}, {"load", QJsonValue()}, {"links", QJsonValue()}}));

    // Own loads: 1-2 221 is 2 links at 0.2 Erl; the loads without reservation start the
    // optimisation, which keeps 1-2 direct.
    o = runCli({"--links", "own", "--rho", "0.40"});
    // Rho 0.40 lowers only the count by the check, to 25; the program's 27 and 42 do not depend on
    // it. 25 - 42 = -17, and -17 / 42 is -40.5 %.
    ASSERT_EQ(o.status, 0) << o.err;
    const size_t at = o.out.find("=== Сводка по пучкам ===");
    ASSERT_NE(at, std::string::npos);
    EXPECT_GT(at, o.out.find("=== Проверка сети по E.733 ==="));
    const std::string tail = o.out.substr(at);
    // Cuts the text before the line on the optimisation, so the totals are compared exactly
    // without fixing what follows them.
    EXPECT_EQ(tail.substr(0, tail.find("После оптимизации:")),
              "=== Сводка по пучкам ===\n\n"
              "Пучков: 25; сигнальная нагрузка: 1797, с учетом резервирования: 5391 (Y *10^3, "
              "Эрл); звеньев без учета резервирования: 27, с учетом резервирования: 42\n"
              "Звеньев по E.733: 25, по программе (с учетом резервирования): 42, разница: -17 "
              "(-40.5 %)\n");
    EXPECT_NE(tail.find("\nМнТС-1     МЦК-1 Минск     АМТС-2     МЦК-2 Минск     221       "),
              std::string::npos)
        << tail;
}

// Removes the reserve of one relation, which lowers the program's count and brings a note into the
// table of the check.
TEST_F(BatchTest, TextReportEndsWithTheItuCheckTable)
{
    const std::string noReserve = designFile([](compute::Design &d) {
        // Both directions are cleared, so the matrix stays symmetric.
        d.Rez_tabl.setCell(8, 9, "нет");
        d.Rez_tabl.setCell(9, 8, "нет");
    });
    const Outcome o = runCli({"--design", noReserve, "--rho", "0.25"});
    ASSERT_EQ(o.status, 0) << o.err;
    const size_t at = o.out.find("=== Проверка сети по E.733 ===");
    ASSERT_NE(at, std::string::npos);
    EXPECT_GT(at, o.out.find("=== Результат оптимизации сети ОКС №7 ==="));
    // 8-9 (28) has no reserve now, so АМТС-2 - АМТС-6 carries 223 - 28 = 195 with reservation,
    // 1 link instead of 2, and АМТС-2 - АМТС-7 360 - 28 = 332, still 2: the program counts 41.
    // At 0.25 a link takes 250 normal, 500 under failure: every link set needs 1 link, 25 in
    // all. -16 of 41 is -39.02 %.
    const std::string tail = o.out.substr(at);
    EXPECT_EQ(tail.substr(0, tail.find("Станция А")),
              "=== Проверка сети по E.733 ===\n\n"
              "Нагрузка на звено в нормальном режиме ρ, Эрл: 0.25\n"
              "Звеньев по E.733: 25, по программе (с учетом резервирования): 41, разница: -16 "
              "(-39.0 %)\n\n"
              "Пучки звеньев сигнализации:\n");
    // Without a second route no failure can add load here: 28 stays 28 and the dash says that no
    // failing pair applies. Both counts are 1, so the difference is 0, and the note explains what
    // a failure costs.
    EXPECT_NE(
        tail.find("\nАМТС-6     АМТС-7     28                     28                       -  "
                  "              1                1                   1                 1  "
                  "                   0        нет пути второго выбора: при отказе пучка "
                  "его нагрузка теряется\n\n"),
        std::string::npos)
        << tail;
}

} // namespace
