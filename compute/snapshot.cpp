/*
 * Copies, restores and compares designs by walking the tables of schema.h, so an input entered
 * there is compared here without a change. Both forms of sameInputs end in sameParts: one picks
 * the entries by their reads bits, the other takes them all and adds the enabled states.
 * sameDesign builds on the latter and adds the positions, the coordinates and the other data
 * outside the computations.
 */
#include "compute/snapshot.h"

#include "compute/schema.h"

#include <algorithm>

namespace compute {

namespace {

bool sameGrid(const grid::TextGrid &a, const grid::TextGrid &b)
{
    // The visible size counts as data: two grids with equal cells but different row counts differ.
    if (a.colCount() != b.colCount() || a.rowCount() != b.rowCount())
        return false;
    // The stores may have grown differently; what lies beyond one of them reads "".
    const int cols = std::max(a.storedCols(), b.storedCols());
    const int rows = std::max(a.storedRows(), b.storedRows());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (a.cell(c, r) != b.cell(c, r))
                return false;
    return true;
}

// The inputs that the computations of the mask read, or every input for all.
bool sameParts(unsigned mask, bool all, const Design &a, const Design &b)
{
    for (const FieldEntry &f : kFieldTable)
        if ((all || (f.reads & mask)) && a.fields.*f.text != b.fields.*f.text)
            return false;
    for (const CheckBoxEntry &box : kCheckBoxTable)
        if ((all || (box.reads & mask)) && a.checkBoxes.*box.state != b.checkBoxes.*box.state)
            return false;
    for (const GridEntry &g : kDesignGridTable)
        if ((all || (g.reads & mask)) && !sameGrid(a.*g.design, b.*g.design))
            return false;
    return true;
}

} // namespace

bool sameInputs(Computation computation, const Design &a, const Design &b)
{
    // The forecast runs the structure computation on the design with its own rates and period.
    if (computation == Computation::Forecast)
        return sameParts(readsUpTo(kReadByStructure), false, a, b) && a.forecast == b.forecast;
    // readsUpTo adds the bits of the earlier computations, so an input read only by the
    // coefficients also counts for the optimisation.
    const unsigned reads = computation == Computation::Coefficients ? kReadByCoefficients
                           : computation == Computation::Structure  ? kReadByStructure
                                                                    : kReadByOptimisation;
    return sameParts(readsUpTo(reads), false, a, b);
}

DesignSnapshot takeSnapshot(const Design &design)
{
    return std::make_shared<const Design>(design);
}

void restoreSnapshot(const DesignSnapshot &snapshot, Design &design)
{
    // Assigns into the existing object, so references to the design stay valid. The snapshot must
    // not be null.
    design = *snapshot;
}

bool sameDesign(const Design &a, const Design &b)
{
    return sameInputs(a, b) && a.nodePositions == b.nodePositions && a.forecast == b.forecast &&
           sameGrid(a.Koord_tabl, b.Koord_tabl) && a.Ktrass == b.Ktrass &&
           a.pictureLayout == b.pictureLayout;
}

bool sameInputs(const Design &a, const Design &b)
{
    // With all set the mask is not looked at, hence the 0.
    return sameParts(0, true, a, b) && a.enabled == b.enabled;
}

} // namespace compute
