#pragma once

#include "compute/design.h"

// 20 stations, every pair direct, the reservation matrix not set; the pair list is rebuilt and
// keeps the channel counts of its rows. Shared by the tests and the benchmarks.
void makeFullMesh(compute::Design &d);
// As makeFullMesh, with `channels` voice channels between every pair.
void makeFullMesh(compute::Design &d, const char *channels);

// The stations of the built-in design at their cities (the four of Minsk, then Grodno, Vitebsk,
// Mogilev, Gomel, Brest) and stations 10..20 named after and placed at eleven more towns of
// Belarus, with the coordinates of their centres.
void placeTwentyTowns(compute::Design &d);
