/*
 * Runs the three computations on one session, each a thin call that passes the design and the
 * earlier results on and leaves its own in the session.
 */
#include "compute/session.h"

namespace compute {

void runCoefficients(Session &session)
{
    findCoefficients(session.design, session.coefficients);
}

void runStructure(Session &session, LinkSource linkSource, Warnings &warnings)
{
    computeStructure(session.design, session.coefficients, linkSource, session.structure, warnings);
}

void runOptimisation(Session &session, LinkSource loadSource, Criterion criterion)
{
    optimise(session.design, session.structure, loadSource, criterion, session.optimisation);
}

} // namespace compute
