#pragma once

#include "compute/design.h"
#include "compute/warnings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace compute {

// The columns of Koord_tabl.
inline constexpr int kLatitudeColumn = 2;
inline constexpr int kLongitudeColumn = 3;

// Radius of the sphere the distances are measured on, km.
inline constexpr long double kEarthRadiusKm = 6371.0L;

// A station's place on the earth in degrees, north and east positive.
struct Coordinate
{
    long double latitude = 0;
    long double longitude = 0;
};

// The value of a coordinate text: an optional minus, one to three digits, optionally a point and
// one to four digits, within -limit..limit degrees; none for any other text.
std::optional<long double> coordinateValue(std::string_view text, int limit);

// The route factor in hundredths, 100..300, of a text "1", "1.5" or "1.50"; none for any other.
std::optional<int> routeFactorValue(std::string_view text);

// The key filter of Koord_tabl: Backspace, Enter, '0'..'9', '.' and '-' pass and a comma becomes
// the point; any other character shows one warning and becomes '0', as in the digit grids.
char32_t filterCoordinateKey(char32_t typed, Warnings &warnings);

// Koord_tabl as the distance window shows it: its captions, the station indices and names of
// TipeStation_tabl in columns 0 and 1, n + 1 rows visible. The coordinates stay as entered.
void prepareCoordinateGrid(Design &design);

// True when station k's row holds a latitude or a longitude.
bool hasCoordinateText(const Design &design, int station);

// The coordinates of stations 1..n (index k - 1); none where a text is empty or not a
// coordinate, so that a picture can be drawn from whatever the grid holds.
std::vector<std::optional<Coordinate>> stationCoordinates(const Design &design);

// Throws grid::Error naming the first station whose latitude or longitude is neither empty nor a
// coordinate, or a route factor that is not one.
void checkCoordinates(const Design &design);

// The great-circle distance in km on the sphere of kEarthRadiusKm (haversine formula).
long double greatCircleKm(const Coordinate &a, const Coordinate &b);

// Whole kilometres of a distance, halves up (a length is never negative).
int32_t roundKmHalfUp(long double km);

// The distance the distance matrix holds: the great-circle distance times the route factor
// (hundredths), rounded to whole kilometres, halves up.
int32_t routeKm(const Coordinate &a, const Coordinate &b, int routeFactor);

// "Расстояния по координатам": for every pair of stations 1..n that both have coordinates, both
// cells of Km_tabl get routeKm; the other cells stay. One warning names the stations without
// coordinates. Prepares the distance matrix first; throws grid::Error as checkCoordinates does,
// before anything is written. Returns the number of stations with coordinates.
int fillDistancesFromCoordinates(Design &design, Warnings &warnings);

// Node places of the layout by coordinates for stations 1..n (index k - 1): the stations with
// coordinates in an equirectangular projection around their mean latitude, centred on (0, 0)
// and scaled so that the larger extent spans 2 * radius; stations that land within minGap of
// each other (the switching centres of one city) spread on a small ring around their middle;
// the stations without coordinates on a circle of radius + 100 around them, in station order
// clockwise from the top. Without any coordinates every station is on the circle of radius.
std::vector<NodePosition> coordinateLayout(const std::vector<std::optional<Coordinate>> &stations,
                                           int radius, int minGap);

} // namespace compute
