/*
 * Compares the built-in design with variant files through the batch runner and checks what is said
 * of the differences. The variants are small changes to the built-in design, written to a file
 * that is named after --compare. The JSON output, the text output and the report file are each
 * examined, with values of A beside those of B. The exit status follows A's run: a variant that
 * stops midway still gives 0, while one that cannot be read gives 2.
 */
#include "compute/design.h"
#include "io/designfile.h"
#include "tests/support/clirun.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

namespace {

// The batch runner's --compare: the built-in design (A) against a file of another variant (B).
class Compare : public DesignFilesTest
{
protected:
    Compare() : DesignFilesTest("variant") {}

    // Output that is no JSON, or has no comparison, gives an empty object here, not an error; the
    // failure then shows in the checks on its contents.
    static QJsonObject comparisonOf(const Outcome &o)
    {
        return QJsonDocument::fromJson(QByteArray::fromStdString(o.out))
            .object()["comparison"]
            .toObject();
    }
};

TEST_F(Compare, TheBuiltInDesignAgainstItselfDiffersNowhere)
{
    const std::string same = designFile([](compute::Design &) {});
    const Outcome o = runCli({"--compare", same, "--format", "json"});
    ASSERT_EQ(o.status, 0) << o.err;
    const QJsonObject c = comparisonOf(o);
    // QJsonObject sorts its keys, so this list is alphabetical and says nothing of the order in
    // the output.
    EXPECT_EQ(c.keys(), (QStringList{"error", "fields", "grids", "linksets", "other", "totals"}));
    EXPECT_EQ(c["other"].toString().toStdString(), same);
    EXPECT_TRUE(c["error"].isNull());
    EXPECT_TRUE(c["fields"].toArray().isEmpty());
    EXPECT_TRUE(c["grids"].toArray().isEmpty());
    EXPECT_EQ(c["totals"].toObject(), (QJsonObject{{"load", QJsonArray{1797, 1797}},
                                                   {"reserveLoad", QJsonArray{5391, 5391}},
                                                   {"reserveLinks", QJsonArray{42, 42}},
                                                   {"optimisedLinks", QJsonArray{37, 37}},
                                                   {"ituLinks", QJsonArray{27, 27}}}));
    const QJsonArray linkSets = c["linksets"].toArray();
    ASSERT_EQ(linkSets.size(), 25);
    for (const QJsonValue &v : linkSets) {
        const QJsonObject s = v.toObject();
        SCOPED_TRACE((s["a"].toString() + "-" + s["b"].toString()).toStdString());
        EXPECT_TRUE(s["inA"].toBool());
        EXPECT_TRUE(s["inB"].toBool());
        // The name with A or B added gives the two keys compared: loadA against loadB, and so on.
        for (const char *value :
             {"load", "reserveLoad", "reserveLinks", "optimisedLinks", "ituLinks"})
            EXPECT_EQ(s[QString(value) + "A"], s[QString(value) + "B"]) << value;
    }

    // The text report ends with the comparison.
    const Outcome text = runCli({"--compare", same});
    ASSERT_EQ(text.status, 0) << text.err;
    const size_t at = text.out.find("=== Сравнение с вариантом «" + same +
                                    "» ===\n\n"
                                    "Варианты не различаются\n\n"
                                    "Итоги:\n");
    ASSERT_NE(at, std::string::npos) << text.out.substr(text.out.size() - 600);
    // A missing summary gives npos, the largest size_t, so this comparison fails then too.
    EXPECT_GT(at, text.out.find("=== Сводка по пучкам ==="));
}

TEST_F(Compare, AChangedChannelCountShowsInTheCellsAndTheLinkSets)
{
    // 1-2 with 1500 channels instead of 959: Round(230 × 1500 × 0.001) = 345 instead of 221; with
    // reservation 1381 - 221 + 345 = 1505, 8 links; its reserve through АМТС-3 adds the 124 to
    // 1-5 and 2-5 too: 5391 + 3 × 124 = 5763 in all. The variant's file has thresholds of its own;
    // A's hold.
    const std::string more = designFile([](compute::Design &d) {
        d.Emcost_tabl.setCell(2, 1, "1500");
        // A threshold is left out of the comparison of fields, whose list stays empty below in
        // spite of this value.
        d.fields.Min = "30";
    });
    const Outcome o = runCli({"--compare", more, "--format", "json"});
    ASSERT_EQ(o.status, 0) << o.err;
    const QJsonObject c = comparisonOf(o);
    EXPECT_TRUE(c["fields"].toArray().isEmpty());
    // One entry for the one table that differs, with its count of cells and the cells themselves
    // as column, row, A's text and B's text.
    EXPECT_EQ(c["grids"].toArray(),
              (QJsonArray{QJsonObject{{"name", "Emcost_tabl"},
                                      {"cells", 1},
                                      {"first", QJsonArray{QJsonArray{2, 1, "959", "1500"}}}}}));
    const QJsonObject first = c["linksets"].toArray()[0].toObject();
    EXPECT_EQ(first, (QJsonObject{{"a", "МнТС-1"},
                                  {"b", "АМТС-2"},
                                  {"inA", true},
                                  {"inB", true},
                                  {"loadA", 221},
                                  {"loadB", 345},
                                  {"reserveLoadA", 1381},
                                  {"reserveLoadB", 1505},
                                  {"reserveLinksA", 7},
                                  {"reserveLinksB", 8},
                                  {"optimisedLinksA", 7},
                                  {"optimisedLinksB", 8},
                                  {"ituLinksA", 2},
                                  {"ituLinksB", 2}}));
    // The keys in this order, as scripts read them.
    EXPECT_NE(o.out.find("    \"comparison\": {\n"
                         "        \"other\": "),
              std::string::npos);
    // Checked on the raw text, because parsing would lose the order. B's load is 1797 - 221 + 345
    // = 1921: the extra 124 counts once here, and three times in the reserve load.
    EXPECT_NE(o.out.find("        \"totals\": {\n"
                         "            \"load\": [1797, 1921],\n"
                         "            \"reserveLoad\": [5391, 5763],\n"),
              std::string::npos)
        << o.out.substr(o.out.find("\"totals\""), 300);
}

TEST_F(Compare, AVariantThatStopsIsComparedAsFarAsItGot)
{
    const std::string noChannels =
        designFile([](compute::Design &d) { d.Emcost_tabl.setCell(2, 1, ""); });
    const Outcome o = runCli({"--compare", noChannels, "--format", "json"});
    // A ran to its end.
    ASSERT_EQ(o.status, 0) << o.err;
    const QJsonObject c = comparisonOf(o);
    // The failure of B is carried inside the comparison, as a stage and its message, and leaves
    // the exit status at 0.
    EXPECT_EQ(c["error"].toObject(), (QJsonObject{{"stage", "structure"},
                                                  {"message", "'' is not a valid integer value"}}));
    // A default QJsonValue is null: B stopped before it had a total to set beside A's 42.
    EXPECT_EQ(c["totals"].toObject()["reserveLinks"].toArray(), (QJsonArray{42, QJsonValue()}));
    const QJsonObject first = c["linksets"].toArray()[0].toObject();
    EXPECT_TRUE(first["inA"].toBool());
    EXPECT_FALSE(first["inB"].toBool());
    // isNull is false for a missing key, so loadB must be present and null.
    EXPECT_TRUE(first["loadB"].isNull());

    const Outcome text = runCli({"--compare", noChannels});
    EXPECT_NE(text.out.find("Расчёт варианта Б остановлен («Вычисление структуры сети ОКС №7»): '' "
                            "is not a valid integer value\n"),
              std::string::npos);
}

TEST_F(Compare, TheReportEndsWithTheSummaryAndTheComparison)
{
    const std::string more =
        designFile([](compute::Design &d) { d.Emcost_tabl.setCell(2, 1, "1500"); });
    const std::string report = dir.filePath("report.html").toStdString();
    const Outcome o = runCli({"--compare", more, "--report", report});
    ASSERT_EQ(o.status, 0) << o.err;
    QFile file(QString::fromStdString(report));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    // The signs > and < around the words match the full text of an element, so a mention in
    // running text is not taken for the heading.
    const qsizetype itu = html.indexOf(QStringLiteral(">Проверка сети по E.733<"));
    const qsizetype summary = html.indexOf(QStringLiteral(">Сводка по пучкам<"));
    const qsizetype comparison = html.indexOf(
        QStringLiteral(">Сравнение с вариантом «%1»<").arg(QString::fromStdString(more)));
    const qsizetype picture = html.indexOf(QStringLiteral(">Схема сети<"));
    // indexOf gives -1 for a missing text; with this position above 0, each later one must be
    // found as well as stand further on.
    ASSERT_GT(itu, 0);
    EXPECT_GT(summary, itu);
    EXPECT_GT(comparison, summary);
    EXPECT_GT(picture, comparison);
    EXPECT_TRUE(html.contains(QStringLiteral("Пучков: 25; сигнальная нагрузка: 1797")));
    // One cell in one table changed, but three link sets get another count, as many as carry the
    // extra 124 once its reserve path is included.
    EXPECT_TRUE(html.contains(QStringLiteral(
        "Различаются: полей 0, таблиц 1 (ячеек 1); пучков с другим количеством звеньев: 3")));
    // Without --compare no comparison.
    const Outcome plain = runCli({"--report", report});
    // The same path is written again, so the file read below must be the new one, without the
    // earlier comparison.
    ASSERT_EQ(plain.status, 0) << plain.err;
    QFile again(QString::fromStdString(report));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_FALSE(
        QString::fromUtf8(again.readAll()).contains(QStringLiteral("Сравнение с вариантом")));
}

TEST_F(Compare, AnUnreadableVariantIsAnErrorOfTheCommandLine)
{
    const std::string missing = dir.filePath("нет.json").toStdString();
    // The third case names a missing file twice and still gets the message on the repeat, so the
    // command line is checked before a variant is opened.
    const struct
    {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--compare", missing},
         "ss7plan-cli: " + missing + ": Не удалось открыть файл «" + missing + "»"},
        {{"--compare="}, "ss7plan-cli: у параметра «--compare» нет значения"},
        {{"--compare", missing, "--compare", missing},
         "ss7plan-cli: параметр «--compare» указан дважды"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        const Outcome o = runCli(c.args);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err.rfind(c.message, 0), 0u) << o.err;
    }
}

} // namespace
