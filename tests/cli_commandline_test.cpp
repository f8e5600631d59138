/*
 * Feeds whole command lines to runCli and checks the exit status, the output and the error text
 * that come back. A refused command line gives status 2, no output, and one message followed by
 * the usage; help and version give status 0 and no error text. The usage is held once here and
 * serves both the refusals and the help, which must begin with it, so a changed option or wording
 * has to be matched here.
 */
#include "tests/support/clirun.h"

#include "cli/batch.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// A closing newline adds no empty last line, and an empty text gives an empty vector, so callers
// either check the size or use at(), which throws.
std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

std::string joined(const std::vector<std::string> &args)
{
    std::string text;
    for (const std::string &arg : args)
        text += (text.empty() ? "" : " ") + arg;
    return text;
}

// Compared byte for byte, so the line breaks and the indentation of the continuation rows count
// too.
const char *const kUsage =
    "Использование: ss7plan-cli [--design FILE] [--check] [--min N] "
    "[--max N]\n"
    "                           [--criterion load|delay] [--links "
    "reserve|own]\n"
    "                           [--format text|json] [--diagram FILE] [--rho VALUE]\n"
    "                           [--report FILE] [--csv DIR] [--compare FILE]\n"
    "                           [--forecast] [--growth-fixed PERCENT]\n"
    "                           [--growth-gsm PERCENT] [--growth-nmt PERCENT]\n"
    "                           [--years N] [--distances-from-coordinates]\n"
    "                           [--hide-below N] [--pick K]\n";

TEST(CommandLineTest, RefusedCommandLineNamesTheArgumentAsGivenThenTheUsage)
{
    // -h and --help are one option, and the second spelling given is the one named. In a repeat
    // --format=json counts as --format, yet --help=yes is quoted whole. After -- even --check is
    // an unknown argument, and of a.json and b.json the first is named. 010 and -5 reach --min as
    // its value and are refused there. --links= is judged as an empty value, while --design=
    // counts as having none.
    const struct
    {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--check", "--check"}, "параметр «--check» указан дважды"},
        {{"-h", "--help"}, "параметр «--help» указан дважды"},
        {{"--format=json", "--format", "text"}, "параметр «--format» указан дважды"},
        {{"-min", "10"}, "неизвестный параметр «-min»"},
        {{"-x"}, "неизвестный параметр «-x»"},
        {{"-hx"}, "неизвестный параметр «-hx»"},
        {{"--Check"}, "неизвестный параметр «--Check»"},
        {{"--", "--check"}, "неизвестный параметр «--check»"},
        {{"--check", "a.json", "b.json"}, "неизвестный параметр «a.json»"},
        {{"--help=yes"}, "неизвестный параметр «--help=yes»"},
        {{"--design="}, "у параметра «--design» нет значения"},
        {{"--check", "--max"}, "у параметра «--max» нет значения"},
        {{"--min=0"}, "«--min»: «0» не является целым числом от 1 до 320"},
        {{"--min", "010"}, "«--min»: «010» не является целым числом от 1 до 320"},
        {{"--min", "-5"}, "«--min»: «-5» не является целым числом от 1 до 320"},
        {{"--links=", "--format", "json"},
         "«--links»: недопустимое значение «» (допускается reserve или own)"},
        // The first value at fault in the order given.
        {{"--format", "xml", "--criterion", "fast"},
         "«--format»: недопустимое значение «xml» (допускается text или json)"},
        {{"--min", "20", "--max", "x", "--criterion", "bad"},
         "«--max»: «x» не является целым числом от 1 до 320"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(joined(c.args));
        const Outcome o = runCli(c.args);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        // Equality on the whole text also rules out a second message when several arguments are at
        // fault.
        EXPECT_EQ(o.err,
                  "ss7plan-cli: " + c.message + "\n" + kUsage + "Подробнее: ss7plan-cli --help\n");
    }
}

TEST(CommandLineTest, ValuesAfterAnEqualsSignAreTakenAsTheNextArgument)
{
    const Outcome joinedForm = runCli({"--format=json", "--min=20", "--criterion=delay"});
    const Outcome apart = runCli({"--format", "json", "--min", "20", "--criterion", "delay"});
    EXPECT_EQ(joinedForm.status, 0);
    EXPECT_EQ(joinedForm.err, "");
    EXPECT_EQ(joinedForm.out, apart.out);
    const QJsonObject json =
        QJsonDocument::fromJson(QByteArray::fromStdString(joinedForm.out)).object();
    // A missing key reads as undefined, not null, so this also fails when the output is no JSON at
    // all.
    EXPECT_TRUE(json["error"].isNull());
    // A value that starts like an option is still the value.
    const Outcome dashed = runCli({"--design", "--check"});
    EXPECT_EQ(dashed.status, 2);
    // rfind from position 0 can match only at the start, which makes this a test for a prefix:
    // --check stands where the name of the file belongs.
    EXPECT_EQ(lines(dashed.err).at(0).rfind("ss7plan-cli: --check: ", 0), 0u) << dashed.err;
}

TEST(CommandLineTest, HelpListsEveryOptionWithItsDefaultAndTheExitStatuses)
{
    const Outcome o = runCli({"--help"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out.rfind(kUsage, 0), 0u) << o.out;
    // Each option starts its row; its default closes its text.
    const struct
    {
        // The closing space ends the option's text, so a longer name cannot match; the row of
        // --distances-from-coordinates ends in a line break instead.
        const char *row;
        const char *byDefault;
    } options[] = {
        {"  --design FILE ", "По умолчанию: встроенный проект из девяти станций."},
        {"  --check ", "По умолчанию: проверки не выполняются."},
        {"  --min N ", "По умолчанию: значение проекта, иначе 10."},
        {"  --max N ", "иначе 60."},
        {"  --criterion load|delay ", "По умолчанию: load."},
        {"  --links reserve|own ", "По умолчанию: reserve."},
        {"  --format text|json ", "По умолчанию: text."},
        {"  --diagram FILE ", "По умолчанию: схема не рисуется."},
        {"  --rho VALUE ", "По умолчанию: 0.20."},
        {"  --report FILE ", "По умолчанию: отчёт не записывается."},
        {"  --csv DIR ", "По умолчанию: файлы CSV не записываются."},
        {"  --compare FILE ", "По умолчанию: сравнение не выполняется."},
        {"  --forecast ", "По умолчанию: прогноз не выполняется."},
        {"  --growth-fixed PERCENT ", "По умолчанию: значение проекта, иначе 0.0."},
        {"  --growth-gsm PERCENT ", "По умолчанию: значение проекта, иначе 0.0."},
        {"  --growth-nmt PERCENT ", "По умолчанию: значение проекта, иначе 0.0."},
        {"  --years N ", "По умолчанию: значение проекта, иначе 5."},
        {"  --distances-from-coordinates\n",
         "По умолчанию: матрица расстояний берётся из проекта."},
        {"  --hide-below N ", "По умолчанию: 0, показаны все связи."},
        {"  --pick K ", "По умолчанию: станция не выделена."},
        {"  -h, --help ", nullptr},
        {"  -v, --version ", nullptr},
    };
    size_t last = 0;
    for (const auto &option : options) {
        SCOPED_TRACE(option.row);
        // The line break in front ties the match to the start of a row, past the usage at the top,
        // where the options stand in brackets.
        const size_t at = o.out.find(std::string("\n") + option.row);
        ASSERT_NE(at, std::string::npos);
        EXPECT_GT(at, last);
        last = at;
        if (option.byDefault) {
            // An option's text runs to the next row that starts with a dash, so a default counts
            // only under its own option. Were there no further row, find would give npos and
            // substr would stop at the end of the text.
            const size_t next = o.out.find("\n  -", at + 1);
            const std::string text = o.out.substr(at, next - at);
            EXPECT_NE(text.find(option.byDefault), std::string::npos) << text;
        }
    }
    // Without this heading find gives npos and substr throws, which fails the test.
    const std::string statuses = o.out.substr(o.out.find("Коды завершения:\n"));
    const std::vector<std::string> statusLines = lines(statuses);
    ASSERT_GE(statusLines.size(), 4u) << statuses;
    EXPECT_EQ(statusLines[1], "  0  все расчёты выполнены;");
    EXPECT_EQ(statusLines[2].rfind("  1  расчёт остановлен ошибкой", 0), 0u);
    EXPECT_EQ(statusLines[3].rfind("  2  неверна командная строка или файл проекта", 0), 0u);

    const Outcome shortForm = runCli({"-h"});
    EXPECT_EQ(shortForm.out, o.out);
    // Asked for with other options, the help comes instead of the report.
    const Outcome withOthers = runCli({"--format", "json", "--help"});
    EXPECT_EQ(withOthers.status, 0);
    EXPECT_EQ(withOthers.out, o.out);
}

TEST(CommandLineTest, VersionIsOneLineWithTheProgramsRelease)
{
    for (const char *option : {"--version", "-v"}) {
        SCOPED_TRACE(option);
        const Outcome o = runCli({option});
        EXPECT_EQ(o.status, 0);
        // Holds the release number itself, so it must change together with the program's version.
        EXPECT_EQ(o.out, "ss7plan-cli 1.1.0\n");
        EXPECT_EQ(o.err, "");
    }
}

} // namespace
