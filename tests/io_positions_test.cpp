/*
 * Checks how a design's node positions pass through JSON: a round trip through a file, the layout
 * of the text, a design without positions, and malformed values. Each loading test first puts an
 * entry into the design it loads into, so that a successful load is seen to replace the former
 * positions and a failed one to leave them alone.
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
using compute::NodePosition;

// Taking QJsonValue lets one helper build both valid pairs and the fractions and strings that the
// loader must refuse.
QJsonArray pair(const QJsonValue &x, const QJsonValue &y)
{
    return QJsonArray{x, y};
}

TEST(DesignPositionsTest, PositionsAreSavedAndReadBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("net.json"));
    Design saved;
    saved.nodePositions[1] = {-120, 45};
    // A position at the origin is a position like another and must not be dropped as unset.
    saved.nodePositions[9] = {0, 0};
    saved.nodePositions[20] = {100000, -100000}; // a station beyond the count keeps its place
    ASSERT_EQ(io::saveDesign(saved, path), QString());
    Design read;
    // The maps are compared whole, so this entry for station 4 must be gone after the load.
    read.nodePositions[4] = {7, 7};
    ASSERT_EQ(io::loadDesign(path, read), QString());
    EXPECT_EQ(read.nodePositions, saved.nodePositions);
}

// Stations 2 and 11 tell numeric order from text order, in which "11" would come before "2".
TEST(DesignPositionsTest, PositionsComeLastAsOneLinePerStation)
{
    Design d;
    d.nodePositions[2] = {10, -3};
    d.nodePositions[11] = {4, 5};
    const std::string text = io::designToJson(d).toStdString();
    const std::string tail = "    \"nodePositions\": {\n"
                             "        \"2\": [10, -3],\n"
                             "        \"11\": [4, 5]\n"
                             "    }\n"
                             "}";
    ASSERT_GE(text.size(), tail.size());
    // The start lies one character before the tail's own length from the end, so the last
    // character of the text is left out of the comparison.
    EXPECT_EQ(text.substr(text.size() - tail.size() - 1, tail.size()), tail);
}

TEST(DesignPositionsTest, DesignWithoutPositionsIsWrittenWithoutTheKey)
{
    const std::string text = io::designToJson(Design()).toStdString();
    EXPECT_EQ(text.find("nodePositions"), std::string::npos);
    Design read;
    // Loading a design without positions must clear this entry, not keep it.
    read.nodePositions[3] = {1, 2};
    ASSERT_EQ(loadJson(builtInJson(), read), QString());
    EXPECT_TRUE(read.nodePositions.empty());
}

TEST(DesignPositionsTest, WrongPositionsAreRejectedAndTheDesignStays)
{
    struct Case
    {
        const char *tag;
        QJsonValue positions;
        const char *message;
    };
    // Shared by the cases whose station number is valid but whose value is not.
    const char *const badValue =
        "Ключ «nodePositions», станция 3: ожидается [x, y], два целых числа от -100000 до "
        "100000";
    const Case cases[] = {
        {"array", QJsonArray{pair(1, 2)}, "Ключ «nodePositions»: ожидается объект JSON"},
        {"station 0", QJsonObject{{"0", pair(1, 2)}},
         "Ключ «nodePositions»: «0» не является номером станции от 1 до 20"},
        {"station 21", QJsonObject{{"21", pair(1, 2)}},
         "Ключ «nodePositions»: «21» не является номером станции от 1 до 20"},
        {"leading zero", QJsonObject{{"05", pair(1, 2)}},
         "Ключ «nodePositions»: «05» не является номером станции от 1 до 20"},
        {"name", QJsonObject{{"МнТС-1", pair(1, 2)}},
         "Ключ «nodePositions»: «МнТС-1» не является номером станции от 1 до 20"},
        {"object value", QJsonObject{{"3", QJsonObject{{"x", 1}, {"y", 2}}}}, badValue},
        {"one number", QJsonObject{{"3", QJsonArray{1}}}, badValue},
        {"three numbers", QJsonObject{{"3", QJsonArray{1, 2, 3}}}, badValue},
        {"fraction", QJsonObject{{"3", pair(1.5, 2)}}, badValue},
        {"text", QJsonObject{{"3", pair("1", 2)}}, badValue},
        {"too far", QJsonObject{{"3", pair(0, -100001)}}, badValue},
        {"null", QJsonObject{{"3", QJsonValue()}}, badValue},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        // A fresh copy for each case, so that nodePositions is the one key that differs from a
        // design that loads.
        QJsonObject root = builtInJson();
        root["nodePositions"] = c.positions;
        Design d;
        d.nodePositions[1] = {5, 6};
        // A field unrelated to positions shows that a refused load changes nothing else either.
        d.fields.Kisp = "50";
        EXPECT_EQ(loadJson(root, d).toStdString(), c.message);
        EXPECT_EQ(d.fields.Kisp, "50");
        // The size is checked before the lookup, because indexing the map with a missing key would
        // add it.
        EXPECT_EQ(d.nodePositions.size(), 1u);
        EXPECT_EQ(d.nodePositions[1], (NodePosition{5, 6}));
    }
}

} // namespace
