#include "tests/support/computed.h"

#include "compute/itucheck.h"

#include <utility>

ComputedDesign::ComputedDesign(compute::Design from) : design(std::move(from))
{
    compute::findCoefficients(design, coefficients);
    compute::computeStructure(design, coefficients, compute::LinkSource::WithReservation, structure,
                              warnings);
    compute::optimise(design, structure, compute::LinkSource::WithReservation,
                      compute::Criterion::Load, optimisation);
}

report::ReportData ComputedDesign::reportData() const
{
    report::ReportData d;
    d.date = QDateTime(QDate(2026, 12, 24), QTime(9, 5));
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
