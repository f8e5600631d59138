#pragma once

#include "compute/coefficients.h"
#include "compute/design.h"
#include "compute/diagram.h"
#include "compute/optimisation.h"
#include "compute/structure.h"
#include "compute/warnings.h"
#include "report/report.h"

// A design with its coefficients, structure and optimisation (by load), as the windows hold them
// after their three commands. Shared by the report and picture tests and the benchmarks.
struct ComputedNetwork
{
    // The built-in design unless another is given.
    explicit ComputedNetwork(compute::Design from = {},
                             compute::LinkSource s = compute::LinkSource::WithReservation);

    compute::Diagram structureDiagram() const;
    compute::Diagram optimisedDiagram() const;
    // A report of all three computations, dated 24.12.2026 09:05, with the check by E.733 at
    // the default ρ; no design name, no picture.
    report::ReportData reportData() const;

    compute::Design design;
    compute::LinkSource source;
    compute::CoefficientResults coefficients;
    compute::StructureResults structure;
    compute::OptimisationResults optimisation;
    compute::RecordedWarnings warnings;
};
