#include "compute/snapshot.h"

#include <algorithm>

namespace compute {

namespace {

bool sameGrid(const grid::TextGrid &a, const grid::TextGrid &b)
{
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

bool sameFields(const Fields &a, const Fields &b)
{
    return a.Lenght_MTP == b.Lenght_MTP && a.Lenght_Chet == b.Lenght_Chet && a.Wisdn == b.Wisdn &&
           a.Wuser == b.Wuser && a.Wrouming == b.Wrouming && a.Wbitstafing == b.Wbitstafing &&
           a.Kdobav == b.Kdobav && a.Ymax == b.Ymax && a.Wsus == b.Wsus && a.Wres == b.Wres &&
           a.Winf == b.Winf && a.Winr == b.Winr && a.Wcpg == b.Wcpg && a.Wcon == b.Wcon &&
           a.Wccl == b.Wccl && a.Kisp == b.Kisp && a.Ntipestation == b.Ntipestation &&
           a.Min == b.Min && a.Max == b.Max;
}

} // namespace

bool sameInputs(Computation computation, const Design &a, const Design &b)
{
    const Fields &f = a.fields;
    const Fields &g = b.fields;
    const bool coefficients =
        sameGrid(a.Lenght_ISUP, b.Lenght_ISUP) && sameGrid(a.ISHOD_tabl, b.ISHOD_tabl) &&
        sameGrid(a.DLIT_tabl, b.DLIT_tabl) && f.Kisp == g.Kisp && f.Wisdn == g.Wisdn &&
        f.Wuser == g.Wuser && f.Wrouming == g.Wrouming && f.Wsus == g.Wsus && f.Wres == g.Wres &&
        f.Winf == g.Winf && f.Winr == g.Winr && f.Wcpg == g.Wcpg && f.Wcon == g.Wcon &&
        f.Wccl == g.Wccl && a.checkBoxes.CheckBox1 == b.checkBoxes.CheckBox1 &&
        a.checkBoxes.CheckBox4 == b.checkBoxes.CheckBox4;
    if (!coefficients || computation == Computation::Coefficients)
        return coefficients;
    const bool structure =
        f.Ntipestation == g.Ntipestation && sameGrid(a.TipeStation_tabl, b.TipeStation_tabl) &&
        sameGrid(a.Sviaznost_tabl, b.Sviaznost_tabl) && sameGrid(a.Emcost_tabl, b.Emcost_tabl) &&
        sameGrid(a.Rez_tabl, b.Rez_tabl);
    if (!structure || computation == Computation::Structure)
        return structure;
    return f.Min == g.Min && f.Max == g.Max && sameGrid(a.Km_tabl, b.Km_tabl);
}

DesignSnapshot takeSnapshot(const Design &design)
{
    return std::make_shared<const Design>(design);
}

void restoreSnapshot(const DesignSnapshot &snapshot, Design &design)
{
    design = *snapshot;
}

bool sameDesign(const Design &a, const Design &b)
{
    return sameInputs(a, b) && a.nodePositions == b.nodePositions &&
           sameGrid(a.Koord_tabl, b.Koord_tabl) && a.Ktrass == b.Ktrass &&
           a.pictureLayout == b.pictureLayout;
}

bool sameInputs(const Design &a, const Design &b)
{
    for (int box = 1; box <= 9; ++box)
        if (a.checkBoxes[box] != b.checkBoxes[box])
            return false;
    return sameFields(a.fields, b.fields) && a.enabled == b.enabled &&
           sameGrid(a.Lenght_ISUP, b.Lenght_ISUP) && sameGrid(a.ISHOD_tabl, b.ISHOD_tabl) &&
           sameGrid(a.DLIT_tabl, b.DLIT_tabl) && sameGrid(a.TipeStation_tabl, b.TipeStation_tabl) &&
           sameGrid(a.Sviaznost_tabl, b.Sviaznost_tabl) && sameGrid(a.Emcost_tabl, b.Emcost_tabl) &&
           sameGrid(a.Rez_tabl, b.Rez_tabl) && sameGrid(a.Km_tabl, b.Km_tabl);
}

} // namespace compute
