#pragma once

#include "compute/design.h"
#include "compute/links.h"
#include "compute/structure.h"
#include "grid/textgrid.h"

#include <cstdint>

namespace compute {

// The grids of the optimisation results window.
struct OptimisationResults
{
    grid::TextGrid OpSviaz_tabl{10, 10};
    grid::TextGrid OpRez_tabl{10, 10};
    grid::TextGrid OpNagruz_tabl{10, 10};
    grid::TextGrid OpZveno_tabl{10, 10};
};

// How a transit point is chosen: UnZadRBtn (least loaded leg) or ZadRBtn (shortest leg).
enum class Criterion { Load, Delay };

// The optimisation: copies the connectivity, reservation and load tables (Nagruz_tabl for
// LinkSource::WithoutReservation, else Rezerv_tabl), removes light relations through transit
// points with the thresholds design.fields.Min and Max, then recomputes the link counts.
// Throws grid::Error at the first failing cell; cells already written stay written.
void optimise(const Design &design, const StructureResults &structure, LinkSource loadSource,
              Criterion criterion, OptimisationResults &results);

} // namespace compute
