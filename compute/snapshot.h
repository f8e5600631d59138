#pragma once

#include "compute/design.h"

#include <memory>

namespace compute {

// One state of the whole design, kept by the undo history. It never changes once taken, so the
// step that ends in it and the step that starts from it share it.
using DesignSnapshot = std::shared_ptr<const Design>;

// A copy of every cell, visible size, field text, check box and enabled state of the design.
DesignSnapshot takeSnapshot(const Design &design);

// Puts the design back as the snapshot holds it. The observers of its grids stay attached and
// are told, so that the views follow; no check or handler runs.
void restoreSnapshot(const DesignSnapshot &snapshot, Design &design);

// True when the two designs hold the same data: visible sizes, every stored cell (a cell never
// written equals the empty text), field texts, check boxes, enabled states, node positions and
// the inputs of the forecast, the coordinates and the route factor, and the picture's layout.
bool sameDesign(const Design &a, const Design &b);

// The same without the node positions, the forecast's inputs, the coordinates, the route factor
// and the picture's layout: what the three computations and the network picture's figures read.
bool sameInputs(const Design &a, const Design &b);

// The computations, each reading a part of the design.
enum class Computation { Coefficients, Structure, Optimisation, Forecast };

// True when nothing that the computation's results depend on differs between the two designs.
// The structure depends on the coefficients and the optimisation on the structure, so each
// takes in the inputs of the one before it: the coefficients read Lenght_ISUP, ISHOD_tabl,
// DLIT_tabl, Kisp, the shares and service percentages and check boxes 1 and 4; the structure
// also the station list, the connectivity, capacity and reservation matrices; the optimisation
// also Min, Max and the distance matrix; the forecast reads the structure's inputs and its own
// growth rates and period.
bool sameInputs(Computation computation, const Design &a, const Design &b);

} // namespace compute
