#pragma once

#include "compute/coefficients.h"
#include "compute/design.h"
#include "compute/optimisation.h"
#include "compute/structure.h"
#include "compute/warnings.h"

namespace compute {

// One design and the grids of the three results windows, as the windows and the batch runner
// hold them.
struct Session
{
    Design design;
    CoefficientResults coefficients;
    StructureResults structure;
    OptimisationResults optimisation;
};

// "Нахождение коэффициентов сигнальной нагрузки". Each command throws grid::Error at the first
// failing cell; every cell written before stays written.
void runCoefficients(Session &session);

// "Вычисление структуры сети ОКС №7", Zveno_tabl showing the link counts of linkSource.
void runStructure(Session &session, LinkSource linkSource, Warnings &warnings);

// "Показать результат оптимизации", starting from the loads of loadSource.
void runOptimisation(Session &session, LinkSource loadSource, Criterion criterion);

} // namespace compute
