#pragma once

#include "compute/design.h"
#include "compute/diagram.h"
#include "compute/linksets.h"
#include "compute/optimisation.h"
#include "compute/runstate.h"
#include "compute/session.h"
#include "compute/structure.h"
#include "grid/textgrid.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace compute {

// How both variants are computed: the choices of the windows (or of the batch runner's options)
// that are no part of a design.
struct VariantSettings
{
    LinkSource links = LinkSource::WithReservation;
    Criterion criterion = Criterion::Load;
    int rho = kRhoDefault;
    bool check = false; // the checks of an opened file (--check) before the computations
};

// One variant computed from end to end as a user of the windows would: the checks when asked
// for, the coefficients, the structure and the optimisation, stopping at the first error.
struct Variant
{
    Session session;
    std::vector<std::string> warnings;
    std::optional<Stage> errorStage; // none: every stage ran to its end
    std::string errorMessage;
    std::optional<LinkSetSummary> linkSets; // none unless the structure ran to its end
};

// Computes the variant of design with the given settings; never throws for a failing stage.
Variant computeVariant(const Design &design, const VariantSettings &settings);

// A field or check box whose value differs.
struct FieldDifference
{
    std::string name;    // the key in a design file
    std::string caption; // as the window names it
    std::string a;
    std::string b;
};

// A cell [col, row] that differs, in A's place where the cell is in A, else in B's.
struct CellDifference
{
    int col = 0;
    int row = 0;
    std::string a;
    std::string b;
};

// The differing cells of one grid of the design: their count and the first of them.
struct GridDifference
{
    std::string name;
    int cells = 0;
    std::vector<CellDifference> first;
};

// The most differing cells listed per grid.
inline constexpr size_t kFirstCellDifferences = 5;

// One link set of either variant, matched by the indexes of its two stations. A value is none
// where its variant lacks the link set or the computation.
struct LinkSetDifference
{
    std::string a; // the station indexes, in A's order when the link set is in A
    std::string b;
    bool inA = false;
    bool inB = false;
    std::optional<int64_t> loadA, loadB;
    std::optional<int64_t> reserveLoadA, reserveLoadB;
    std::optional<int64_t> reserveLinksA, reserveLinksB;
    std::optional<int64_t> optimisedLinksA, optimisedLinksB; // 0 for a relation moved away
    std::optional<int64_t> ituLinksA, ituLinksB;

    // How the links of the link set change from A to B: above 0 for more, below for fewer, 0
    // for the same. The counts with reservation decide, then those after the optimisation,
    // then those by E.733; a link set of one variant alone counts its links as all new or all
    // gone.
    int64_t linkChange() const;
};

// One total of both variants; none where a variant lacks the computation.
struct TotalPair
{
    std::optional<int64_t> a;
    std::optional<int64_t> b;
};

struct ComparisonTotals
{
    TotalPair load, reserveLoad, reserveLinks, optimisedLinks, ituLinks;
};

// The current design (A) set against another variant (B).
struct Comparison
{
    std::string other; // B's file as the user named it
    std::vector<FieldDifference> fields;
    std::vector<GridDifference> grids; // only the grids with a differing cell
    ComparisonTotals totals;
    std::vector<LinkSetDifference> linkSets; // A's in their order, then B's own
    std::optional<Stage> otherErrorStage; // where B's computation stopped; none: it ran to its end
    std::string otherErrorMessage;

    // True when neither the inputs nor any link set nor any total differ; a value one variant
    // lacks is no difference.
    bool same() const;
};

// Sets the two variants against each other: fields and check boxes by name, the station list by
// station index, the station matrices by the indexes of their headers, the pair list by its
// pairs, the other grids cell by cell over their visible sizes.
Comparison compareVariants(const Design &a, const LinkSetSummary *aLinkSets, const Design &b,
                           const LinkSetSummary *bLinkSets);

// B read from its file and computed with A's thresholds (Min, Max) and settings, set against
// A as its summary stands; B's error, when it has one, goes into the comparison.
Comparison compareWithVariant(const Design &a, const LinkSetSummary *aLinkSets, Design b,
                              const VariantSettings &settings, const std::string &otherName);

// The tables of a comparison as the window, the reports and the CSV files show them, each with
// a header row.
grid::TextGrid comparisonFieldTable(const Comparison &c);
grid::TextGrid comparisonCellTable(const Comparison &c); // the first differing cells of each grid
grid::TextGrid comparisonTotalsTable(const Comparison &c);
grid::TextGrid comparisonLinkSetTable(const Comparison &c);

// The lines above the tables: B's stopped computation, the count of differing inputs, grids
// and link sets, or that the variants are the same.
std::vector<std::string> comparisonSummaryLines(const Comparison &c);

// Gives every direct relation of the picture that has a link set in both variants, or in A
// alone, the sign of the change of its links (fewer for a link set B lacks).
void addLinkChanges(Diagram &diagram, const Comparison &c);

// The caption of the comparison's window section: "Сравнение с вариантом «B»".
std::string comparisonCaption(const Comparison &c);

} // namespace compute
