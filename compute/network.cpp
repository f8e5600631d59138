#include "compute/network.h"

#include "compute/texts.h"

namespace compute {

void symmetrizeByLowerTriangle(grid::TextGrid &m, int n)
{
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            m.setCell(j, i, m.cell(i, j));
}

bool reservationNotSet(const Design &d)
{
    return d.Rez_tabl.cell(1, 2) == kNotSet;
}

namespace {

// Connectivity texts for which a pair needs a second-choice route.
bool needsReserve(const std::string &text)
{
    return text == kDirect || text == kDash || text == kDirectMarked;
}

// Station m is a valid transit for (i, j) when both of its connectivity cells are direct.
bool validTransit(const grid::TextGrid &s, int i, int j, int m)
{
    return isDirect(s.cell(i, m)) && isDirect(s.cell(j, m));
}

// The highest station m whose index is text, or 0.
int highestStationNamed(const grid::TextGrid &stations, int n, const std::string &text)
{
    int found = 0;
    for (int m = 1; m <= n; ++m)
        if (stations.cell(0, m) == text)
            found = m;
    return found;
}

} // namespace

void checkReservation(Design &d, Warnings &warnings)
{
    const int n = d.stationCount();
    const grid::TextGrid &S = d.Sviaznost_tabl;
    grid::TextGrid &R = d.Rez_tabl;
    const bool notSet = reservationNotSet(d);
    bool diagonal = false;
    int replaced = 0;

    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            if (i == j) {
                const std::string &s = S.cell(i, i);
                if (!needsReserve(s) || R.cell(i, i) != kDash) {
                    R.setCell(i, i, kDash);
                    diagonal = true;
                }
                continue;
            }
            if (!needsReserve(S.cell(i, j))) {
                R.setCell(i, j, kNotRequired);
                continue;
            }
            const std::string &current = R.cell(i, j);
            if (current == kNone)
                continue;
            const int named = highestStationNamed(d.TipeStation_tabl, n, current);
            if (named != 0 && validTransit(S, i, j, named))
                continue;
            int best = 0;
            for (int m = 1; m <= n; ++m)
                if (validTransit(S, i, j, m))
                    best = m;
            if (best != 0) {
                R.setCell(i, j, S.cell(0, best));
                ++replaced;
            } else {
                R.setCell(i, j, kImpossible);
            }
        }

    if (diagonal && !notSet)
        warnings.show(kWarnSelfLink);
    if (replaced > 0 && !notSet)
        warnings.show(kWarnWrongTransit);

    bool asymmetric = false;
    for (int i = 1; i <= n && !asymmetric; ++i)
        for (int j = 1; j <= n && !asymmetric; ++j)
            asymmetric = R.cell(i, j) != R.cell(j, i);
    if (asymmetric) {
        symmetrizeByLowerTriangle(R, n);
        warnings.show(kWarnReservationSymmetry);
    }
}

} // namespace compute
