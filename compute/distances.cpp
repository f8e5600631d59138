#include "compute/distances.h"

#include "compute/texts.h"

namespace compute {

void prepareDistanceMatrix(Design &design)
{
    const int n = design.stationCount();
    grid::TextGrid &km = design.Km_tabl;
    for (int i = 0; i <= n; ++i) {
        const std::string &index = design.TipeStation_tabl.cell(0, i);
        km.setCell(0, i, index);
        km.setCell(i, 0, index);
        // For i = 0 this overwrites the corner's header text with the dash.
        km.setCell(i, i, kDash);
    }
    km.setRowCount(n + 1);
    km.setColCount(n + 1);
}

} // namespace compute
