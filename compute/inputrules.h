#pragma once

#include "compute/design.h"
#include "compute/warnings.h"

namespace compute {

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
