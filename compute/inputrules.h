#pragma once

#include "compute/design.h"
#include "compute/schema.h"
#include "compute/warnings.h"
#include "grid/textgrid.h"

#include <string>
#include <vector>

namespace compute {

// Whether text may stand in cell [col, row] of a grid whose cells are of that kind: any text in
// a free grid and in fixed cells, else digits, the empty text and the grid's own markers.
bool cellAccepts(GridCells kind, const grid::TextGrid &g, int col, int row,
                 const std::string &text);

// A cell a paste would have written, [col, row], with the text refused there.
struct RefusedCell
{
    int col = 0;
    int row = 0;
    std::string text;
};

// The message of a paste refused for the cells given (at least one): the first ten named, in
// their order.
std::string pasteRefusedMessage(const std::vector<RefusedCell> &cells);

// The longest text a cell or a field of the design may hold, in UTF-16 units (characters, for
// Russian and Latin text): the cell editors take no more, and a design file with more is
// refused. A station index or name is a few dozen.
inline constexpr int kMaxTextLength = 1000;

// The digit filter of the numeric grids: Backspace, Enter and '0'..'9' pass; any other
// character shows one warning and becomes '0'. Returns the character to enter.
char32_t filterDigit(char32_t typed, Warnings &warnings);

// The 100 percent rule of ISHOD_tabl: each column not summing to 100 becomes 50/25/25 with a
// warning after its rewrite. Throws grid::Error at a cell that is not an integer.
void checkOutcomeShares(Design &design, Warnings &warnings);

// Wisdn "0" writes "0" into Wuser and disables CheckBox2; any other text enables CheckBox2.
void applyIsdnShare(Design &design);

// Sets check box 1..9 to checked and writes its row of the service switch table.
void applyCheckBox(Design &design, int box, bool checked);

// The enabled states that the check boxes and Wisdn leave, as the switch handlers would.
EnabledStates deriveEnabledStates(const Design &design);

} // namespace compute
