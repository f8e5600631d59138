#pragma once

#include "compute/design.h"

// 20 stations, every pair direct, the reservation matrix not set; the pair list is rebuilt and
// keeps the channel counts of its rows. Shared by the tests and the benchmarks.
void makeFullMesh(compute::Design &d);
