#pragma once

#include "compute/design.h"
#include "grid/textgrid.h"

#include <string>

namespace compute {

// The grids and the Nrc text of the coefficient results window.
struct CoefficientResults
{
    CoefficientResults(); // with the header texts the window's creation writes

    grid::TextGrid ResultLenght_tabl{3, 13};
    grid::TextGrid ResultV1_tabl{5, 4};
    grid::TextGrid ResultV2_tabl{3, 5};
    grid::TextGrid ResultKoef1_tabl{2, 5};
    grid::TextGrid ResultKoef2_tabl{2, 4};
    std::string Nrc;
};

// Message lengths, volumes, loads per voice channel, load coefficients and Nrc from the design.
// Throws grid::Error at the first failing cell; every cell written before stays written.
void findCoefficients(const Design &design, CoefficientResults &results);

} // namespace compute
