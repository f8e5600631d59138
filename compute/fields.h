#pragma once

#include "compute/schema.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace compute {

// The value of a text an arrow control could have written, within min..max: decimal digits
// without sign or leading zero. Other texts (" 5", "05", "+5") would read differently where a
// handler compares the text itself, as with Wisdn "0".
std::optional<int> arrowValue(std::string_view text, int min, int max);

// The rule of the optimisation thresholds: Max never lies below Min, so a Min raised above Max
// raises Max with it. Returns the value Max may not go below now, that of Min. Throws
// grid::Error where Min is not a whole number.
int thresholdRule(Fields &fields);

} // namespace compute
