/*
 * Holds the tables that describe the input fields, check boxes, grids and forecast inputs,
 * together with the lookups over them. Rows refer to their values through pointers to members, so
 * one row serves any Fields, CheckBoxes or Session object. The constructors of Fields and
 * CheckBoxes take their start values from here; findGrid and gridEntry find the row of a grid, and
 * gridOf applies that row to a session to reach the grid itself. Rows are filled by position, so
 * the values in the helpers and tables must keep the member order of the entry structs.
 */
#include "compute/schema.h"

#include "compute/structure.h"
#include "compute/texts.h"

#include <algorithm>

namespace compute {

namespace {

constexpr unsigned kK = kReadByCoefficients;
constexpr unsigned kS = kReadByStructure;
constexpr unsigned kO = kReadByOptimisation;

using F = Fields;

// Builds the row of a field with a real range min..max. The default is text, because Fields stores
// what is entered as strings and the computations convert it when they read it.
constexpr FieldEntry arrows(const char *name, std::string F::*text, const char *caption,
                            const char *unit, Page page, int checkBox, const char *byDefault,
                            int min, int max, unsigned reads)
{
    return {name, text, caption, unit, page, checkBox, byDefault, true, min, max, reads};
}

// A field that only shows a constant the computations use directly.
constexpr FieldEntry display(const char *name, std::string F::*text, const char *caption,
                             const char *unit, int checkBox, const char *byDefault)
{
    return {name,      text,  caption, unit, Page::Constants, checkBox,
            byDefault, false, 0,       0,    kReadByNone};
}

using D = Design;
using K = CoefficientResults;
using S = StructureResults;
using O = OptimisationResults;

// Of the four grid pointers in a row only the one that belongs to its part is set, here the first;
// the other three stay null. gridOf relies on this pairing of part and pointer.
constexpr GridEntry design(const char *name, grid::TextGrid D::*grid, const char *page,
                           const char *label, GridSize size, GridCells cells, KeyFilter keys,
                           unsigned reads)
{
    return {
        name,  GridPart::Design, grid, nullptr, nullptr, nullptr, page, label, size, cells, keys,
        reads, nullptr};
}

// Result grids share the same size rule, free cells, no key filter and no reading computation, so
// only the page, the label and the name for the CSV file vary. Design rows carry a null CSV name
// instead.
constexpr GridEntry coefficients(const char *name, grid::TextGrid K::*grid, const char *page,
                                 const char *label, const char *csvName)
{
    return {name,
            GridPart::Coefficients,
            nullptr,
            grid,
            nullptr,
            nullptr,
            page,
            label,
            GridSize::Results,
            GridCells::Free,
            KeyFilter::None,
            kReadByNone,
            csvName};
}

constexpr GridEntry structure(const char *name, grid::TextGrid S::*grid, const char *page,
                              const char *label, const char *csvName)
{
    return {
        name,  GridPart::Structure, nullptr,         nullptr,         grid,        nullptr, page,
        label, GridSize::Results,   GridCells::Free, KeyFilter::None, kReadByNone, csvName};
}

constexpr GridEntry optimisation(const char *name, grid::TextGrid O::*grid, const char *page,
                                 const char *label, const char *csvName)
{
    return {
        name,  GridPart::Optimisation, nullptr,         nullptr,         nullptr,     grid,   page,
        label, GridSize::Results,      GridCells::Free, KeyFilter::None, kReadByNone, csvName};
}

} // namespace

// The number after the page is that of the check box the field belongs to, 0 for none; Wsus and
// Wres share box 5, Winf and Winr box 6. Min and Max are multiplied by 10 in optimise before they
// are compared with loads in thousandths of an Erlang, so the defaults 10 and 60 become 100 and
// 600, that is 0.1 and 0.6 Erl.
const std::array<FieldEntry, 19> kFieldTable = {{
    arrows("Lenght_MTP", &F::Lenght_MTP, kLenght_MTPCaption, kUnitBytes, Page::Constants, 0, "10",
           8, 20, kReadByNone),
    arrows("Lenght_Chet", &F::Lenght_Chet, kLenght_ChetCaption, kUnitBytes, Page::Constants, 0, "2",
           0, 10, kReadByNone),
    arrows("Wisdn", &F::Wisdn, kWisdnCaption, kUnitPercent, Page::Constants, 0, "6", 0, 100, kK),
    arrows("Wuser", &F::Wuser, kWuserCaption, kUnitPercent, Page::Constants, 2, "0", 0, 100, kK),
    arrows("Wrouming", &F::Wrouming, kWroumingCaption, kUnitPercent, Page::Constants, 3, "0", 0,
           100, kK),
    display("Wbitstafing", &F::Wbitstafing, kWbitstafingCaption, kUnitPercent, 1, "1.6"),
    display("Kdobav", &F::Kdobav, kKdobavCaption, kUnitTimes, 4, "1.5"),
    display("Ymax", &F::Ymax, kYmaxCaption, kUnitErlang, 0, "0.2"),
    arrows("Wsus", &F::Wsus, kWsusCaption, kUnitPercent, Page::Services, 5, "6", 0, 100, kK),
    arrows("Wres", &F::Wres, kWresCaption, kUnitPercent, Page::Services, 5, "1", 0, 100, kK),
    arrows("Winf", &F::Winf, kWinfCaption, kUnitPercent, Page::Services, 6, "3", 0, 100, kK),
    arrows("Winr", &F::Winr, kWinrCaption, kUnitPercent, Page::Services, 6, "2", 0, 100, kK),
    arrows("Wcpg", &F::Wcpg, kWcpgCaption, kUnitPercent, Page::Services, 7, "1", 0, 100, kK),
    arrows("Wcon", &F::Wcon, kWconCaption, kUnitPercent, Page::Services, 8, "1", 0, 100, kK),
    arrows("Wccl", &F::Wccl, kWcclCaption, kUnitPercent, Page::Services, 9, "1", 0, 100, kK),
    arrows("Kisp", &F::Kisp, kKispCaption, kUnitKisp, Page::Statistics, 0, "88", 1, 100, kK),
    arrows("Ntipestation", &F::Ntipestation, kNtipestationCaption, "", Page::Stations, 0, "9", 3,
           20, kS),
    arrows("Min", &F::Min, kMinCaption, kThresholdUnit, Page::Optimisation, 0, "10", 1, 320, kO),
    arrows("Max", &F::Max, kMaxCaption, kThresholdUnit, Page::Optimisation, 0, "60", 10, 320, kO),
}};

// CheckBox1 and CheckBox4 are the boxes marked as read by a computation. Their fields, Wbitstafing
// and Kdobav, only display constants, so the box and not the text affects the coefficients. For
// Wuser and Wrouming it is the other way round: the field is read, and both start at "0" with
// their boxes off.
const std::array<CheckBoxEntry, 9> kCheckBoxTable = {{
    {"CheckBox1", &CheckBoxes::CheckBox1, kWbitstafingCaption, true, false, kK},
    {"CheckBox2", &CheckBoxes::CheckBox2, kWuserCaption, false, false, kReadByNone},
    {"CheckBox3", &CheckBoxes::CheckBox3, kWroumingCaption, false, false, kReadByNone},
    {"CheckBox4", &CheckBoxes::CheckBox4, kKdobavCaption, true, false, kK},
    {"CheckBox5", &CheckBoxes::CheckBox5, kCheckBox5Caption, true, true, kReadByNone},
    {"CheckBox6", &CheckBoxes::CheckBox6, kCheckBox6Caption, true, true, kReadByNone},
    {"CheckBox7", &CheckBoxes::CheckBox7, kCheckBox7Caption, true, true, kReadByNone},
    {"CheckBox8", &CheckBoxes::CheckBox8, kCheckBox8Caption, true, true, kReadByNone},
    {"CheckBox9", &CheckBoxes::CheckBox9, kCheckBox9Caption, true, true, kReadByNone},
}};

// The order matters: the eight design grids come first because kDesignGridTable copies rows 0 to
// 7, followed by five coefficient, four structure and four optimisation grids. Names must be
// unique, as findGrid stops at the first match.
const std::array<GridEntry, 21> kGridTable = {{
    design("Lenght_ISUP", &D::Lenght_ISUP, nullptr, nullptr, GridSize::Fixed, GridCells::Lengths,
           KeyFilter::Digits, kK),
    design("ISHOD_tabl", &D::ISHOD_tabl, nullptr, nullptr, GridSize::Fixed, GridCells::Digits,
           KeyFilter::Digits, kK),
    design("DLIT_tabl", &D::DLIT_tabl, nullptr, nullptr, GridSize::Fixed, GridCells::Digits,
           KeyFilter::Digits, kK),
    design("TipeStation_tabl", &D::TipeStation_tabl, kStationsPage, nullptr, GridSize::StationList,
           GridCells::Free, KeyFilter::ResetsReserves, kS),
    design("Sviaznost_tabl", &D::Sviaznost_tabl, kConnectivityPage, kConnectivityLabel,
           GridSize::StationMatrix, GridCells::Free, KeyFilter::ResetsReserves, kS),
    design("Emcost_tabl", &D::Emcost_tabl, kCapacityPage, nullptr, GridSize::PairList,
           GridCells::Digits, KeyFilter::Digits, kS),
    design("Rez_tabl", &D::Rez_tabl, kReservationPage, kReservationLabel, GridSize::StationMatrix,
           GridCells::Free, KeyFilter::None, kS),
    design("Km_tabl", &D::Km_tabl, nullptr, nullptr, GridSize::Distances, GridCells::Distances,
           KeyFilter::Digits, kO),
    coefficients("ResultLenght_tabl", &K::ResultLenght_tabl, kLengthPage, nullptr, kLengthPage),
    coefficients("ResultV1_tabl", &K::ResultV1_tabl, nullptr, kV1Caption, kV1Caption),
    coefficients("ResultV2_tabl", &K::ResultV2_tabl, nullptr, kV2Caption, kV2Caption),
    coefficients("ResultKoef1_tabl", &K::ResultKoef1_tabl, nullptr, kKoef1Caption, kKoef1Caption),
    coefficients("ResultKoef2_tabl", &K::ResultKoef2_tabl, nullptr, kKoef2Caption, kKoef2Caption),
    structure("Nagruz_tabl", &S::Nagruz_tabl, kLoadPage, kLoadCaption, kLoadPage),
    structure("Rezerv_tabl", &S::Rezerv_tabl, kWithReservation, kLoadCaption, kWithReservation),
    structure("Zveno_tabl", &S::Zveno_tabl, nullptr, kLinksCaption, kLinkCount),
    structure("Marshrut_tabl", &S::Marshrut_tabl, kRoutesPage, nullptr, kRoutesPage),
    optimisation("OpSviaz_tabl", &O::OpSviaz_tabl, kConnectivityPage, kOpConnectivityCaption,
                 kConnectivityPage),
    optimisation("OpRez_tabl", &O::OpRez_tabl, kReservationPage, kOpReservationCaption,
                 kReservationPage),
    optimisation("OpNagruz_tabl", &O::OpNagruz_tabl, kOpLoadPage, kOpLoadCaption, kOpLoadPage),
    optimisation("OpZveno_tabl", &O::OpZveno_tabl, kOpLinksPage, kLinksCaption, kOpLinksPage),
}};

// These are copies of the rows, so a row from gridEntry and the row findGrid returns for the same
// grid have different addresses; compare them by name or pointer to member. The array must stay
// below kGridTable, which has to be initialised first.
const std::array<GridEntry, 8> kDesignGridTable = {{
    kGridTable[0],
    kGridTable[1],
    kGridTable[2],
    kGridTable[3],
    kGridTable[4],
    kGridTable[5],
    kGridTable[6],
    kGridTable[7],
}};

// Runs through the table, so a member without a row in kFieldTable would start as an empty string.
Fields::Fields()
{
    for (const FieldEntry &f : kFieldTable)
        this->*f.text = f.byDefault;
}

CheckBoxes::CheckBoxes()
{
    for (const CheckBoxEntry &b : kCheckBoxTable)
        this->*b.state = b.byDefault;
}

// The member must have a row in kFieldTable: the search result is dereferenced without a test for
// the end. A new field therefore needs its row before anything looks it up.
const FieldEntry &fieldEntry(std::string Fields::*text)
{
    return *std::find_if(kFieldTable.begin(), kFieldTable.end(),
                         [text](const FieldEntry &f) { return f.text == text; });
}

// Compares the text of the names, case included, and gives nullptr for an unknown one. The row
// found lives as long as the program.
const GridEntry *findGrid(std::string_view name)
{
    const auto found = std::find_if(kGridTable.begin(), kGridTable.end(),
                                    [name](const GridEntry &g) { return name == g.name; });
    return found == kGridTable.end() ? nullptr : &*found;
}

// Searches the design rows alone, and like fieldEntry needs the grid to be listed there.
const GridEntry &gridEntry(grid::TextGrid Design::*grid)
{
    return *std::find_if(kDesignGridTable.begin(), kDesignGridTable.end(),
                         [grid](const GridEntry &g) { return g.design == grid; });
}

// The part must choose the pointer, since the other three in the row are null and cannot be
// applied. The reference returned is into the session and lives no longer than it does.
grid::TextGrid &gridOf(Session &session, const GridEntry &entry)
{
    switch (entry.part) {
    case GridPart::Design:
        return session.design.*entry.design;
    case GridPart::Coefficients:
        return session.coefficients.*entry.coefficients;
    case GridPart::Structure:
        return session.structure.*entry.structure;
    case GridPart::Optimisation:
        break;
    }
    return session.optimisation.*entry.optimisation;
}

const grid::TextGrid &gridOf(const Session &session, const GridEntry &entry)
{
    // The cast lets both overloads share one switch. The called overload only selects a member and
    // writes nothing, and the result is const again for the caller.
    return gridOf(const_cast<Session &>(session), entry);
}

std::string pageCaption(const char *page, const char *label)
{
    // Either text may be null, and a std::string must not be built from a null pointer, hence the
    // tests. Both give "page. label", one alone is returned as it is, and neither gives an empty
    // caption, as for DLIT_tabl.
    if (!page)
        return label ? label : "";
    return label ? std::string(page) + ". " + label : page;
}

std::string gridCaption(const GridEntry &entry)
{
    return pageCaption(entry.page, entry.label);
}

unsigned readsUpTo(unsigned computation)
{
    // Expects a single bit and adds all the bits below it: 4 gives 4 | 3 = 7, and 1 gives 1 | 0 =
    // 1. The mask covers the earlier computations only while their flags are lower bits in the
    // order of the run. Zero would wrap around and set every bit.
    return computation | (computation - 1);
}

const std::array<ForecastEntry, 3> kGrowthTable = {{
    {"fixed", "growth-fixed", kGrowthFixed, &ForecastInputs::growthFixed, kGrowthMin, kGrowthMax, 0,
     kCoefficientRowFixed},
    {"gsm", "growth-gsm", kGrowthGsm, &ForecastInputs::growthGsm, kGrowthMin, kGrowthMax, 0,
     kCoefficientRowGsm},
    {"nmt", "growth-nmt", kGrowthNmt, &ForecastInputs::growthNmt, kGrowthMin, kGrowthMax, 0,
     kCoefficientRowNmt},
}};

// Has the same type as the growth rows, so the length of the period can go through the same code
// as the growth rates. Those rows each end with a coefficient row, while this one has 0 there.
const ForecastEntry kYearsEntry = {
    "years", "years", kForecastYearsStep, &ForecastInputs::years, kYearsMin, kYearsMax, 5, 0};

} // namespace compute
