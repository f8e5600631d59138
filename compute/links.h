#pragma once

#include <cstdint>

namespace compute {

// The smallest whole number of signalling links (0.2 Erl each) for a load of y thousandths of
// an Erlang: x = y * 0.001 / 0.2 in extended precision rounded to double, Trunc(x) plus one
// when Frac(x) > 0.
int32_t linksForLoad(int32_t y);

// The links an optimisation threshold of the given hundredths of an Erlang stands for, by the
// same rule.
int32_t thresholdLinks(int32_t hundredths);

} // namespace compute
