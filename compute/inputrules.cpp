/*
 * Judges what may be entered into the design's grids and keeps its dependent fields in step when a
 * share or a check box changes. cellAccepts decides on one cell, and pasteRefusedMessage words the
 * refusal for a list of cells. The switch handlers change the Design in place: field texts,
 * enabled flags and, for boxes 5 to 9, cells of Lenght_ISUP. deriveEnabledStates rebuilds the
 * flags alone from the check boxes and Wisdn and leaves every text as it is.
 */
#include "compute/inputrules.h"

#include "compute/format.h"
#include "compute/texts.h"
#include "grid/numtext.h"

#include <algorithm>

namespace compute {

bool cellAccepts(GridCells kind, const grid::TextGrid &g, int col, int row, const std::string &text)
{
    // The empty text passes here, as all_of holds for no characters. Digits pass at any length and
    // value; "-5" and "1.5" go on to the switch.
    if (kind == GridCells::Free || col < g.fixedCols() || row < g.fixedRows() ||
        std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return true;
    switch (kind) {
    case GridCells::Lengths:
        return text == kNotSupported || text == kSwitchedOff;
    case GridCells::Distances:
        // The dash belongs to the diagonal alone: [2, 2] takes it, [2, 3] does not.
        return col == row && text == kDash;
    case GridCells::Digits:
    case GridCells::Free:
        break;
    }
    return false;
}

std::string pasteRefusedMessage(const std::vector<RefusedCell> &cells)
{
    constexpr size_t kNamed = 10;
    std::string places;
    std::string texts;
    for (size_t i = 0; i < cells.size() && i < kNamed; ++i) {
        const std::string separator = i == 0 ? "" : ", ";
        places += separator + "[" + grid::fromInt(cells[i].col) + ", " +
                  grid::fromInt(cells[i].row) + "]";
        texts += separator + "«" + cells[i].text + "»";
    }
    // With 12 cells both lists name ten and end in an ellipsis; with exactly ten there is none.
    if (cells.size() > kNamed) {
        places += ", …";
        texts += ", …";
    }
    return formatMessage(cells.size() == 1 ? kWarnPasteRefusedOne : kWarnPasteRefused,
                         {places, texts});
}

char32_t filterDigit(char32_t typed, Warnings &warnings)
{
    if (typed == 8 || typed == 13 || (typed >= U'0' && typed <= U'9'))
        return typed;
    warnings.show(kWarnDigitsOnly);
    return U'0';
}

void checkOutcomeShares(Design &d, Warnings &warnings)
{
    // A cell that is not an integer ends the loop by an exception, and columns already rewritten
    // keep their new values.
    for (int c = 1; c <= 3; ++c) {
        int64_t sum = 0;
        for (int r = 1; r <= 3; ++r)
            sum += grid::toInt(d.ISHOD_tabl.cell(c, r));
        // 60/20/20 stays; 50/25/20 sums to 95 and is replaced whole, not topped up.
        if (sum == 100)
            continue;
        d.ISHOD_tabl.setCell(c, 1, "50");
        d.ISHOD_tabl.setCell(c, 2, "25");
        d.ISHOD_tabl.setCell(c, 3, "25");
        warnings.show(kWarnOutcomeSum);
    }
}

void applyIsdnShare(Design &d)
{
    // The texts are compared, not the numbers, so "00" counts as a share other than "0".
    if (d.fields.Wisdn == "0") {
        d.fields.Wuser = "0";
        d.enabled.CheckBox2 = false;
    } else {
        d.enabled.CheckBox2 = true;
    }
}

namespace {

// Each pair is {column, row}, the order setCell takes.
void setLengths(Design &d, std::initializer_list<std::pair<int, int>> cells, const char *text)
{
    for (auto [c, r] : cells)
        d.Lenght_ISUP.setCell(c, r, text);
}

} // namespace

void applyCheckBox(Design &d, int box, bool on)
{
    d.checkBoxes[box] = on;
    Fields &f = d.fields;
    EnabledStates &e = d.enabled;
    switch (box) {
    case 1:
        f.Wbitstafing = on ? "1.6" : "0";
        e.Wbitstafing = on;
        break;
    case 2:
        // Switching on keeps the text that stands in Wuser; only switching off resets it. Box 3
        // treats Wrouming the same way, while the other boxes write their fields in both
        // directions.
        if (!on)
            f.Wuser = "0";
        e.Wuser = on;
        break;
    case 3:
        if (!on)
            f.Wrouming = "0";
        e.Wrouming = on;
        break;
    case 4:
        // Off writes "1" here, where the other boxes write "0".
        f.Kdobav = on ? "1.5" : "1";
        e.Kdobav = on;
        break;
    case 5:
        e.GroupBox1 = on;
        f.Wsus = on ? "6" : "0";
        f.Wres = on ? "1" : "0";
        // The marker written for off is one that cellAccepts admits in a grid of Lengths.
        setLengths(d, {{2, 6}, {2, 7}}, on ? "3" : kSwitchedOff);
        break;
    case 6:
        e.GroupBox2 = on;
        f.Winf = on ? "3" : "0";
        f.Winr = on ? "2" : "0";
        setLengths(d, {{1, 8}, {1, 9}, {2, 8}, {2, 9}}, on ? "4" : kSwitchedOff);
        break;
    case 7:
        e.GroupBox3 = on;
        f.Wcpg = on ? "1" : "0";
        setLengths(d, {{1, 12}, {2, 12}}, on ? "8" : kSwitchedOff);
        break;
    case 8:
        e.GroupBox4 = on;
        f.Wcon = on ? "1" : "0";
        setLengths(d, {{2, 11}}, on ? "4" : kSwitchedOff);
        break;
    case 9:
        e.GroupBox5 = on;
        f.Wccl = on ? "1" : "0";
        setLengths(d, {{1, 10}, {2, 10}}, on ? "2" : kSwitchedOff);
        break;
    default:
        break;
    }
}

EnabledStates deriveEnabledStates(const Design &d)
{
    const CheckBoxes &b = d.checkBoxes;
    EnabledStates e;
    e.Wbitstafing = b.CheckBox1;
    e.Wuser = b.CheckBox2;
    e.Wrouming = b.CheckBox3;
    e.Kdobav = b.CheckBox4;
    e.GroupBox1 = b.CheckBox5;
    e.GroupBox2 = b.CheckBox6;
    e.GroupBox3 = b.CheckBox7;
    e.GroupBox4 = b.CheckBox8;
    e.GroupBox5 = b.CheckBox9;
    // This flag follows the text of Wisdn, as in applyIsdnShare, and not a check box.
    e.CheckBox2 = d.fields.Wisdn != "0";
    return e;
}

} // namespace compute
