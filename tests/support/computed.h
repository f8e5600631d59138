#pragma once

#include "compute/coefficients.h"
#include "compute/design.h"
#include "compute/optimisation.h"
#include "compute/structure.h"
#include "compute/warnings.h"
#include "report/report.h"

// A design with all three computations run, as after the three commands of the windows: the
// coefficients, the structure with reservation and the optimisation by load. Shared by the
// report tests and the benchmarks.
struct ComputedDesign
{
    // The built-in design unless another is given.
    explicit ComputedDesign(compute::Design from = {});

    // A report of all three computations, dated 24.12.2026 09:05, with the check by E.733 at
    // the default ρ; no design name, no picture.
    report::ReportData reportData() const;

    compute::Design design;
    compute::CoefficientResults coefficients;
    compute::StructureResults structure;
    compute::OptimisationResults optimisation;
    compute::RecordedWarnings warnings;
};
