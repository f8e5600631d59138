/*
 * Runs the command-line program with and without `--forecast` and checks its exit status, error
 * lines and the text, JSON, CSV and HTML it produces. Tests that need a particular design fill a
 * `compute::Design`, save it into a temporary folder and pass its path as `--design`, so the save
 * has to succeed before the run. JSON output is parsed back and its year 0 is compared with the
 * `itu` part of the same report by one shared helper. The last test repeats that comparison over a
 * folder of prepared designs.
 */
#include "tests/support/clirun.h"

#include "compute/design.h"
#include "io/designfile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The heading together with its blank line. Both line ends belong here because a test skips
// `kSection.size()` bytes to land on the first line of the section's body.
const std::string kSection = "=== Прогноз на период планирования ===\n\n";

QJsonObject json(const Outcome &o)
{
    // Output that is not a JSON object gives an empty object here, not an error, so a later lookup
    // finds no key.
    return QJsonDocument::fromJson(QByteArray::fromStdString(o.out)).object();
}

std::string joined(const std::vector<std::string> &args)
{
    std::string text;
    for (const std::string &arg : args)
        text += (text.empty() ? "" : " ") + arg;
    return text;
}

// `QJsonObject::keys()` returns the names sorted, so the result is alphabetical whatever the order
// in the output; expected strings must be written that way too.
std::string keys(const QJsonObject &o)
{
    std::string text;
    for (const QString &key : o.keys())
        text += (text.empty() ? "" : ",") + key.toStdString();
    return text;
}

// The forecast's year 0 is the run's own structure and its E.733 check, link set by link set;
// every year has the same link sets and one count per year.
void expectYearZeroIsTheCheck(const QJsonObject &report, int years)
{
    const QJsonObject itu = report["itu"].toObject();
    const QJsonObject forecast = report["forecast"].toObject();
    const QJsonArray checked = itu["linksets"].toArray();
    const QJsonArray forecastSets = forecast["linksets"].toArray();
    // The sizes are asserted because the loop below indexes both arrays with the same `k`. A
    // failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_EQ(forecastSets.size(), checked.size());
    const QJsonArray perYear = forecast["perYear"].toArray();
    // Year 0 is counted in addition to the period: 5 years give 6 entries.
    ASSERT_EQ(perYear.size(), years + 1);
    EXPECT_EQ(perYear[0]["year"].toInt(), 0);
    // The two parts name their counts differently. `links` in the forecast is `reserveLinks` in
    // the check, while `links` in the check is `ituLinks` in the forecast.
    EXPECT_EQ(perYear[0]["links"].toInt(), itu["reserveLinks"].toInt());
    EXPECT_EQ(perYear[0]["ituLinks"].toInt(), itu["links"].toInt());
    EXPECT_EQ(perYear[0]["linksetsOver"].toInt(), 0);
    for (qsizetype k = 0; k < checked.size(); ++k) {
        const QJsonObject c = checked[k].toObject();
        const QJsonObject f = forecastSets[k].toObject();
        SCOPED_TRACE(c["a"].toString().toStdString() + " – " + c["b"].toString().toStdString());
        // Link sets are matched by position, so the forecast must list them in the same order as
        // the check.
        EXPECT_EQ(f["a"], c["a"]);
        EXPECT_EQ(f["b"], c["b"]);
        ASSERT_EQ(f["links"].toArray().size(), years + 1);
        ASSERT_EQ(f["ituLinks"].toArray().size(), years + 1);
        EXPECT_EQ(f["links"].toArray()[0].toInt(), c["reserveLinks"].toInt());
        EXPECT_EQ(f["ituLinks"].toArray()[0].toInt(), c["links"].toInt());
    }
}

TEST(ForecastCommandLine, BadRatesAndPeriodsAreCommandLineErrors)
{
    // The shared tail starts with the closing quote, so each case ends its own text with the raw
    // value: «5.25 plus this tail reads «5.25» не является числом and so on.
    const std::string growth = "» не является числом от -50.0 до 100.0 с одним знаком после точки";
    // Values just past a bound (100.1, -50.5, 0, 21) stand beside wrong forms: two decimals, a
    // percent sign, an empty value, a leading zero. Both spellings, `--name value` and
    // `--name=value`, are used, and also mixed to show that they count as the same option given
    // twice.
    const struct
    {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--forecast", "--growth-fixed", "5.25"}, "«--growth-fixed»: «5.25" + growth},
        {{"--forecast", "--growth-gsm=100.1"}, "«--growth-gsm»: «100.1" + growth},
        {{"--forecast", "--growth-nmt", "-50.5"}, "«--growth-nmt»: «-50.5" + growth},
        {{"--forecast", "--growth-nmt", "5%"}, "«--growth-nmt»: «5%" + growth},
        {{"--forecast", "--growth-fixed="}, "«--growth-fixed»: «" + growth},
        {{"--forecast", "--years", "0"}, "«--years»: «0» не является целым числом от 1 до 20"},
        {{"--forecast", "--years", "21"}, "«--years»: «21» не является целым числом от 1 до 20"},
        {{"--forecast", "--years", "05"}, "«--years»: «05» не является целым числом от 1 до 20"},
        {{"--years", "5"}, "«--years» действует только вместе с «--forecast»"},
        {{"--growth-gsm", "1.0", "--format", "json"},
         "«--growth-gsm» действует только вместе с «--forecast»"},
        {{"--forecast", "--forecast"}, "параметр «--forecast» указан дважды"},
        {{"--forecast", "--years=3", "--years", "4"}, "параметр «--years» указан дважды"},
        {{"--forecast=yes"}, "неизвестный параметр «--forecast=yes»"},
        // A value at fault comes before the missing --forecast.
        {{"--years", "x", "--growth-fixed", "1"},
         "«--years»: «x» не является целым числом от 1 до 20"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(joined(c.args));
        const Outcome o = runCli(c.args);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        // Only the first line is compared, so text after it does not matter. Without a line end
        // `find` gives `npos` and `substr` takes the whole text.
        EXPECT_EQ(o.err.substr(0, o.err.find('\n')), "ss7plan-cli: " + c.message);
    }
}

TEST(ForecastCommandLine, WithoutTheOptionTheReportsHaveNoForecast)
{
    const Outcome plain = runCli({"--format", "json"});
    EXPECT_EQ(plain.status, 0);
    EXPECT_FALSE(json(plain).contains("forecast"));
    const Outcome text = runCli({});
    EXPECT_EQ(text.out.find("Прогноз"), std::string::npos);
    // The forecast only adds its key and its section after everything else.
    const Outcome withForecast = runCli({"--forecast"});
    EXPECT_EQ(withForecast.status, 0);
    // `rfind` with position 0 can match only at the very start, so this asks whether the plain
    // report is an unchanged prefix of the longer one.
    EXPECT_EQ(withForecast.out.rfind(text.out, 0), 0u);
    EXPECT_EQ(withForecast.out.substr(text.out.size(), kSection.size()), kSection);
}

TEST(ForecastCommandLine, TheDesignsRatesUnlessTheCommandLineGivesOthers)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("growth.json"));
    compute::Design design;
    // Rates are stored in tenths of a percent: 50 is reported as "5.0", 125 as "12.5" and -100 as
    // "-10.0".
    design.forecast.growthFixed = 50;
    design.forecast.growthGsm = 125;
    design.forecast.growthNmt = -100;
    design.forecast.years = 3;
    ASSERT_EQ(io::saveDesign(design, path), QString());
    const std::string file = path.toStdString();

    const QJsonObject fromFile =
        json(runCli({"--design", file, "--forecast", "--format", "json"}))["forecast"].toObject();
    EXPECT_EQ(keys(fromFile), "growth,linksets,perYear,rho,stop,years");
    EXPECT_EQ(fromFile["growth"].toObject(),
              (QJsonObject{{"fixed", "5.0"}, {"gsm", "12.5"}, {"nmt", "-10.0"}}));
    EXPECT_EQ(fromFile["years"].toInt(), 3);
    EXPECT_EQ(fromFile["rho"].toString(), "0.20");
    // A forecast that ran to its end still has the `stop` key, with null in it. A missing key
    // would read as undefined, for which `isNull()` is false.
    EXPECT_TRUE(fromFile["stop"].isNull());

    // Only the GSM rate and the period are replaced; the other two rates must still come from the
    // file. The value -50 is the lowest rate allowed, and it must be taken as a value in spite of
    // its leading dash.
    const Outcome overridden = runCli({"--design", file, "--forecast", "--growth-gsm", "-50",
                                       "--years=1", "--rho", "0.3", "--format", "json"});
    EXPECT_EQ(overridden.status, 0);
    const QJsonObject report = json(overridden);
    const QJsonObject f = report["forecast"].toObject();
    EXPECT_EQ(f["growth"].toObject(),
              (QJsonObject{{"fixed", "5.0"}, {"gsm", "-50.0"}, {"nmt", "-10.0"}}));
    EXPECT_EQ(f["years"].toInt(), 1);
    EXPECT_EQ(f["rho"].toString(), "0.30");
    expectYearZeroIsTheCheck(report, 1);
    EXPECT_EQ(keys(f["linksets"].toArray()[0].toObject()),
              "a,b,exhaustYear,ituExhaustYear,ituLinks,links,over16Year");
    EXPECT_EQ(keys(f["perYear"].toArray()[0].toObject()), "ituLinks,links,linksetsOver,year");
    // The keys in the order of the report, the forecast last.
    size_t at = 0;
    for (const char *key : {"\"itu\"", "\"forecast\"", "\"growth\"", "\"years\"", "\"rho\"",
                            "\"perYear\"", "\"linksets\"", "\"stop\""}) {
        SCOPED_TRACE(key);
        // Each search starts at the previous match, which is what enforces the order. It also
        // matters for `linksets`, a name the `itu` part uses as well: a search from the start of
        // the text could find that one.
        const size_t next = overridden.out.find(key, at);
        ASSERT_NE(next, std::string::npos);
        at = next;
    }
}

TEST(ForecastCommandLine, BuiltInDesignWithoutGrowthKeepsYearZeroEveryYear)
{
    const Outcome o = runCli({"--forecast", "--format", "json"});
    ASSERT_EQ(o.status, 0);
    const QJsonObject report = json(o);
    const QJsonObject f = report["forecast"].toObject();
    EXPECT_EQ(f["growth"].toObject(),
              (QJsonObject{{"fixed", "0.0"}, {"gsm", "0.0"}, {"nmt", "0.0"}}));
    // Neither the design nor the command line sets a period here, so 5 is the default.
    EXPECT_EQ(f["years"].toInt(), 5);
    expectYearZeroIsTheCheck(report, 5);
    // With zero growth the totals may not move: all six entries, year 0 included, show 42 links by
    // the program and 27 by E.733.
    for (const QJsonValue &y : f["perYear"].toArray()) {
        EXPECT_EQ(y["links"].toInt(), 42);
        EXPECT_EQ(y["ituLinks"].toInt(), 27);
        EXPECT_EQ(y["linksetsOver"].toInt(), 0);
    }
    // 1-2 of the E.733 table: 7 links by the program, 2 by E.733.
    const QJsonObject first = f["linksets"].toArray()[0].toObject();
    // Comparing whole objects also fails on an extra or missing key. `QJsonValue()` is JSON null,
    // the value of the three year fields when no such year falls within the period.
    EXPECT_EQ(first, (QJsonObject{{"a", "МнТС-1"},
                                  {"b", "АМТС-2"},
                                  {"links", QJsonArray{7, 7, 7, 7, 7, 7}},
                                  {"ituLinks", QJsonArray{2, 2, 2, 2, 2, 2}},
                                  {"exhaustYear", QJsonValue()},
                                  {"ituExhaustYear", QJsonValue()},
                                  {"over16Year", QJsonValue()}}));
}

TEST(ForecastCommandLine, AYearThatStopsIsTheRunsErrorAndTheYearsBeforeStay)
{
    // 9000000 channels between stations 1 and 2: 230 · 9000000 = 2070000000 fits 32 bits, the
    // doubled count of year 1 does not.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("big.json"));
    compute::Design design;
    // The count is chosen for the signed limit of 2147483647: 2070000000 stays below it, and
    // growth of 100 % makes it 4140000000 in year 1.
    design.Emcost_tabl.setCell(2, 1, "9000000");
    ASSERT_EQ(io::saveDesign(design, path), QString());
    const std::vector<std::string> args = {"--design", path.toStdString(), "--forecast",
                                           "--growth-fixed", "100"};

    std::vector<std::string> jsonArgs = args;
    jsonArgs.insert(jsonArgs.end(), {"--format", "json"});
    const Outcome o = runCli(jsonArgs);
    // Status 1 goes with a report that is still printed and carries the error, unlike status 2 for
    // a refused command line, which prints no report.
    EXPECT_EQ(o.status, 1);
    const QJsonObject report = json(o);
    const std::string message = "Прогноз остановлен на 1-м году: Integer overflow";
    EXPECT_EQ(report["error"].toObject(),
              (QJsonObject{{"stage", "forecast"}, {"message", QString::fromStdString(message)}}));
    const QJsonObject f = report["forecast"].toObject();
    EXPECT_EQ(f["stop"].toObject(),
              (QJsonObject{{"year", 1}, {"message", QString::fromStdString(message)}}));
    // Zero years after the first: the arrays keep one entry each, for year 0, although the period
    // asked for was the default 5.
    expectYearZeroIsTheCheck(report, 0);

    const Outcome text = runCli(args);
    EXPECT_EQ(text.status, 1);
    // The text report puts the error on its very first line, ahead of the results; the same
    // message appears again inside the forecast section.
    EXPECT_EQ(text.out.rfind("Ошибка (Прогноз на период планирования): " + message + "\n", 0), 0u)
        << text.out.substr(0, 200);
    const size_t section = text.out.find(kSection);
    ASSERT_NE(section, std::string::npos);
    // Comparing the position with 0 ties the text to the start of the body: the parameters, then
    // the reason for the stop, then the totals of the years that were calculated.
    EXPECT_EQ(text.out.substr(section + kSection.size())
                  .find("Рост количества каналов в год, %: Абонент ТфОП "
                        "100.0, Абонент GSM 0.0, Абонент NMT-450 0.0; "
                        "период планирования, лет: 5; ρ = 0.20 Эрл\n" +
                        message + "\n\nИтоги по годам:\n"),
              0u);
}

TEST(ForecastCommandLine, WithoutAStructureThereIsNoForecast)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("empty-count.json"));
    compute::Design design;
    // An empty channel count makes the structure stage fail, so the forecast has no year 0 to
    // start from.
    design.Emcost_tabl.setCell(2, 3, "");
    ASSERT_EQ(io::saveDesign(design, path), QString());
    const Outcome o = runCli({"--design", path.toStdString(), "--forecast", "--format", "json"});
    EXPECT_EQ(o.status, 1);
    const QJsonObject report = json(o);
    EXPECT_EQ(report["error"].toObject()["stage"].toString(), "structure");
    // A forecast that was asked for but could not be made keeps its key with null, which sets it
    // apart from a run without `--forecast`, where the key is absent.
    EXPECT_TRUE(report.contains("forecast"));
    EXPECT_TRUE(report["forecast"].isNull());
    const Outcome text = runCli({"--design", path.toStdString(), "--forecast"});
    EXPECT_NE(text.out.find("=== Прогноз на период планирования ===\n\nРост количества каналов в "
                            "год, %: Абонент ТфОП 0.0, Абонент GSM 0.0, Абонент NMT-450 0.0; "
                            "период планирования, лет: 5; ρ = 0.20 Эрл\nПрогноз не выполнен: "
                            "структура сети ОКС №7 не вычислена\n"),
              std::string::npos);
}

TEST(ForecastCommandLine, CsvHasTheForecastTableOnlyWhenAskedFor)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(runCli({"--csv", dir.path().toStdString()}).status, 0);
    // This has to be checked before the second run, which writes into the same folder.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Прогноз.csv"))));
    ASSERT_EQ(runCli({"--csv", dir.path().toStdString(), "--forecast", "--years", "1"}).status, 0);
    QFile file(dir.filePath(QStringLiteral("Прогноз.csv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Splitting at the line feed leaves the carriage return at the end of each line, hence the
    // `\r` in the expected texts.
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 27); // header, 25 link sets, the empty text after the last CR LF
    // The file starts with the UTF-8 byte order mark. With `--years 1` each of the two counts has
    // two columns, year 0 and year 1.
    EXPECT_EQ(lines[0].toStdString(),
              "\xEF\xBB\xBFСтанция А;Станция Б;По программе, год 0;По программе, год 1;По E.733, "
              "год 0;По E.733, год 1;Год исчерпания по программе;Год исчерпания по E.733;Больше "
              "16 звеньев с года\r");
    // The counts 7 and 2 repeat in year 1 because nothing grows; a dash stands where the JSON
    // report has null.
    EXPECT_EQ(lines[1].toStdString(), "МнТС-1;АМТС-2;7;7;2;2;-;-;-\r");
}

TEST(ForecastCommandLine, TheReportHasTheForecastWithItsChart)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Both calls write the same file, so its contents are returned before the next run replaces
    // them. The checks inside are EXPECT because the ASSERT macros cannot be used in a function
    // that returns a value.
    const auto report = [&](const std::vector<std::string> &more) {
        const std::string path = dir.filePath(QStringLiteral("report.html")).toStdString();
        std::vector<std::string> args = {"--report", path};
        args.insert(args.end(), more.begin(), more.end());
        EXPECT_EQ(runCli(args).status, 0);
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    };
    const QString plain = report({});
    EXPECT_FALSE(plain.contains(QStringLiteral("Прогноз")));
    const QString html = report({"--forecast", "--growth-nmt", "-50", "--years", "2"});
    const qsizetype section = html.indexOf(QStringLiteral(
        "<h2 style=\"page-break-before: always\">Прогноз на период планирования</h2>"));
    ASSERT_GE(section, 0);
    // After the check by E.733, before the network picture.
    EXPECT_GT(section, html.indexOf(QStringLiteral(">Проверка сети по E.733</h2>")));
    EXPECT_LT(section, html.indexOf(QStringLiteral(">Схема сети</h2>")));
    EXPECT_TRUE(html.contains(QStringLiteral(
        "<p>Рост количества каналов в год, %: Абонент ТфОП 0.0, Абонент GSM 0.0, Абонент NMT-450 "
        "-50.0; период планирования, лет: 2; ρ = 0.20 Эрл</p>")));
    EXPECT_TRUE(html.contains(QStringLiteral("Итоги по годам:")));
    EXPECT_TRUE(html.contains(QStringLiteral("Пучки звеньев сигнализации по годам:")));
    EXPECT_TRUE(html.contains(QStringLiteral("По E.733, год 2")));
    // The chart is one picture more than the report without the forecast has, an SVG element
    // with its texts as texts.
    EXPECT_EQ(html.count(QStringLiteral("<svg ")), plain.count(QStringLiteral("<svg ")) + 1);
    EXPECT_TRUE(html.contains(QStringLiteral("<title>Прогноз на период планирования</title>")));
}

// Year 0 equals the structure and its check on every generated design, whatever its options,
// with growth.
TEST(ForecastCommandLine, YearZeroIsTheStructureOnEveryGeneratedDesign)
{
    const QDir folder(QStringLiteral(SS7_GENERATED_DESIGNS));
    const QStringList designs =
        folder.entryList({QStringLiteral("case_*.json")}, QDir::Files, QDir::Name);
    // A missing or incomplete folder would give a short list, and the loop would then pass having
    // checked little or nothing.
    ASSERT_EQ(designs.size(), 300);
    int forecasts = 0;
    for (const QString &name : designs) {
        SCOPED_TRACE(name.toStdString());
        // Each design has its own options beside it, in a file of the same name: those for
        // `case_x.json` are in `case_x.args`.
        QFile argsFile(folder.filePath(
            QString(name).replace(QStringLiteral(".json"), QStringLiteral(".args"))));
        ASSERT_TRUE(argsFile.open(QIODevice::ReadOnly));
        // The options are split at white space, so none of them can contain a space.
        std::istringstream words(argsFile.readAll().toStdString());
        std::vector<std::string> args = {"--design",   folder.filePath(name).toStdString(),
                                         "--forecast", "--years",
                                         "2",          "--growth-fixed",
                                         "10",         "--growth-gsm",
                                         "25",         "--growth-nmt",
                                         "-5",         "--format",
                                         "json"};
        for (std::string word; words >> word;)
            args.push_back(word);
        const Outcome o = runCli(args);
        // Status 1 is accepted, since a design may fail at some stage and still give a report;
        // status 2 would mean there is no JSON to read.
        ASSERT_NE(o.status, 2) << o.err;
        const QJsonObject report = json(o);
        ASSERT_TRUE(report.contains("forecast"));
        // Without a check there is no year 0 to compare, and the forecast must then be null as
        // well.
        if (report["itu"].isNull()) {
            EXPECT_TRUE(report["forecast"].isNull());
            continue;
        }
        // Counted before the look at `stop`, so forecasts that broke off are included in the total
        // below.
        ++forecasts;
        const QJsonObject f = report["forecast"].toObject();
        if (!f["stop"].isNull()) {
            EXPECT_EQ(report["error"].toObject()["stage"].toString(), "forecast");
            continue;
        }
        expectYearZeroIsTheCheck(report, 2);
    }
    // Most of the designs have a structure to forecast.
    EXPECT_GT(forecasts, 150);
}

} // namespace
