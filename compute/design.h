#pragma once

#include "grid/textgrid.h"

#include <map>
#include <string>

namespace compute {

// The texts of the main window's edit fields and of the optimisation thresholds.
struct Fields
{
    Fields(); // the texts at program start, from the table of the fields

    std::string Lenght_MTP;
    std::string Lenght_Chet;
    std::string Wisdn;
    std::string Wuser;
    std::string Wrouming;
    std::string Wbitstafing;
    std::string Kdobav;
    std::string Ymax;
    std::string Wsus;
    std::string Wres;
    std::string Winf;
    std::string Winr;
    std::string Wcpg;
    std::string Wcon;
    std::string Wccl;
    std::string Kisp;
    std::string Ntipestation;
    std::string Min;
    std::string Max;
};

// The states of the nine check boxes of the main window.
struct CheckBoxes
{
    CheckBoxes(); // the states at program start, from the table of the check boxes

    bool CheckBox1;
    bool CheckBox2;
    bool CheckBox3;
    bool CheckBox4;
    bool CheckBox5;
    bool CheckBox6;
    bool CheckBox7;
    bool CheckBox8;
    bool CheckBox9;

    // Box 1..9 by number.
    bool &operator[](int box);
    bool operator[](int box) const;
};

// Enabled states that the service switches and Wisdn decide.
struct EnabledStates
{
    bool Wbitstafing = true;
    bool Kdobav = true;
    bool Wuser = false;
    bool Wrouming = false;
    bool CheckBox2 = true;
    bool GroupBox1 = true;
    bool GroupBox2 = true;
    bool GroupBox3 = true;
    bool GroupBox4 = true;
    bool GroupBox5 = true;

    bool operator==(const EnabledStates &other) const;
};

// A station's place in the network picture, in the picture's units (x to the right, y down).
// A node's place in picture units holds each coordinate within ±kMaxNodePlace, so that every
// place the picture makes can be written and read back.
inline constexpr int kMaxNodePlace = 100000;

struct NodePosition
{
    int x = 0;
    int y = 0;

    bool operator==(const NodePosition &other) const { return x == other.x && y == other.y; }
    bool operator!=(const NodePosition &other) const { return !(*this == other); }
};

// Places of the nodes of the network picture by station number 1..20; a station without one sits
// on the circle. Like the distances, a place belongs to a station number, not to its index.
using NodePositions = std::map<int, NodePosition>;

// How the network picture places the stations that have no place of their own.
enum class PictureLayout { Circle, Coordinates };
// The inputs of the forecast over the planning period: the annual growth of the voice channels
// in tenths of a percent for each kind of subscriber (the rows of ResultKoef2_tabl: the fixed
// network, GSM, NMT-450) and the period in years.
struct ForecastInputs
{
    int growthFixed = 0;
    int growthGsm = 0;
    int growthNmt = 0;
    int years = 5;

    bool operator==(const ForecastInputs &o) const
    {
        return growthFixed == o.growthFixed && growthGsm == o.growthGsm &&
               growthNmt == o.growthNmt && years == o.years;
    }
    bool operator!=(const ForecastInputs &o) const { return !(*this == o); }
};

// The whole input of one design: the tables and fields of the main window and the distance
// matrix.
struct Design
{
    Design(); // the built-in nine-station design, as at program start

    grid::TextGrid Lenght_ISUP{3, 13};
    grid::TextGrid ISHOD_tabl{4, 4};
    grid::TextGrid DLIT_tabl{2, 4};
    grid::TextGrid TipeStation_tabl{3, 10, 0, 1};
    grid::TextGrid Sviaznost_tabl{10, 10};
    grid::TextGrid Emcost_tabl{3, 26, 2, 1};
    grid::TextGrid Rez_tabl{10, 10};
    grid::TextGrid Km_tabl{10, 10};
    // The stations' coordinates: index and name as in TipeStation_tabl, latitude and longitude
    // in degrees as typed ("53.9000"), one row per station 1..20.
    grid::TextGrid Koord_tabl{4, 10, 2, 1};
    // The cable route's length over the straight distance, "1.00" … "3.00".
    std::string Ktrass = "1.00";

    Fields fields;
    CheckBoxes checkBoxes;
    EnabledStates enabled;
    NodePositions nodePositions;
    PictureLayout pictureLayout = PictureLayout::Circle;
    ForecastInputs forecast;

    // n, the station count: the integer value of Ntipestation.
    int stationCount() const;
};

// Writes the default tables (the main window's creation and "Восстановление таблиц"); fields,
// check boxes, enabled states, visible sizes and the distance matrix stay.
void writeDefaultTables(Design &design);

// The distance matrix at program start: "0" off the diagonal for 20 x 20 stations.
void writeDefaultDistances(Design &design);

// The pair list of Emcost_tabl listed anew from the cells of Sviaznost_tabl below the diagonal,
// without touching the row count or the channel counts.
void listEmcostPairs(Design &design);

// Sets the row count of Emcost_tabl from the direct cells of the connectivity matrix, then lists
// the pairs; channel counts stay in their rows.
void RebuildEmcostPairs(Design &design);

// True for "прямой" and "?прямой?".
bool isDirect(const std::string &text);

} // namespace compute
