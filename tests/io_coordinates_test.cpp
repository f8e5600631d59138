/*
 * Checks how station coordinates, the route factor and the picture layout travel between a Design
 * and its JSON text. Designs are either written out and compared as text, or one key is put into
 * the document from builtInJson and the result is loaded. An empty QString from a load means
 * success, other text is the reason for the refusal. A refused load must leave the target design
 * as it was.
 */
#include "compute/coordinates.h"
#include "compute/design.h"
#include "compute/snapshot.h"
#include "io/designfile.h"
#include "tests/support/designjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <string>

namespace {

using compute::Design;

// The station number serves directly as the row, so station 1 is in row 1. Nothing is checked
// here, which lets a test set up an incomplete pair.
void place(Design &d, int station, const char *latitude, const char *longitude)
{
    d.Koord_tabl.setCell(compute::kLatitudeColumn, station, latitude);
    d.Koord_tabl.setCell(compute::kLongitudeColumn, station, longitude);
}

TEST(DesignCoordinatesTest, WrittenOnlyWhenSet)
{
    const std::string text = io::designToJson(Design()).toStdString();
    for (const char *key : {"coordinates", "routeFactor", "pictureLayout"}) {
        SCOPED_TRACE(key);
        // npos means the key occurs nowhere, so even an empty object or a default value written
        // out would fail.
        EXPECT_EQ(text.find(key), std::string::npos);
    }
}

TEST(DesignCoordinatesTest, KeysAfterTheGridsOneLinePerStation)
{
    Design d;
    place(d, 1, "53.9000", "27.5667");
    place(d, 12, "", "30.1"); // beyond the station count, half typed
    d.Ktrass = "1.25";
    d.nodePositions[2] = {10, -3};
    d.pictureLayout = compute::PictureLayout::Coordinates;
    const std::string text = io::designToJson(d).toStdString();
    // Only the end of the text is compared, which pins these keys as the last ones without
    // spelling out the grids. Stations 2 to 11 were given no coordinates and get no line.
    const std::string tail = "    \"coordinates\": {\n"
                             "        \"1\": [\"53.9000\", \"27.5667\"],\n"
                             "        \"12\": [\"\", \"30.1\"]\n"
                             "    },\n"
                             "    \"routeFactor\": \"1.25\",\n"
                             "    \"nodePositions\": {\n"
                             "        \"2\": [10, -3]\n"
                             "    },\n"
                             "    \"pictureLayout\": \"coordinates\"\n"
                             "}\n";
    // Sizes are unsigned: were the text shorter than tail, the subtraction below would wrap to a
    // huge offset and substr would throw.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);

    Design read;
    ASSERT_EQ(io::designFromJson(QByteArray::fromStdString(text), read), QString());
    EXPECT_TRUE(compute::sameDesign(read, d));
    EXPECT_EQ(read.Koord_tabl.visibleRows()[1], "МнТС-1|МЦК-1 Минск|53.9000|27.5667");
    EXPECT_EQ(read.Koord_tabl.cell(compute::kLongitudeColumn, 12), "30.1");
}

TEST(DesignCoordinatesTest, RouteFactorReadsAsTheFieldShowsIt)
{
    const struct
    {
        const char *text;
        const char *field;
    } cases[] = {{"1", "1.00"}, {"1.5", "1.50"}, {"3.00", "3.00"}, {"2.07", "2.07"}};
    // The factor is stored with two decimals, so "1.5" in the file becomes "1.50" in Ktrass, while
    // "2.07" stays as it is.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        QJsonObject root = builtInJson();
        root.insert(QStringLiteral("routeFactor"), QString::fromUtf8(c.text));
        Design d;
        ASSERT_EQ(loadJson(root, d), QString());
        EXPECT_EQ(d.Ktrass, c.field);
    }
}

TEST(DesignCoordinatesTest, BadValuesRefuseTheFile)
{
    // The number cases break one rule at a time: 90.5 has few enough decimals but lies beyond 90,
    // whereas 27.56671 lies within the range but has five decimals.
    struct Case
    {
        const char *name;
        const char *key;
        QJsonValue value;
        const char *message;
    } cases[] = {
        {"coordinates not an object", "coordinates", QJsonArray{1},
         "Ключ «coordinates»: ожидается объект JSON"},
        {"station zero", "coordinates",
         QJsonObject{{QStringLiteral("0"), QJsonArray{QStringLiteral("1"), QStringLiteral("2")}}},
         "Ключ «coordinates»: «0» не является номером станции от 1 до 20"},
        {"station 21", "coordinates",
         QJsonObject{{QStringLiteral("21"), QJsonArray{QStringLiteral("1"), QStringLiteral("2")}}},
         "Ключ «coordinates»: «21» не является номером станции от 1 до 20"},
        {"numbers instead of texts", "coordinates",
         QJsonObject{{QStringLiteral("3"), QJsonArray{53.9, 27.5}}},
         "Ключ «coordinates», станция 3: ожидается [широта, долгота], два текста в кавычках"},
        {"one text", "coordinates",
         QJsonObject{{QStringLiteral("3"), QJsonArray{QStringLiteral("53.9")}}},
         "Ключ «coordinates», станция 3: ожидается [широта, долгота], два текста в кавычках"},
        {"latitude beyond the pole", "coordinates",
         QJsonObject{
             {QStringLiteral("4"), QJsonArray{QStringLiteral("90.5"), QStringLiteral("27")}}},
         "Ключ «coordinates», станция 4: широта «90.5» не является числом от -90 до 90 с не более "
         "чем 4 знаками после точки"},
        {"longitude with five decimals", "coordinates",
         QJsonObject{
             {QStringLiteral("5"), QJsonArray{QStringLiteral("53"), QStringLiteral("27.56671")}}},
         "Ключ «coordinates», станция 5: долгота «27.56671» не является числом от -180 до 180 с "
         "не более чем 4 знаками после точки"},
        {"route factor a number", "routeFactor", QJsonValue(1.5),
         "Ключ «routeFactor»: ожидается текст в кавычках с числом от 1.00 до 3.00"},
        {"route factor too large", "routeFactor", QStringLiteral("3.5"),
         "Ключ «routeFactor»: «3.5» не является числом от 1.00 до 3.00"},
        {"route factor with a comma", "routeFactor", QStringLiteral("1,5"),
         "Ключ «routeFactor»: «1,5» не является числом от 1.00 до 3.00"},
        {"unknown layout", "pictureLayout", QStringLiteral("map"),
         "Ключ «pictureLayout»: ожидается «circle» или «coordinates»"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject root = builtInJson();
        // insert adds the key or replaces its value and leaves the rest of the document alone, so
        // the message can only come from this key.
        root.insert(QString::fromUtf8(c.key), c.value);
        Design d;
        // The target gets coordinates of its own, so a load that cleared them before refusing the
        // file would show as a difference.
        place(d, 2, "1", "2");
        const Design before = d;
        EXPECT_EQ(loadJson(root, d).toStdString(), c.message);
        EXPECT_TRUE(compute::sameDesign(d, before));
    }
}

} // namespace
