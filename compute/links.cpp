/*
 * Turns loads into link counts, rounding up: 401 thousandths need 3 links.
 */
#include "compute/links.h"

#include "grid/numtext.h"

namespace compute {

int32_t linksForLoad(int32_t y)
{
    // Rounding to double can absorb a tiny excess that would otherwise add a link.
    const double x = static_cast<double>(static_cast<long double>(y) * 0.001L / 0.2L);
    const long double whole = grid::truncPart(x);
    int64_t links = static_cast<int64_t>(whole);
    if (grid::fracPart(x) > 0.0L)
        ++links;
    return grid::checkedInt32(links);
}

int32_t thresholdLinks(int32_t hundredths)
{
    return linksForLoad(grid::mulInt(10, hundredths));
}

} // namespace compute
