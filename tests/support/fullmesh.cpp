/*
 * Builds the large networks for tests and benchmarks by writing straight into the grids of a
 * design. One function makes the mesh of 20 stations, its overload also gives each pair the same
 * channel count, and a separate one supplies names and coordinates for the same 20 stations.
 */
#include "tests/support/fullmesh.h"

#include "compute/coordinates.h"
#include "compute/texts.h"

#include <string>

void makeFullMesh(compute::Design &d)
{
    const int n = 20;
    d.fields.Ntipestation = "20";
    for (grid::TextGrid *g : {&d.Sviaznost_tabl, &d.Rez_tabl}) {
        g->setColCount(n + 1);
        g->setRowCount(n + 1);
    }
    // The list gets its rows before the loop below reads the station indexes from column 0.
    d.TipeStation_tabl.setRowCount(n + 1);
    for (int k = 1; k <= n; ++k) {
        const std::string index = d.TipeStation_tabl.cell(0, k);
        for (grid::TextGrid *g : {&d.Sviaznost_tabl, &d.Rez_tabl}) {
            g->setCell(0, k, index);
            g->setCell(k, 0, index);
        }
        for (int j = 1; j <= n; ++j) {
            d.Sviaznost_tabl.setCell(k, j, k == j ? compute::kDash : compute::kDirect);
            d.Rez_tabl.setCell(k, j, k == j ? compute::kDash : compute::kNotSet);
        }
    }
    // Must follow the loops, so that the pair list is built from the finished matrices.
    compute::RebuildEmcostPairs(d);
}

void makeFullMesh(compute::Design &d, const char *channels)
{
    makeFullMesh(d);
    // 20 stations give 20 * 19 / 2 = 190 pairs, in rows 1 to 190; another station count would need
    // another limit.
    for (int r = 1; r <= 190; ++r)
        d.Emcost_tabl.setCell(2, r, channels);
}

void placeTwentyTowns(compute::Design &d)
{
    // Each entry is name, latitude, longitude, and its place is the station number less one:
    // station 10 takes towns[9].
    static const char *const towns[20][3] = {
        {"", "53.9000", "27.5667"},
        {"", "53.9000", "27.5667"},
        {"", "53.9000", "27.5667"},
        {"", "53.9000", "27.5667"},
        {"", "53.6833", "23.8333"},
        {"", "55.1833", "30.1667"},
        {"", "53.9167", "30.3500"},
        {"", "52.4333", "30.9833"},
        {"", "52.1333", "23.6667"},
        {"АМТС Барановичи", "53.1333", "26.0167"},
        {"АМТС Бобруйск", "53.1500", "29.2333"},
        {"АМТС Пинск", "52.1167", "26.1000"},
        {"АМТС Орша", "54.5167", "30.4167"},
        {"АМТС Мозырь", "52.0500", "29.2500"},
        {"АМТС Солигорск", "52.8000", "27.5333"},
        {"АМТС Новополоцк", "55.5333", "28.6500"},
        {"АМТС Лида", "53.8833", "25.3000"},
        {"АМТС Молодечно", "54.3167", "26.8500"},
        {"АМТС Жлобин", "52.9000", "30.0333"},
        {"АМТС Слуцк", "53.0167", "27.5500"},
    };
    for (int k = 1; k <= 20; ++k) {
        const char *const *town = towns[k - 1];
        // Tests the first character of the name; an entry without one leaves the station's present
        // name alone.
        if (*town[0])
            d.TipeStation_tabl.setCell(1, k, town[0]);
        d.Koord_tabl.setCell(compute::kLatitudeColumn, k, town[1]);
        d.Koord_tabl.setCell(compute::kLongitudeColumn, k, town[2]);
    }
    compute::prepareCoordinateGrid(d);
}
