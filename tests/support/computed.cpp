/*
 * Runs the coefficient, structure and optimisation computations once, in the constructor, and
 * keeps their results; the const methods only read them to build diagrams and a report.
 */
#include "tests/support/computed.h"

#include "compute/itucheck.h"

#include <utility>

ComputedNetwork::ComputedNetwork(compute::Design from, compute::LinkSource s)
    : design(std::move(from)), source(s)
{
    // The order matters: the structure is computed from the coefficients, and the optimisation
    // from the structure.
    compute::findCoefficients(design, coefficients);
    compute::computeStructure(design, coefficients, source, structure, warnings);
    compute::optimise(design, structure, source, compute::Criterion::Load, optimisation);
}

compute::Diagram ComputedNetwork::structureDiagram() const
{
    return compute::structureDiagram(design, structure, source);
}

compute::Diagram ComputedNetwork::optimisedDiagram() const
{
    return compute::optimisedDiagram(design, structure, optimisation, source);
}

report::ReportData ComputedNetwork::reportData() const
{
    report::ReportData d;
    d.date = QDateTime(QDate(2026, 12, 24), QTime(9, 5));
    // The report points into this object, so it may be used only while the ComputedNetwork lives.
    d.design = &design;
    d.coefficients = &coefficients;
    d.structure = &structure;
    d.optimisation = &optimisation;
    d.coefficientsState.kind = report::StageState::Done;
    d.structureState.kind = report::StageState::Done;
    d.optimisationState.kind = report::StageState::Done;
    d.itu = compute::checkByItuMethod(structure, compute::kRhoDefault);
    return d;
}
