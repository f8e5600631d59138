#include "compute/network.h"

#include "compute/texts.h"

#include <vector>

namespace compute {

namespace {

bool isStationType(const std::string &text)
{
    return text == kTypeLocal || text == kTypeTrunk || text == kTypeGsm || text == kTypeNmt;
}

// A connectivity entry both checks accept: a current station index, "-", "?прямой?" or
// "прямой".
bool isRecognisedConnectivity(const grid::TextGrid &stations, int n, const std::string &text)
{
    if (text == kDash || text == kDirectMarked || text == kDirect)
        return true;
    for (int m = 1; m <= n; ++m)
        if (stations.cell(0, m) == text)
            return true;
    return false;
}

void setReservationNotSet(grid::TextGrid &rez, int size)
{
    for (int c = 1; c <= size; ++c)
        for (int r = 1; r <= size; ++r)
            if (c != r)
                rez.setCell(c, r, kNotSet);
}

} // namespace

void resetForStationStep(Design &d)
{
    const int n = d.stationCount();
    // One station more than now, so the station a step up shows is reset as well.
    const int m = n + 1;
    setReservationNotSet(d.Rez_tabl, m);
    // n * n rows hold every pair list of the old and the new count.
    for (int r = 1; r <= n * n; ++r)
        d.Emcost_tabl.setCell(2, r, "0");
    for (int c = 1; c <= m; ++c)
        for (int r = 1; r <= m; ++r)
            d.Sviaznost_tabl.setCell(c, r, c == r ? kDash : kDirect);
}

void applyStationList(Design &d, Warnings &warnings)
{
    const int n = d.stationCount();
    d.TipeStation_tabl.setRowCount(n + 1);
    d.Sviaznost_tabl.setColCount(n + 1);
    d.Sviaznost_tabl.setRowCount(n + 1);
    d.Rez_tabl.setColCount(n + 1);
    d.Rez_tabl.setRowCount(n + 1);

    bool typeReplaced = false;
    for (int k = 1; k <= n; ++k)
        if (!isStationType(d.TipeStation_tabl.cell(2, k))) {
            d.TipeStation_tabl.setCell(2, k, kTypeTrunk);
            typeReplaced = true;
        }
    if (typeReplaced)
        warnings.show(kWarnStationTypes);

    // Entries that no longer name a station (an index was edited) fall back to a direct route.
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            if (!isRecognisedConnectivity(d.TipeStation_tabl, n, d.Sviaznost_tabl.cell(c, r)))
                d.Sviaznost_tabl.setCell(c, r, kDirect);

    for (int k = 1; k <= n; ++k) {
        const std::string index = d.TipeStation_tabl.cell(0, k);
        d.Sviaznost_tabl.setCell(0, k, index);
        d.Sviaznost_tabl.setCell(k, 0, index);
        d.Rez_tabl.setCell(0, k, index);
        d.Rez_tabl.setCell(k, 0, index);
    }

    RebuildEmcostPairs(d);
}

void markReservationNotSet(Design &d)
{
    setReservationNotSet(d.Rez_tabl, d.stationCount());
}

void checkConnectivity(Design &d, Warnings &warnings)
{
    const int n = d.stationCount();
    grid::TextGrid &S = d.Sviaznost_tabl;
    bool replaced = false;
    bool diagonal = false;

    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            const std::string &text = S.cell(i, j);
            // Judged on the text as typed, before it may become "?прямой?".
            if (i == j && text != kDash)
                diagonal = true;
            if (!isRecognisedConnectivity(d.TipeStation_tabl, n, text)) {
                S.setCell(i, j, kDirectMarked);
                replaced = true;
            }
        }
    if (replaced)
        warnings.show(kWarnTransitIndex);

    RebuildEmcostPairs(d);

    // A pair that differs only through "?прямой?" does not call for symmetry by itself.
    bool asymmetric = false;
    for (int i = 1; i <= n && !asymmetric; ++i)
        for (int j = 1; j <= n && !asymmetric; ++j) {
            const std::string &a = S.cell(i, j);
            const std::string &b = S.cell(j, i);
            asymmetric = a != b && a != kDirectMarked && b != kDirectMarked;
        }
    if (asymmetric) {
        symmetrizeByLowerTriangle(S, n);
        warnings.show(kWarnConnectivitySymmetry);
    }

    if (diagonal) {
        warnings.show(kWarnSelfLink);
        for (int k = 1; k <= n; ++k)
            S.setCell(k, k, kDash);
    }

    // The row count above was taken from the matrix before symmetry and the diagonal were
    // mended; an odd count of direct cells would hide the last listed pair or show a stale row.
    if (asymmetric || diagonal)
        RebuildEmcostPairs(d);
}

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

// The direct cells of the connectivity matrix over 1..n, taken once: the reservation check
// never writes that matrix, and the transit search asks for the same cells many times.
class DirectCells
{
public:
    DirectCells(const grid::TextGrid &s, int n)
        : m_n(n), m_direct(static_cast<size_t>(n + 1) * static_cast<size_t>(n + 1), false)
    {
        for (int c = 1; c <= n; ++c)
            for (int r = 1; r <= n; ++r)
                m_direct[index(c, r)] = isDirect(s.cell(c, r));
    }

    // Station m is a valid transit for (i, j) when both of its connectivity cells are direct.
    bool validTransit(int i, int j, int m) const
    {
        return m_direct[index(i, m)] && m_direct[index(j, m)];
    }

private:
    size_t index(int c, int r) const
    {
        return static_cast<size_t>(r) * static_cast<size_t>(m_n + 1) + static_cast<size_t>(c);
    }

    int m_n;
    std::vector<bool> m_direct;
};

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
    const DirectCells direct(S, n);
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
            if (named != 0 && direct.validTransit(i, j, named))
                continue;
            int best = 0;
            for (int m = 1; m <= n; ++m)
                if (direct.validTransit(i, j, m))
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
