/*
 * Turns typed latitudes, longitudes and the route factor into whole-number units, and from them
 * makes distances for Km_tabl and node places for the picture. Every such text is parsed by
 * fixedValue, so the check, the distance fill and the picture accept the same spellings.
 * checkCoordinates throws on a malformed text, while stationCoordinates turns it into none.
 * fillDistancesFromCoordinates runs the check first, so a station still without a place there
 * simply has an empty text. coordinateLayout works on its arguments alone and reads no design.
 */
#include "compute/coordinates.h"

#include "compute/distances.h"
#include "compute/format.h"
#include "compute/inputrules.h"
#include "compute/texts.h"
#include "grid/numtext.h"

#include <algorithm>
#include <cmath>

namespace compute {

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

// Compares with the character range directly, so the bytes of Cyrillic letters, which may be
// negative as char, just fail the test.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits of text from pos on, at most max of them and at least one; their value in value.
bool readDigits(std::string_view text, size_t &pos, size_t max, int64_t &value, size_t &count)
{
    value = 0;
    count = 0;
    while (pos < text.size() && isDigit(text[pos])) {
        // Tested before the digit is added, so value never grows beyond max digits and cannot
        // overflow at the small limits used here. With max 4, "12345" fails at its fifth digit.
        if (++count > max)
            return false;
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    return count > 0;
}

// The value of a decimal text with up to intDigits digits before the point and up to
// fracDigits after it, in units of 10^-fracDigits; none for any other text.
std::optional<int64_t> fixedValue(std::string_view text, size_t intDigits, size_t fracDigits,
                                  bool sign)
{
    size_t pos = 0;
    bool negative = false;
    if (sign && pos < text.size() && text[pos] == '-') {
        negative = true;
        ++pos;
    }
    int64_t whole = 0;
    size_t count = 0;
    if (!readDigits(text, pos, intDigits, whole, count))
        return std::nullopt;
    int64_t fraction = 0;
    size_t places = 0;
    // A point must be followed by a digit: "53." fails because readDigits wants at least one.
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        if (!readDigits(text, pos, fracDigits, fraction, places))
            return std::nullopt;
    }
    // Anything left over, such as a space or a second point, makes the whole text invalid.
    if (pos != text.size())
        return std::nullopt;
    // Missing places count as zeros. With four places "53.9" reads fraction 9 and places 1, is
    // padded to 9000 and gives 53 * 10000 + 9000 = 539000.
    for (size_t p = places; p < fracDigits; ++p)
        fraction *= 10;
    int64_t scale = 1;
    for (size_t p = 0; p < fracDigits; ++p)
        scale *= 10;
    const int64_t value = whole * scale + fraction;
    // The sign is applied to the finished value, not to the whole part, so "-0.5" becomes -5000
    // although its whole part is 0.
    return negative ? -value : value;
}

std::string stationIndex(const Design &design, int k)
{
    return design.TipeStation_tabl.cell(0, k);
}

} // namespace

std::optional<long double> coordinateValue(std::string_view text, int limit)
{
    const std::optional<int64_t> v = fixedValue(text, 3, 4, true);
    // The range is compared in ten-thousandths of a degree, where integers are exact: for limit
    // 90, "90" gives 900000 and passes, "90.0001" gives 900001 and is refused.
    if (!v || *v > int64_t{limit} * 10000 || *v < -int64_t{limit} * 10000)
        return std::nullopt;
    return static_cast<long double>(*v) / 10000.0L;
}

std::optional<int> routeFactorValue(std::string_view text)
{
    // Two places make hundredths: "1.5" becomes 150, "3.01" becomes 301 and is refused. No sign is
    // accepted.
    const std::optional<int64_t> v = fixedValue(text, 1, 2, false);
    if (!v || *v < 100 || *v > 300)
        return std::nullopt;
    return static_cast<int>(*v);
}

char32_t filterCoordinateKey(char32_t typed, Warnings &warnings)
{
    // fixedValue knows only the point as separator, so a typed comma has to be changed here.
    if (typed == U',')
        return U'.';
    // Keys are judged one at a time without their position, so "5-3" can be typed; fixedValue
    // refuses it later.
    if (typed == U'.' || typed == U'-')
        return typed;
    return filterDigit(typed, warnings);
}

void prepareCoordinateGrid(Design &design)
{
    const int n = design.stationCount();
    grid::TextGrid &g = design.Koord_tabl;
    for (int c = 0; c < 4; ++c)
        g.setCell(c, 0, kCoordinateHeaders[c]);
    for (int k = 1; k <= n; ++k) {
        g.setCell(0, k, design.TipeStation_tabl.cell(0, k));
        g.setCell(1, k, design.TipeStation_tabl.cell(1, k));
    }
    g.setRowCount(n + 1);
    g.setColCount(4);
}

bool hasCoordinateText(const Design &design, int station)
{
    // Only the presence of text counts here; a malformed coordinate also gives true.
    return !design.Koord_tabl.cell(kLatitudeColumn, station).empty() ||
           !design.Koord_tabl.cell(kLongitudeColumn, station).empty();
}

std::vector<std::optional<Coordinate>> stationCoordinates(const Design &design)
{
    // The lower bound keeps a negative count from becoming a huge vector size, the upper one keeps
    // to the design's 20 stations.
    const int n = std::clamp(design.stationCount(), 0, 20);
    std::vector<std::optional<Coordinate>> list(static_cast<size_t>(n));
    for (int k = 1; k <= n; ++k) {
        const auto lat = coordinateValue(design.Koord_tabl.cell(kLatitudeColumn, k), 90);
        const auto lon = coordinateValue(design.Koord_tabl.cell(kLongitudeColumn, k), 180);
        // One valid half is not enough: a station with only a latitude stays none.
        if (lat && lon)
            list[static_cast<size_t>(k - 1)] = Coordinate{*lat, *lon};
    }
    return list;
}

void checkCoordinates(const Design &design)
{
    const int n = design.stationCount();
    for (int k = 1; k <= n; ++k) {
        const std::string &lat = design.Koord_tabl.cell(kLatitudeColumn, k);
        const std::string &lon = design.Koord_tabl.cell(kLongitudeColumn, k);
        if (!lat.empty() && !coordinateValue(lat, 90))
            throw grid::Error(
                formatMessage(kErrLatitude, {std::to_string(k), stationIndex(design, k), lat}));
        if (!lon.empty() && !coordinateValue(lon, 180))
            throw grid::Error(
                formatMessage(kErrLongitude, {std::to_string(k), stationIndex(design, k), lon}));
    }
    // Unlike a coordinate, the route factor may not be empty. A normal return therefore guarantees
    // that routeFactorValue has a value, which fillDistancesFromCoordinates relies on.
    if (!routeFactorValue(design.Ktrass))
        throw grid::Error(formatMessage(kErrRouteFactor, {design.Ktrass}));
}

long double greatCircleKm(const Coordinate &a, const Coordinate &b)
{
    const long double radian = kPi / 180.0L;
    const long double phi1 = a.latitude * radian;
    const long double phi2 = b.latitude * radian;
    const long double halfDphi = (phi2 - phi1) / 2;
    // The difference needs no wrapping at the 180th meridian: 179 and -179 give a half of -179
    // degrees, whose squared sine equals that of 1 degree.
    const long double halfDlambda = (b.longitude - a.longitude) * radian / 2;
    const long double h =
        std::sin(halfDphi) * std::sin(halfDphi) +
        std::cos(phi1) * std::cos(phi2) * std::sin(halfDlambda) * std::sin(halfDlambda);
    // Rounding may carry h of antipodes a hair above 1.
    return 2 * kEarthRadiusKm * std::asin(std::sqrt(std::min(h, 1.0L)));
}

int32_t roundKmHalfUp(long double km)
{
    // Rounding with floor takes 12.5 to 13, where nearbyint would by default give the even 12.
    return static_cast<int32_t>(std::floor(km + 0.5L));
}

int32_t routeKm(const Coordinate &a, const Coordinate &b, int routeFactor)
{
    // The factor is applied before rounding: 10.4 km at 150 is 15.6 and gives 16, while rounding
    // first would give 15.
    return roundKmHalfUp(greatCircleKm(a, b) * routeFactor / 100.0L);
}

int fillDistancesFromCoordinates(Design &design, Warnings &warnings)
{
    // Must stay first: it throws before any cell is written and makes the dereference on the next
    // line valid.
    checkCoordinates(design);
    const int factor = *routeFactorValue(design.Ktrass);
    prepareDistanceMatrix(design);
    const std::vector<std::optional<Coordinate>> places = stationCoordinates(design);
    const int n = static_cast<int>(places.size());
    std::string missing;
    int placed = 0;
    for (int i = 1; i <= n; ++i) {
        const std::optional<Coordinate> &a = places[static_cast<size_t>(i - 1)];
        if (!a) {
            if (!missing.empty())
                missing += ", ";
            const std::string index = stationIndex(design, i);
            missing += formatMessage(kStationQuoted, {index.empty() ? std::to_string(i) : index});
            continue;
        }
        ++placed;
        for (int j = i + 1; j <= n; ++j) {
            const std::optional<Coordinate> &b = places[static_cast<size_t>(j - 1)];
            // Station j is not reported here; it is added to missing when the outer loop reaches
            // it, so each station is named once.
            if (!b)
                continue;
            const std::string km = std::to_string(routeKm(*a, *b, factor));
            design.Km_tabl.setCell(i, j, km);
            design.Km_tabl.setCell(j, i, km);
        }
    }
    // Shown after the loop, when all computable distances are already in the matrix.
    if (!missing.empty())
        warnings.show(formatMessage(kWarnNoCoordinates, {missing}));
    return placed;
}

std::vector<NodePosition> coordinateLayout(const std::vector<std::optional<Coordinate>> &stations,
                                           int radius, int minGap)
{
    const int n = static_cast<int>(stations.size());
    std::vector<NodePosition> places(static_cast<size_t>(n));
    std::vector<int> placed;
    std::vector<int> unplaced;
    long double latitudes = 0;
    for (int k = 0; k < n; ++k) {
        if (stations[static_cast<size_t>(k)]) {
            placed.push_back(k);
            latitudes += stations[static_cast<size_t>(k)]->latitude;
        } else {
            unplaced.push_back(k);
        }
    }
    // Spreads a list evenly on a circle. The angle starts at -90 degrees, the top since y points
    // down, and grows clockwise: four stations at r = 100 land on (0, -100), (100, 0), (0, 100)
    // and (-100, 0). An empty list does nothing, so m is never 0 in the division.
    auto onCircle = [&](const std::vector<int> &list, long double r) {
        const int m = static_cast<int>(list.size());
        for (int i = 0; i < m; ++i) {
            const long double angle = -kPi / 2 + 2 * kPi * i / m;
            places[static_cast<size_t>(list[static_cast<size_t>(i)])] = {
                static_cast<int>(std::nearbyint(r * std::cos(angle))),
                static_cast<int>(std::nearbyint(r * std::sin(angle)))};
        }
    };
    // Has to return before the mean latitude, which divides by the number of placed stations.
    if (placed.empty()) {
        onCircle(unplaced, radius);
        return places;
    }

    // Equirectangular: a degree of longitude is cos(mean latitude) of one of latitude; y points
    // down, so north is up.
    const long double xScale = std::cos(latitudes / placed.size() * kPi / 180.0L);
    std::vector<long double> u(static_cast<size_t>(n));
    std::vector<long double> v(static_cast<size_t>(n));
    // The start values lie far outside any degree value, so the first station replaces all four.
    long double uMin = 1e9L, uMax = -1e9L, vMin = 1e9L, vMax = -1e9L;
    for (int k : placed) {
        const Coordinate &c = *stations[static_cast<size_t>(k)];
        u[static_cast<size_t>(k)] = c.longitude * xScale;
        v[static_cast<size_t>(k)] = -c.latitude;
        uMin = std::min(uMin, u[static_cast<size_t>(k)]);
        uMax = std::max(uMax, u[static_cast<size_t>(k)]);
        vMin = std::min(vMin, v[static_cast<size_t>(k)]);
        vMax = std::max(vMax, v[static_cast<size_t>(k)]);
    }
    const long double span = std::max(uMax - uMin, vMax - vMin);
    // One scale for both axes keeps the proportions: with radius 300 and a span of 6 it is 100. A
    // single station, or several at one point, has span 0; scale 0 then puts them at the centre.
    const long double scale = span > 0 ? 2 * radius / span : 0;
    const long double uMid = (uMin + uMax) / 2;
    const long double vMid = (vMin + vMax) / 2;
    std::vector<long double> x(static_cast<size_t>(n));
    std::vector<long double> y(static_cast<size_t>(n));
    for (int k : placed) {
        x[static_cast<size_t>(k)] = (u[static_cast<size_t>(k)] - uMid) * scale;
        y[static_cast<size_t>(k)] = (v[static_cast<size_t>(k)] - vMid) * scale;
    }

    // Stations of one city would hide each other: each group of stations within minGap of its
    // first one shares a ring whose neighbours lie minGap apart.
    std::vector<bool> grouped(static_cast<size_t>(n), false);
    for (size_t first = 0; first < placed.size(); ++first) {
        const int s = placed[first];
        if (grouped[static_cast<size_t>(s)])
            continue;
        std::vector<int> group{s};
        // Nearness is measured to the first station only, not from member to member. With minGap
        // 50 and stations at x = 0, 40 and 80, the first takes the second, and the third starts a
        // group of its own.
        for (size_t other = first + 1; other < placed.size(); ++other) {
            const int t = placed[other];
            if (!grouped[static_cast<size_t>(t)] &&
                std::hypot(x[static_cast<size_t>(t)] - x[static_cast<size_t>(s)],
                           y[static_cast<size_t>(t)] - y[static_cast<size_t>(s)]) < minGap)
                group.push_back(t);
        }
        for (int member : group)
            grouped[static_cast<size_t>(member)] = true;
        const int m = static_cast<int>(group.size());
        // A lone station keeps its projected place; the ring formula below would divide by the
        // sine of pi, practically zero.
        if (m == 1) {
            places[static_cast<size_t>(s)] = {static_cast<int>(std::nearbyint(x[size_t(s)])),
                                              static_cast<int>(std::nearbyint(y[size_t(s)]))};
            continue;
        }
        long double cx = 0, cy = 0;
        for (int member : group) {
            cx += x[static_cast<size_t>(member)];
            cy += y[static_cast<size_t>(member)];
        }
        cx /= m;
        cy /= m;
        // Neighbours on a ring of radius R lie 2 * R * sin(pi / m) apart; solved for R with that
        // distance set to minGap. For minGap 50, two stations get a ring of 25 and six a ring of
        // 50.
        const long double ring = minGap / (2 * std::sin(kPi / m));
        for (int i = 0; i < m; ++i) {
            const long double angle = -kPi / 2 + 2 * kPi * i / m;
            places[static_cast<size_t>(group[static_cast<size_t>(i)])] = {
                static_cast<int>(std::nearbyint(cx + ring * std::cos(angle))),
                static_cast<int>(std::nearbyint(cy + ring * std::sin(angle)))};
        }
    }
    onCircle(unplaced, radius + 100);
    return places;
}

} // namespace compute
