/*
 * Reads the short number texts of arrow controls strictly and keeps the optimisation threshold Max
 * from falling below Min.
 */
#include "compute/fields.h"

#include "grid/numtext.h"

#include <algorithm>

namespace compute {

std::optional<int> arrowValue(std::string_view text, int min, int max)
{
    // Four digits at most keep value within 9999, so the sum below cannot overflow.
    if (text.empty() || text.size() > 4 || (text.size() > 1 && text[0] == '0'))
        return std::nullopt;
    int value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        value = value * 10 + (ch - '0');
    }
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

int thresholdRule(Fields &fields)
{
    const int32_t min = grid::toInt(fields.Min);
    if (grid::toInt(fields.Max) < min)
        fields.Max = fields.Min;
    return min;
}

} // namespace compute
