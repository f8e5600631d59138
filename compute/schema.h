#pragma once

#include "compute/session.h"
#include "grid/textgrid.h"

#include <array>
#include <string>
#include <string_view>

// The description of the design data and of the result grids, read by every part: the windows
// (captions, key filters), the design files (keys, limits, allowed contents), the reports
// (captions, units), the CSV export, the snapshots and the batch runner. A new input is one
// entry here (and its control in a window).
namespace compute {

// The computations that read an input, as bits: a change of the input makes their results
// stale. The later computations read the results of the earlier ones, so an input of the
// coefficients is an input of all three.
enum Reads : unsigned {
    kReadByNone = 0,
    kReadByCoefficients = 1,
    kReadByStructure = 2,
    kReadByOptimisation = 4,
};

// Where an input stands in the windows.
enum class Page {
    Constants,    // main window, "Константы"
    Services,     // main window, "Дополнительные услуги"
    Lengths,      // main window, "Длины сообщений уровня ISUP"
    Statistics,   // main window, "Статистика"
    Stations,     // main window, "Станции сети"
    Connectivity, // main window, "Матрица связности"
    Capacity,     // main window, "Матрица емкостей"
    Reservation,  // main window, "Матрица резервирования"
    Optimisation, // structure results window, "Оптимизация"
    Distances,    // the distance matrix window
    Results,      // a results window
};

// One edit field of the design: its name (the key in a design file, the widget's name), its
// text, caption and unit, where it stands, the check box that switches it (0: none), its text
// at program start, whether an arrow control steps it as a whole number within min..max (the
// others are display texts, taken as they stand) and the computations that read it.
struct FieldEntry
{
    const char *name;
    std::string Fields::*text;
    const char *caption;
    const char *unit;
    Page page;
    int checkBox;
    const char *byDefault;
    bool arrows;
    int min;
    int max;
    unsigned reads;
};

// Every field, in the order of a design file and of the report. The lower limit of Max given
// here is where its arrow control starts; the value of Min is the one that holds (thresholdRule).
extern const std::array<FieldEntry, 19> kFieldTable;

// The entry of a field by its text.
const FieldEntry &fieldEntry(std::string Fields::*text);

// One check box of the main window: its name (key and widget name), its state, its caption, its
// state at program start, whether it heads a group of fields (else its caption is that of the
// one field it switches) and the computations that read it.
struct CheckBoxEntry
{
    const char *name;
    bool CheckBoxes::*state;
    const char *caption;
    bool byDefault;
    bool heading;
    unsigned reads;
};

// The nine check boxes, CheckBox1 … CheckBox9.
extern const std::array<CheckBoxEntry, 9> kCheckBoxTable;

// Which part of a session a grid belongs to: the design, or the results of one window.
enum class GridPart { Design, Coefficients, Structure, Optimisation };

// How a design grid's visible size follows the station count n.
enum class GridSize {
    Fixed,         // as at program start
    StationList,   // 3 × (n + 1)
    StationMatrix, // (n + 1) × (n + 1)
    PairList,      // 3 × (one row per direct pair + 1)
    Distances,     // (n + 1) × (n + 1), or 21 × 21 before the window was first opened
    Results,       // written by a computation
};

// What the cells below and right of the fixed ones may hold. The windows let only digits be
// typed into the numeric grids, so a design file may hold there only what they can: digits, the
// empty text and the markers the program writes itself.
enum class GridCells {
    Free,
    Digits,
    Lengths,   // digits, "Не поддерживается", "Отключено"
    Distances, // digits, and "-" on the diagonal
};

// What the windows do with a key typed into the grid.
enum class KeyFilter {
    None,
    Digits,         // a key that is not a digit becomes "0", with a warning
    ResetsReserves, // the key is taken, and the reservation matrix becomes not set
};

// One grid of a session: its name (the key in design files and reports, the widget's name),
// where it lives, the page that holds it and the label above it (the caption the batch report
// prints is made of the two; both nullptr: not reported), the sizes it follows, the cells it may
// hold, the key filter of the windows, the computations that read it, and the name of its CSV
// file (nullptr: none).
struct GridEntry
{
    const char *name;
    GridPart part;
    grid::TextGrid Design::*design;
    grid::TextGrid CoefficientResults::*coefficients;
    grid::TextGrid StructureResults::*structure;
    grid::TextGrid OptimisationResults::*optimisation;
    const char *page;
    const char *label;
    GridSize size;
    GridCells cells;
    KeyFilter keys;
    unsigned reads;
    const char *csvName;
};

// Every grid, the design's in the order of a design file, then those of the results windows in
// the order of their pages.
extern const std::array<GridEntry, 21> kGridTable;

// The design's grids alone.
extern const std::array<GridEntry, 8> kDesignGridTable;

// The entry of a grid by its name; nullptr for none.
const GridEntry *findGrid(std::string_view name);

// The entry of a design grid by its member.
const GridEntry &gridEntry(grid::TextGrid Design::*grid);

const grid::TextGrid &gridOf(const Session &session, const GridEntry &entry);
grid::TextGrid &gridOf(Session &session, const GridEntry &entry);

// "page. label", or the one of them given.
std::string pageCaption(const char *page, const char *label);

// The caption the batch report prints above a grid; empty for a grid it does not report.
std::string gridCaption(const GridEntry &entry);

// The growth rates of the forecast over the planning period, in tenths of a percent a year, and
// its period in years.
inline constexpr int kGrowthMin = -500;
inline constexpr int kGrowthMax = 1000;
inline constexpr int kYearsMin = 1;
inline constexpr int kYearsMax = 20;

// One input of the forecast (its window, ForecastInputs): its key in the design file's object
// "forecast" (the rates within its "growth"), its command-line option, its caption, its value,
// its range and value at program start, and for a rate the row of ResultKoef2_tabl whose pairs
// it applies to (the station classes of the load coefficients). Only the forecast reads them.
struct ForecastEntry
{
    const char *key;
    const char *option;
    const char *caption;
    int ForecastInputs::*value;
    int min;
    int max;
    int byDefault;
    int coefficientRow;
};

// The three rates in the order of the load coefficients: the fixed network, GSM, NMT-450.
extern const std::array<ForecastEntry, 3> kGrowthTable;

// The planning period.
extern const ForecastEntry kYearsEntry;

// The computations an input of a computation's results takes in: its own and those before it.
unsigned readsUpTo(unsigned computation);

} // namespace compute
