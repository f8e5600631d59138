#pragma once

#include "compute/coefficients.h"
#include "compute/design.h"
#include "compute/warnings.h"
#include "grid/textgrid.h"

#include <string>
#include <vector>

namespace compute {

// The grids of the structure results window.
struct StructureResults
{
    grid::TextGrid Nagruz_tabl{10, 10};
    grid::TextGrid Rezerv_tabl{10, 10};
    grid::TextGrid Zveno_tabl{10, 10};
    grid::TextGrid Marshrut_tabl{6, 400, 0, 1};

    // The transit station (1..n) of each pair's second-choice route as the reservation step took
    // it, at [i * (n + 1) + j] for the pair i < j, 0 for none. Empty unless the last computation
    // ran to its end, so it also tells a completed structure from a failed one.
    std::vector<int> reserveTransit;
};

// Which load the link counts of Zveno_tabl follow: RezRBtn (with reservation) or UnRezRBtn.
enum class LinkSource { WithReservation, WithoutReservation };

// Rows of ResultKoef2_tabl: the coefficients of the fixed network, GSM and NMT-450.
inline constexpr int kCoefficientRowFixed = 1;
inline constexpr int kCoefficientRowGsm = 2;
inline constexpr int kCoefficientRowNmt = 3;

// The row of ResultKoef2_tabl whose coefficient a pair of stations of these types takes:
// NMT-450 before GSM before the fixed network ("МнТС", "АМТС" and any other text).
int coefficientRowFor(const std::string &typeA, const std::string &typeB);

// A row of Emcost_tabl whose channel count the load step reads, with the row of
// ResultKoef2_tabl of the first pair (in the step's order) that reads it.
struct ChannelUse
{
    int channelRow;
    int coefficientRow;
};

// Every row of Emcost_tabl that the structure computation would read on the design as it
// stands, each once, in the order the load step first reads it. A pair that no row lists is
// left out.
std::vector<ChannelUse> channelUses(const Design &design);

// The structure computation: fills the reservation matrix when it is not set (then warns),
// writes the loads, the loads with reservation, the link counts and the routing table, and
// leaves Zveno_tabl showing the counts of linkSource. Throws grid::Error at the first failing
// cell; every cell written before stays written.
void computeStructure(Design &design, const CoefficientResults &coefficients, LinkSource linkSource,
                      StructureResults &results, Warnings &warnings);

// The radio buttons' link counts: every Zveno_tabl cell over 1..n that is not "-" gets the
// link count of the same cell of Rezerv_tabl or Nagruz_tabl.
void fillLinkCounts(StructureResults &results, int n, LinkSource linkSource);

} // namespace compute
