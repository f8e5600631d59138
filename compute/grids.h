#pragma once

#include "compute/session.h"
#include "grid/textgrid.h"

#include <array>
#include <string>
#include <string_view>

namespace compute {

// Which part of a session a grid belongs to: the design, or the results of one window.
enum class GridPart { Design, Coefficients, Structure, Optimisation };

// One grid of a session: its name (the key in design files and reports, the widget's name),
// where it lives, and the caption the batch report prints above it: the page that holds it, the
// label above it, or both (both nullptr: not reported).
struct GridEntry
{
    const char *name;
    GridPart part;
    grid::TextGrid Design::*design;
    grid::TextGrid CoefficientResults::*coefficients;
    grid::TextGrid StructureResults::*structure;
    grid::TextGrid OptimisationResults::*optimisation;
    const char *page;
    const char *label;
};

// "page. label", or the one of them given.
std::string pageCaption(const char *page, const char *label);

// The caption the batch report prints above a grid; empty for a grid it does not report.
std::string gridCaption(const GridEntry &entry);

// Every grid, the design's in the order of a design file, then those of the results windows in
// the order of their pages.
extern const std::array<GridEntry, 21> kGridTable;

// The design's grids alone.
extern const std::array<GridEntry, 8> kDesignGridTable;

// The entry of a grid by its name; nullptr for none.
const GridEntry *findGrid(std::string_view name);

const grid::TextGrid &gridOf(const Session &session, const GridEntry &entry);
grid::TextGrid &gridOf(Session &session, const GridEntry &entry);

} // namespace compute
