/*
 * Checks how a design's growth forecast travels through the project's JSON format: written out,
 * read back, filled in when parts are absent, and refused when malformed. In memory the three
 * growth rates are integers in tenths of a percent, while the JSON holds them as quoted decimal
 * text; the period is a plain whole number of years. The reading tests start from the built-in
 * design's JSON, replace its "forecast" key and load the result into a design that already holds
 * other values, so both resetting and leaving alone become visible. An empty message from saving
 * or loading means success.
 */
#include "compute/design.h"
#include "io/designfile.h"
#include "tests/support/designjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

using compute::Design;

TEST(DesignForecastTest, RatesAndPeriodAreSavedAndReadBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("net.json"));
    Design saved;
    // Three different rates, one of them negative, reveal swapped keys or a lost sign. In tenths
    // of a percent they stand for 5.0, 12.5 and -10.0, and 20 years is the longest period the
    // reader accepts.
    saved.forecast.growthFixed = 50;
    saved.forecast.growthGsm = 125;
    saved.forecast.growthNmt = -100;
    saved.forecast.years = 20;
    ASSERT_EQ(io::saveDesign(saved, path), QString());
    Design read;
    ASSERT_EQ(io::loadDesign(path, read), QString());
    EXPECT_EQ(read.forecast.growthFixed, 50);
    EXPECT_EQ(read.forecast.growthGsm, 125);
    EXPECT_EQ(read.forecast.growthNmt, -100);
    EXPECT_EQ(read.forecast.years, 20);
}

TEST(DesignForecastTest, TheKeyComesLastAfterThePositionsAndOnlyWhenNotDefault)
{
    Design d;
    // A node position makes the "nodePositions" key appear, so the expected tail can prove that
    // "forecast" follows it.
    d.nodePositions[2] = {10, -3};
    d.forecast.growthGsm = 125;
    const std::string text = io::designToJson(d).toStdString();
    // Changing one rate writes the whole block: 125 becomes "12.5", while the untouched rates and
    // the period appear with their defaults, "0.0" and 5.
    const std::string tail = "    \"nodePositions\": {\n"
                             "        \"2\": [10, -3]\n"
                             "    },\n"
                             "    \"forecast\": {\n"
                             "        \"growth\": {\n"
                             "            \"fixed\": \"0.0\",\n"
                             "            \"gsm\": \"12.5\",\n"
                             "            \"nmt\": \"0.0\"\n"
                             "        },\n"
                             "        \"years\": 5\n"
                             "    }\n"
                             "}";
    ASSERT_GE(text.size(), tail.size());
    // The extra 1 leaves the last character of the text, which follows the closing brace, out of
    // the comparison.
    EXPECT_EQ(text.substr(text.size() - tail.size() - 1, tail.size()), tail);

    // The period alone also writes it; the defaults write nothing, so other files stay as they
    // were byte for byte.
    Design period;
    period.forecast.years = 6;
    EXPECT_NE(io::designToJson(period).toStdString().find("\"years\": 6"), std::string::npos);
    Design plain;
    plain.forecast.growthFixed = 10;
    // Going to 10 and back to 0 shows that the current value decides whether the key is written,
    // not the fact that it was once set.
    plain.forecast.growthFixed = 0;
    EXPECT_EQ(io::designToJson(plain), io::designToJson(Design()));
    EXPECT_EQ(io::designToJson(plain).toStdString().find("forecast"), std::string::npos);
}

TEST(DesignForecastTest, MissingPartsTakeTheirDefaults)
{
    const struct
    {
        const char *tag;
        QJsonValue forecast; // undefined: no key at all
        // Expected rates are in tenths of a percent: "-50.0" gives -500, "0.5" gives 5, and "100"
        // without a decimal part is accepted as 1000.
        int fixed, gsm, nmt, years;
    } cases[] = {
        {"no key", QJsonValue(QJsonValue::Undefined), 0, 0, 0, 5},
        {"empty", QJsonObject{}, 0, 0, 0, 5},
        {"years only", QJsonObject{{"years", 12}}, 0, 0, 0, 12},
        {"one rate", QJsonObject{{"growth", QJsonObject{{"nmt", "-50.0"}}}}, 0, 0, -500, 5},
        {"whole percent", QJsonObject{{"growth", QJsonObject{{"fixed", "100"}}}, {"years", 1}},
         1000, 0, 0, 1},
        {"unknown keys are ignored",
         QJsonObject{{"growth", QJsonObject{{"gsm", "0.5"}, {"lte", "x"}}}, {"note", 1}}, 0, 5, 0,
         5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag);
        QJsonObject root = builtInJson();
        if (!c.forecast.isUndefined())
            root["forecast"] = c.forecast;
        Design d;
        // Values left from before must not survive a load. With "years only", for example, the 7
        // has to become 0 although the file names no rate.
        d.forecast.growthFixed = 7;
        d.forecast.years = 9;
        ASSERT_EQ(loadJson(root, d), QString());
        EXPECT_EQ(d.forecast.growthFixed, c.fixed);
        EXPECT_EQ(d.forecast.growthGsm, c.gsm);
        EXPECT_EQ(d.forecast.growthNmt, c.nmt);
        EXPECT_EQ(d.forecast.years, c.years);
    }
}

TEST(DesignForecastTest, BadValuesRefuseTheFileNamingTheKey)
{
    // Starts with the closing quote, so each case puts the key and the rejected text in front. A
    // rate given as a JSON number has no text to show, and the quotes stay empty.
    const std::string growthTail =
        "» не является числом от -50.0 до 100.0 с одним знаком после точки (текст в кавычках)";
    // One message serves values out of range, fractions, text and null; an explicit null is
    // therefore an error, unlike an absent key, which gives 5.
    const std::string years = "Ключ «forecast.years»: ожидается целое число от 1 до 20";
    const struct
    {
        const char *tag;
        QJsonValue forecast;
        std::string message;
    } cases[] = {
        {"array", QJsonArray{}, "Ключ «forecast»: ожидается объект JSON"},
        {"text", "5.0", "Ключ «forecast»: ожидается объект JSON"},
        {"growth not an object", QJsonObject{{"growth", QJsonArray{"5.0"}}},
         "Ключ «forecast.growth»: ожидается объект JSON"},
        {"rate as a number", QJsonObject{{"growth", QJsonObject{{"fixed", 5.0}}}},
         "Ключ «forecast.growth.fixed»: «" + growthTail},
        {"rate too low", QJsonObject{{"growth", QJsonObject{{"gsm", "-50.1"}}}},
         "Ключ «forecast.growth.gsm»: «-50.1" + growthTail},
        {"rate too high", QJsonObject{{"growth", QJsonObject{{"nmt", "100.1"}}}},
         "Ключ «forecast.growth.nmt»: «100.1" + growthTail},
        {"two decimals", QJsonObject{{"growth", QJsonObject{{"nmt", "1.25"}}}},
         "Ключ «forecast.growth.nmt»: «1.25" + growthTail},
        {"comma", QJsonObject{{"growth", QJsonObject{{"fixed", "5,0"}}}},
         "Ключ «forecast.growth.fixed»: «5,0" + growthTail},
        {"years 0", QJsonObject{{"years", 0}}, years},
        {"years 21", QJsonObject{{"years", 21}}, years},
        {"years fraction", QJsonObject{{"years", 2.5}}, years},
        {"years as text", QJsonObject{{"years", "5"}}, years},
        {"years null", QJsonObject{{"years", QJsonValue()}}, years},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag);
        QJsonObject root = builtInJson();
        root["forecast"] = c.forecast;
        Design d;
        // These two values, one inside the forecast and one outside it, must outlast the refused
        // load: a bad forecast may not leave the design partly replaced.
        d.forecast.growthNmt = 33;
        d.fields.Kisp = "50";
        EXPECT_EQ(loadJson(root, d).toStdString(), c.message);
        EXPECT_EQ(d.fields.Kisp, "50");
        EXPECT_EQ(d.forecast.growthNmt, 33);
    }
}

} // namespace
