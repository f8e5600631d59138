#include "compute/coordinates.h"

#include "compute/warnings.h"
#include "grid/numtext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

void place(compute::Design &d, int station, const char *latitude, const char *longitude)
{
    d.Koord_tabl.setCell(compute::kLatitudeColumn, station, latitude);
    d.Koord_tabl.setCell(compute::kLongitudeColumn, station, longitude);
}

TEST(Coordinates, TextsThatAreCoordinates)
{
    struct Case
    {
        const char *text;
        int limit;
        bool valid;
        long double value;
    } cases[] = {
        {"53.9000", 90, true, 53.9L}, {"53.9", 90, true, 53.9L},
        {"-90", 90, true, -90.0L},    {"90.0000", 90, true, 90.0L},
        {"0", 90, true, 0.0L},        {"-179.9999", 180, true, -179.9999L},
        {"180", 180, true, 180.0L},   {"90.0001", 90, false, 0},
        {"-180.0001", 180, false, 0}, {"53.90001", 90, false, 0},
        {"53,9", 90, false, 0},       {"", 90, false, 0},
        {"-", 90, false, 0},          {"53.", 90, false, 0},
        {".5", 90, false, 0},         {"+53.9", 90, false, 0},
        {" 53.9", 90, false, 0},      {"1000", 180, false, 0},
        {"53.9e1", 90, false, 0},     {"--1", 90, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<long double> v = compute::coordinateValue(c.text, c.limit);
        ASSERT_EQ(v.has_value(), c.valid);
        if (c.valid) {
            EXPECT_NEAR(static_cast<double>(*v), static_cast<double>(c.value), 1e-12);
        }
    }
}

TEST(Coordinates, RouteFactorTexts)
{
    struct Case
    {
        const char *text;
        std::optional<int> hundredths;
    } cases[] = {
        {"1.00", 100},          {"1", 100},
        {"1.5", 150},           {"3.00", 300},
        {"2.99", 299},          {"0.99", std::nullopt},
        {"3.01", std::nullopt}, {"1.005", std::nullopt},
        {"", std::nullopt},     {"1,5", std::nullopt},
        {"-1", std::nullopt},   {"10", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(compute::routeFactorValue(c.text), c.hundredths);
    }
}

// Distances worked by hand on the sphere of radius 6371.0 km.
TEST(Coordinates, GreatCircleDistances)
{
    struct Case
    {
        const char *name;
        compute::Coordinate a;
        compute::Coordinate b;
        double km;
        int factor;
        int routeKm;
    } cases[] = {
        // One degree of latitude: 6371 * pi / 180 = 111.19493 km.
        {"one degree of latitude", {0, 0}, {1, 0}, 111.19493, 100, 111},
        // The same along a meridian far north: latitude alone counts.
        {"one degree near the pole", {88, 40}, {89, 40}, 111.19493, 100, 111},
        // The route factor multiplies before rounding: 111.19493 * 1.5 = 166.79239,
        // * 3 = 333.58478.
        {"route factor 1.50", {0, 0}, {1, 0}, 111.19493, 150, 167},
        {"route factor 3.00", {0, 0}, {1, 0}, 111.19493, 300, 334},
        // Half the equator: pi * 6371 = 20015.08680 km.
        {"antipodes", {0, 0}, {0, 180}, 20015.08680, 100, 20015},
        {"same place", {53.9L, 27.5667L}, {53.9L, 27.5667L}, 0, 100, 0},
        // Minsk (53.9000, 27.5667) to Brest (52.1333, 23.6667): dphi = -1.7667 deg =
        // -0.0308347 rad, dlambda = -3.9 deg = -0.0680678 rad; sin^2(dphi/2) = 0.000237676,
        // cos(53.9) cos(52.1333) = 0.361664, sin^2(dlambda/2) = 0.00115786; h = 0.000656433,
        // asin(sqrt(h)) = 0.0256238; 2 * 6371 * 0.0256238 = 326.498 km; * 1.25 = 408.122.
        {"Minsk to Brest", {53.9L, 27.5667L}, {52.1333L, 23.6667L}, 326.498, 100, 326},
        {"Minsk to Brest by 1.25", {53.9L, 27.5667L}, {52.1333L, 23.6667L}, 326.498, 125, 408},
        // Across the date line: 179.5 E to 179.5 W is one degree at the equator.
        {"across the date line", {0, 179.5L}, {0, -179.5L}, 111.19493, 100, 111},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(static_cast<double>(compute::greatCircleKm(c.a, c.b)), c.km, 0.001);
        EXPECT_EQ(compute::routeKm(c.a, c.b, c.factor), c.routeKm);
        EXPECT_EQ(compute::routeKm(c.b, c.a, c.factor), c.routeKm);
    }
}

TEST(Coordinates, WholeKilometresRoundHalvesUp)
{
    const struct
    {
        long double km;
        int32_t whole;
    } cases[] = {{0.5L, 1},
                 {1.5L, 2},
                 {2.5L, 3},
                 {110.5L, 111},
                 {110.4999L, 110},
                 {0.0L, 0},
                 {20015.4999L, 20015},
                 {3.49L, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<double>(c.km));
        EXPECT_EQ(compute::roundKmHalfUp(c.km), c.whole);
    }
}

// Stations 1 and 2 one degree of latitude apart, 3 one degree of longitude east of 1 at the
// equator, 4 without coordinates.
compute::Design fourStations()
{
    compute::Design d;
    d.fields.Ntipestation = "4";
    place(d, 1, "0", "0");
    place(d, 2, "1", "0");
    place(d, 3, "0", "1");
    d.Km_tabl.setCell(1, 4, "77");
    d.Km_tabl.setCell(4, 2, "88");
    return d;
}

TEST(Coordinates, FillingWritesBothCellsOfEveryPairWithCoordinates)
{
    compute::Design d = fourStations();
    d.Ktrass = "1.50";
    compute::RecordedWarnings warnings;
    EXPECT_EQ(compute::fillDistancesFromCoordinates(d, warnings), 3);
    // 1-2 and 1-3: 111.19493 * 1.5 = 166.79 -> 167; 2-3: acos(cos 1 deg cos 1 deg) on the
    // sphere = 1.41413 deg = 157.2460 km, * 1.5 = 235.869 -> 236. The cells of station 4 stay.
    EXPECT_EQ(d.Km_tabl.visibleRows(),
              (Rows{"-|МнТС-1|АМТС-2|Velcom|BelSEL", "МнТС-1|-|167|167|0", "АМТС-2|167|-|236|88",
                    "Velcom|167|236|-|0", "BelSEL|77|0|0|-"}));
    EXPECT_EQ(warnings.texts,
              (std::vector<std::string>{
                  "Нет координат у станций «BelSEL»: расстояния до них оставлены как были"}));
}

TEST(Coordinates, StationsWithoutCoordinatesAreNamedInOneWarning)
{
    compute::Design d; // nine stations
    place(d, 1, "53.9", "27.5667");
    place(d, 9, "52.1333", "23.6667");
    place(d, 4, "53.9", "");              // a latitude alone is no place
    d.TipeStation_tabl.setCell(0, 6, ""); // a station without an index is named by number
    compute::RecordedWarnings warnings;
    EXPECT_EQ(compute::fillDistancesFromCoordinates(d, warnings), 2);
    EXPECT_EQ(d.Km_tabl.cell(1, 9), "326");
    EXPECT_EQ(d.Km_tabl.cell(9, 1), "326");
    EXPECT_EQ(d.Km_tabl.cell(1, 2), "0");
    EXPECT_EQ(warnings.texts,
              (std::vector<std::string>{
                  "Нет координат у станций «АМТС-2», «Velcom», «BelSEL», «АМТС-3», «6», "
                  "«АМТС-5», «АМТС-6»: расстояния до них оставлены как были"}));
}

TEST(Coordinates, EveryStationPlacedGivesNoWarning)
{
    compute::Design d;
    d.fields.Ntipestation = "3";
    place(d, 1, "10", "10");
    place(d, 2, "10", "10");
    place(d, 3, "-10", "10");
    // Cells beyond n stay whatever they hold.
    d.Km_tabl.setCell(4, 1, "5");
    compute::RecordedWarnings warnings;
    EXPECT_EQ(compute::fillDistancesFromCoordinates(d, warnings), 3);
    EXPECT_TRUE(warnings.texts.empty());
    // 20 degrees of latitude: 2223.8985 km.
    EXPECT_EQ(d.Km_tabl.visibleRows(), (Rows{"-|МнТС-1|АМТС-2|Velcom", "МнТС-1|-|0|2224",
                                             "АМТС-2|0|-|2224", "Velcom|2224|2224|-"}));
    EXPECT_EQ(d.Km_tabl.cell(4, 1), "5");
}

TEST(Coordinates, BadTextsStopBeforeAnythingIsWritten)
{
    struct Case
    {
        const char *name;
        int station;
        const char *latitude;
        const char *longitude;
        const char *factor;
        const char *message;
    } cases[] = {
        {"latitude beyond the pole", 2, "91", "10", "1.00",
         "Координаты станции 2 («АМТС-2»): широта «91» не является числом от -90 до 90 с не "
         "более чем 4 знаками после точки"},
        {"longitude with a comma", 3, "10", "27,5", "1.00",
         "Координаты станции 3 («Velcom»): долгота «27,5» не является числом от -180 до 180 с не "
         "более чем 4 знаками после точки"},
        {"route factor below one", 2, "10", "10", "0.90",
         "Коэффициент трассы «0.90» не является числом от 1.00 до 3.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        compute::Design d = fourStations();
        place(d, c.station, c.latitude, c.longitude);
        d.Ktrass = c.factor;
        const compute::Design before = d;
        compute::RecordedWarnings warnings;
        try {
            compute::fillDistancesFromCoordinates(d, warnings);
            ADD_FAILURE() << "no error";
        } catch (const grid::Error &e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_EQ(d.Km_tabl.visibleRows(), before.Km_tabl.visibleRows());
        EXPECT_TRUE(warnings.texts.empty());
    }
}

TEST(Coordinates, GridFollowsTheStationList)
{
    compute::Design d;
    place(d, 11, "55", "30");
    d.fields.Ntipestation = "4";
    d.TipeStation_tabl.setCell(1, 2, "Гродно");
    compute::prepareCoordinateGrid(d);
    EXPECT_EQ(d.Koord_tabl.visibleRows(),
              (Rows{"Индекс станции|Наименование|Широта|Долгота", "МнТС-1|МЦК-1 Минск||",
                    "АМТС-2|Гродно||", "Velcom|ЦКПС Velcom||", "BelSEL|ЦКПС BelSEL||"}));
    d.fields.Ntipestation = "11";
    compute::prepareCoordinateGrid(d);
    EXPECT_EQ(d.Koord_tabl.rowCount(), 12);
    EXPECT_EQ(d.Koord_tabl.visibleRows()[11], "АМТС11||55|30");
}

// Three stations worked by hand: at latitudes 59, 61 and 60 (mean 60, where a degree of
// longitude is cos 60 = 0.5 of one of latitude), longitudes 0, 0 and 4. Projected (x = 0.5 lon,
// y = -lat): (0, -59), (0, -61), (2, -60); middle (1, -60), extent 2 both ways, so with radius
// 220 one degree is 220 units.
TEST(Coordinates, ProjectionOfThreeStations)
{
    const std::vector<std::optional<compute::Coordinate>> stations = {
        compute::Coordinate{59, 0}, compute::Coordinate{61, 0}, compute::Coordinate{60, 4},
        std::nullopt};
    const std::vector<compute::NodePosition> places = compute::coordinateLayout(stations, 220, 48);
    ASSERT_EQ(places.size(), 4u);
    EXPECT_EQ(places[0], (compute::NodePosition{-220, 220}));  // south-west
    EXPECT_EQ(places[1], (compute::NodePosition{-220, -220})); // north-west
    EXPECT_EQ(places[2], (compute::NodePosition{220, 0}));     // east
    // The one without coordinates on the circle of 220 + 100 around them, at the top.
    EXPECT_EQ(places[3], (compute::NodePosition{0, -320}));
}

TEST(Coordinates, StationsOfOneCitySpreadOnARing)
{
    // Two stations in one place and one 2 degrees of latitude south: the pair shares a ring of
    // diameter 48 (the gap) around its place.
    const std::vector<std::optional<compute::Coordinate>> stations = {
        compute::Coordinate{50, 20}, compute::Coordinate{50, 20}, compute::Coordinate{48, 20}};
    const std::vector<compute::NodePosition> places = compute::coordinateLayout(stations, 200, 48);
    EXPECT_EQ(places[0], (compute::NodePosition{0, -224}));
    EXPECT_EQ(places[1], (compute::NodePosition{0, -176}));
    EXPECT_EQ(places[2], (compute::NodePosition{0, 200}));
}

TEST(Coordinates, WithoutCoordinatesTheLayoutIsTheCircle)
{
    const std::vector<std::optional<compute::Coordinate>> stations(4);
    const std::vector<compute::NodePosition> places = compute::coordinateLayout(stations, 220, 48);
    EXPECT_EQ(places,
              (std::vector<compute::NodePosition>{{0, -220}, {220, 0}, {0, 220}, {-220, 0}}));
}

} // namespace
