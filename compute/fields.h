#pragma once

#include "compute/design.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace compute {

// One edit field of the design: its name (the key in a design file, the widget's name), its
// text, and whether an arrow control steps it as a whole number within min..max. The others
// are display texts, taken as they stand.
struct FieldEntry
{
    const char *name;
    std::string Fields::*text;
    bool arrows;
    int min;
    int max;
};

// Every field, in the order of a design file. The lower limit of Max given here is where its
// arrow control starts; the value of Min is the one that holds (thresholdRule).
extern const std::array<FieldEntry, 19> kFieldTable;

// The entry of a field by its text.
const FieldEntry &fieldEntry(std::string Fields::*text);

// The value of a text an arrow control could have written, within min..max: decimal digits
// without sign or leading zero. Other texts (" 5", "05", "+5") would read differently where a
// handler compares the text itself, as with Wisdn "0".
std::optional<int> arrowValue(std::string_view text, int min, int max);

// The rule of the optimisation thresholds: Max never lies below Min, so a Min raised above Max
// raises Max with it. Returns the value Max may not go below now, that of Min. Throws
// grid::Error where Min is not a whole number.
int thresholdRule(Fields &fields);

} // namespace compute
