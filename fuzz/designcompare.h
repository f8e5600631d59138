/*
 * Compares two designs part by part and can end the run with a message. The design comparison
 * walks the schema's tables, grids first, then fields, check boxes and the enabled states, and
 * returns at the first mismatch with a text naming it. An empty text means nothing differed, and
 * the caller decides whether a difference is a finding.
 */
#pragma once

#include "compute/schema.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

// Stops the run as a finding, saying what differs.
[[noreturn]] inline void finding(const std::string &what)
{
    std::fprintf(stderr, "FINDING: %s\n", what.c_str());
    // abort raises SIGABRT, which libFuzzer reports as a crash and so keeps the input that led
    // here.
    std::abort();
}

// The first difference between two grids' sizes and stored cells, or "".
inline std::string gridDifference(const char *name, const grid::TextGrid &a,
                                  const grid::TextGrid &b)
{
    if (a.colCount() != b.colCount() || a.rowCount() != b.rowCount())
        return std::string(name) + ": visible size";
    // The larger store sets the bounds, since cell() reads "" past a store: 3 stored rows equal 5
    // when the last two hold only "".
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
    for (const compute::GridEntry &g : compute::kDesignGridTable) {
        const std::string d = gridDifference(g.name, a.*g.design, b.*g.design);
        if (!d.empty())
            return d;
    }
    for (const compute::FieldEntry &f : compute::kFieldTable)
        if (a.fields.*f.text != b.fields.*f.text)
            return std::string(f.name) + ": '" + a.fields.*f.text + "' vs '" + b.fields.*f.text +
                   "'";
    for (const compute::CheckBoxEntry &box : compute::kCheckBoxTable)
        if (a.checkBoxes.*box.state != b.checkBoxes.*box.state)
            return box.name;
    if (!(a.enabled == b.enabled))
        return "enabled states";
    return {};
}

} // namespace fuzz
