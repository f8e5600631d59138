#pragma once

#include "compute/design.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

// Stops the run as a finding, saying what differs.
[[noreturn]] inline void finding(const std::string &what)
{
    std::fprintf(stderr, "FINDING: %s\n", what.c_str());
    std::abort();
}

// The first difference between two grids' sizes and stored cells, or "".
inline std::string gridDifference(const char *name, const grid::TextGrid &a,
                                  const grid::TextGrid &b)
{
    if (a.colCount() != b.colCount() || a.rowCount() != b.rowCount())
        return std::string(name) + ": visible size";
    const int rows = std::max(a.storedRows(), b.storedRows());
    const int cols = std::max(a.storedCols(), b.storedCols());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (a.cell(c, r) != b.cell(c, r))
                return std::string(name) + " [" + std::to_string(c) + ", " + std::to_string(r) +
                       "]: '" + a.cell(c, r) + "' vs '" + b.cell(c, r) + "'";
    return {};
}

// The first difference between two designs, or "" when they are the same.
inline std::string designDifference(const compute::Design &a, const compute::Design &b)
{
    const struct
    {
        const char *name;
        grid::TextGrid compute::Design::*grid;
    } grids[] = {{"Lenght_ISUP", &compute::Design::Lenght_ISUP},
                 {"ISHOD_tabl", &compute::Design::ISHOD_tabl},
                 {"DLIT_tabl", &compute::Design::DLIT_tabl},
                 {"TipeStation_tabl", &compute::Design::TipeStation_tabl},
                 {"Sviaznost_tabl", &compute::Design::Sviaznost_tabl},
                 {"Emcost_tabl", &compute::Design::Emcost_tabl},
                 {"Rez_tabl", &compute::Design::Rez_tabl},
                 {"Km_tabl", &compute::Design::Km_tabl}};
    for (const auto &g : grids) {
        const std::string d = gridDifference(g.name, a.*g.grid, b.*g.grid);
        if (!d.empty())
            return d;
    }
    const compute::Fields &f = a.fields;
    const compute::Fields &h = b.fields;
    const std::string compute::Fields::*fields[] = {
        &compute::Fields::Lenght_MTP, &compute::Fields::Lenght_Chet,  &compute::Fields::Wisdn,
        &compute::Fields::Wuser,      &compute::Fields::Wrouming,     &compute::Fields::Wbitstafing,
        &compute::Fields::Kdobav,     &compute::Fields::Ymax,         &compute::Fields::Wsus,
        &compute::Fields::Wres,       &compute::Fields::Winf,         &compute::Fields::Winr,
        &compute::Fields::Wcpg,       &compute::Fields::Wcon,         &compute::Fields::Wccl,
        &compute::Fields::Kisp,       &compute::Fields::Ntipestation, &compute::Fields::Min,
        &compute::Fields::Max};
    for (const auto field : fields)
        if (f.*field != h.*field)
            return "field '" + f.*field + "' vs '" + h.*field + "'";
    for (int box = 1; box <= 9; ++box)
        if (a.checkBoxes[box] != b.checkBoxes[box])
            return "CheckBox" + std::to_string(box);
    if (!(a.enabled == b.enabled))
        return "enabled states";
    return {};
}

} // namespace fuzz
