/*
 * Supplies the built-in nine-station design and keeps the pair list of Emcost_tabl in line with
 * the connectivity matrix. Cells are addressed by column, then row, and row 0 and column 0 of the
 * matrices carry station indexes copied from TipeStation_tabl. The station table is therefore
 * written before the matrices, and the matrices before the pairs are listed. Channel counts belong
 * to a row of the pair list and not to a pair, so they do not move when the listing changes.
 */
#include "compute/design.h"

#include "compute/coordinates.h"

#include "compute/texts.h"
#include "grid/numtext.h"

#include <cassert>
#include <cmath>

namespace compute {

bool &CheckBoxes::operator[](int box)
{
    bool *boxes[] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5,
                     &CheckBox6, &CheckBox7, &CheckBox8, &CheckBox9};
    // The assert is gone in builds with NDEBUG, so callers must keep box within 1..9 themselves.
    assert(box >= 1 && box <= 9);
    return *boxes[box - 1];
}

bool CheckBoxes::operator[](int box) const
{
    // The other overload only picks an address and the result is returned by value, so the const
    // object is not changed.
    return (*const_cast<CheckBoxes *>(this))[box];
}

bool EnabledStates::operator==(const EnabledStates &o) const
{
    // Compared member by member: a state added to the struct must be added here too, or its
    // changes go unnoticed.
    return Wbitstafing == o.Wbitstafing && Kdobav == o.Kdobav && Wuser == o.Wuser &&
           Wrouming == o.Wrouming && CheckBox2 == o.CheckBox2 && GroupBox1 == o.GroupBox1 &&
           GroupBox2 == o.GroupBox2 && GroupBox3 == o.GroupBox3 && GroupBox4 == o.GroupBox4 &&
           GroupBox5 == o.GroupBox5;
}

// The members are initialised before the body runs, so stationCount() already sees the starting
// Ntipestation. The coordinate grid comes last because it copies indexes and names from the
// station table.
Design::Design()
{
    writeDefaultTables(*this);
    writeDefaultDistances(*this);
    prepareCoordinateGrid(*this);
}

int Design::stationCount() const
{
    // Read from the text at each call, so an edit of the field takes effect at once.
    return grid::toInt(fields.Ntipestation);
}

bool isDirect(const std::string &text)
{
    return text == kDirect || text == kDirectMarked;
}

namespace {

void writeLengths(grid::TextGrid &g)
{
    static const char *const rows[13][3] = {
        {"Сообщение", "Обычные абоненты", "ISDN абоненты"},
        {"IAM", "24", "32"},
        {"ACM", "4", "4"},
        {"ANM", "2", "2"},
        {"REL", "6", "6"},
        {"RLC", "2", "2"},
        {"SUS", kNotSupported, "3"},
        {"RES", kNotSupported, "3"},
        {"INF", "4", "4"},
        {"INR", "4", "4"},
        {"CCL", "2", "2"},
        {"CON", kNotSupported, "4"},
        {"CPG", "8", "8"},
    };
    for (int r = 0; r < 13; ++r)
        for (int c = 0; c < 3; ++c)
            g.setCell(c, r, rows[r][c]);
}

void writeOutcomes(grid::TextGrid &g)
{
    g.setCell(1, 0, "ТфОП, %");
    g.setCell(3, 0, "NMT-450, %");
    g.setCell(2, 0, "GSM, %");
    g.setCell(0, 1, kOutcomeNormal);
    g.setCell(0, 2, "Занят");
    g.setCell(0, 3, kOutcomeNoAnswer);
    // Each inner row is one column of the grid, a subscriber kind, and adds up to 100: 51 + 34 +
    // 15, 75 + 6 + 19, 87 + 4 + 9.
    static const char *const shares[3][3] = {
        {"51", "34", "15"}, {"75", "6", "19"}, {"87", "4", "9"}};
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 3; ++r)
            g.setCell(c, r, shares[c - 1][r - 1]);
}

void writeDurations(grid::TextGrid &g)
{
    g.setCell(0, 1, "ТфОП");
    g.setCell(0, 2, "GSM");
    g.setCell(0, 3, "NMT-450");
    g.setCell(1, 0, "Длительность, сек");
    g.setCell(1, 1, "69");
    g.setCell(1, 2, "44");
    g.setCell(1, 3, "44");
}

void writeStations(grid::TextGrid &g)
{
    // All 20 rows get a generated index first; the nine built-in stations overwrite theirs below,
    // and rows 10..20 keep it for a larger station count.
    for (int r = 1; r <= 20; ++r)
        g.setCell(0, r, std::string(kTypeTrunk) + std::to_string(r));
    g.setCell(0, 0, "Индекс станции");
    g.setCell(1, 0, "Наименование");
    g.setCell(2, 0, kStationType);
    static const char *const stations[9][2] = {
        {"МнТС-1", "МЦК-1 Минск"},  {"АМТС-2", "МЦК-2 Минск"}, {"Velcom", "ЦКПС Velcom"},
        {"BelSEL", "ЦКПС BelSEL"},  {"АМТС-3", "АМТС Гродно"}, {"АМТС-4", "АМТС Витебск"},
        {"АМТС-5", "АМТС Могилев"}, {"АМТС-6", "АМТС Гомель"}, {"АМТС-7", "АМТС Брест"},
    };
    for (int r = 1; r <= 9; ++r)
        g.setCell(0, r, stations[r - 1][0]);
    for (int r = 1; r <= 9; ++r)
        g.setCell(1, r, stations[r - 1][1]);
    for (int r = 1; r <= 20; ++r)
        g.setCell(2, r, kTypeTrunk);
    // These exceptions must follow the loop that gives every row the trunk type.
    g.setCell(2, 1, kTypeLocal);
    g.setCell(2, 3, kTypeGsm);
    g.setCell(2, 4, kTypeNmt);
}

void writeChannelCounts(grid::TextGrid &g)
{
    g.setCell(0, 0, "Исходящий узел");
    g.setCell(1, 0, "Входящий узел");
    g.setCell(2, 0, "Количество каналов");
    static const char *const counts[25] = {
        "959", "309", "60",  "405", "243", "123", "180", "305", "524", "150", "495", "464", "402",
        "180", "464", "210", "190", "180", "270", "120", "145", "250", "170", "155", "120"};
    for (int r = 1; r <= 25; ++r)
        g.setCell(2, r, counts[r - 1]);
    // Twenty stations form at most 20 * 19 / 2 = 190 pairs, so each possible pair row has a count.
    for (int r = 26; r <= 400; ++r)
        g.setCell(2, r, "0");
}

} // namespace

void writeDefaultTables(Design &d)
{
    writeLengths(d.Lenght_ISUP);
    writeOutcomes(d.ISHOD_tabl);
    writeDurations(d.DLIT_tabl);
    writeStations(d.TipeStation_tabl);
    writeChannelCounts(d.Emcost_tabl);

    // Each row from its last cell on, so that it is allocated once.
    for (int r = 1; r <= 20; ++r)
        for (int c = 20; c >= 1; --c) {
            d.Sviaznost_tabl.setCell(c, r, kDirect);
            d.Rez_tabl.setCell(c, r, kNotRequired);
        }

    const int n = d.stationCount();
    for (int k = 1; k <= n; ++k) {
        const std::string index = d.TipeStation_tabl.cell(0, k);
        d.Sviaznost_tabl.setCell(0, k, index);
        d.Sviaznost_tabl.setCell(k, 0, index);
        // The diagonal was filled as direct above; it has to be replaced because
        // RebuildEmcostPairs counts the whole square, diagonal included.
        d.Sviaznost_tabl.setCell(k, k, kDash);
        d.Rez_tabl.setCell(0, k, index);
        d.Rez_tabl.setCell(k, 0, index);
        d.Rez_tabl.setCell(k, k, kDash);
    }

    // Stations 3 and 4 reach the later ones through АМТС-2, written on both sides of the diagonal.
    // That leaves 36 - 6 - 5 = 25 direct pairs, matching the 25 channel counts.
    for (int c = 4; c <= 9; ++c) {
        d.Sviaznost_tabl.setCell(c, 3, "АМТС-2");
        d.Sviaznost_tabl.setCell(3, c, "АМТС-2");
    }
    for (int c = 5; c <= 9; ++c) {
        d.Sviaznost_tabl.setCell(c, 4, "АМТС-2");
        d.Sviaznost_tabl.setCell(4, c, "АМТС-2");
    }

    listEmcostPairs(d);

    // Stations 1 and 2 serve as each other's reserve towards 3..9, as neither can be the transit
    // of its own relation. With the ten pairs among 5..9 and the pair 1-2 below, 7 + 7 + 10 + 1 =
    // 25 pairs get a reserve, exactly the direct ones.
    for (int k = 3; k <= 9; ++k) {
        d.Rez_tabl.setCell(1, k, "АМТС-2");
        d.Rez_tabl.setCell(k, 1, "АМТС-2");
        d.Rez_tabl.setCell(2, k, "МнТС-1");
        d.Rez_tabl.setCell(k, 2, "МнТС-1");
    }
    for (int c = 5; c <= 9; ++c)
        for (int r = 5; r <= 9; ++r)
            if (c != r)
                d.Rez_tabl.setCell(c, r, "АМТС-2");
    d.Rez_tabl.setCell(2, 1, "АМТС-3");
    d.Rez_tabl.setCell(1, 2, "АМТС-3");
}

void writeDefaultDistances(Design &d)
{
    // Each row from its last cell on, so that it is allocated once.
    for (int j = 1; j <= 20; ++j)
        for (int i = 20; i >= 1; --i)
            if (i != j)
                d.Km_tabl.setCell(i, j, "0");
}

void listEmcostPairs(Design &d)
{
    const int n = d.stationCount();
    int k = 1;
    // Column i runs outside and row j inside, which fixes the row of each pair: by default station
    // 1 fills rows 1..8, station 2 rows 9..15 and stations 5..9 rows 16..25. Rows after the last
    // pair keep their old texts.
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (isDirect(d.Sviaznost_tabl.cell(i, j))) {
                d.Emcost_tabl.setCell(0, k, d.Sviaznost_tabl.cell(i, 0));
                d.Emcost_tabl.setCell(1, k, d.Sviaznost_tabl.cell(0, j));
                ++k;
            }
}

void RebuildEmcostPairs(Design &d)
{
    const int n = d.stationCount();
    int direct = 0;
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            if (isDirect(d.Sviaznost_tabl.cell(c, r)))
                ++direct;
    // Both triangles were counted, so a symmetric matrix holds each pair twice: the default has 50
    // direct cells, giving 25 pairs and 26 rows with the header.
    const int half = static_cast<int>(std::nearbyint(direct / 2.0));
    d.Emcost_tabl.setRowCount(half + 1);
    listEmcostPairs(d);
}

} // namespace compute
