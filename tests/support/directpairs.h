#pragma once

#include "compute/coefficients.h"
#include "compute/design.h"

#include <string>
#include <vector>

// A direct pair i < j with its channel count; its second-choice route runs through station via,
// or there is none when via is 0 ("нет").
struct DirectPair
{
    int i;
    int j;
    int channels;
    int via;
};

// Stations 1..n of the built-in station list, of the types given (none given: as they are);
// only the pairs given are direct, with their channel counts and second-choice routes, and no
// other pair needs a reserve.
void makeDirectPairs(compute::Design &design, int n, const std::vector<DirectPair> &pairs,
                     const std::vector<std::string> &types = {});

// Cells [i, j] and [j, i] of a station matrix.
void setPair(grid::TextGrid &matrix, int i, int j, const std::string &text);

// Every load coefficient ko millionths of an Erlang; at 1000 a pair's load in thousandths of an
// Erlang is its channel count.
void setLoadCoefficients(compute::CoefficientResults &coefficients, const char *ko);
