#pragma once

#include <functional>

namespace diagram {

// Runs work(band, first, last) for count bands of rows 0 .. rows - 1 (at most
// one a row) side by side, the first band in the calling thread and each other
// in a thread of its own (or after it, when no thread can be started), and
// returns once every band is done.
void forEachBand(int rows, int count,
                 const std::function<void(int band, int first, int last)> &work);

// How many bands a picture of this many pixels is best split into for work of
// the kind: as many as the machine has cores, up to eight, each of at least a
// quarter of a megapixel.
int bandCount(long long pixels);

} // namespace diagram
