#pragma once

#include "compute/design.h"
#include "compute/warnings.h"

namespace compute {

// Before every requested step of the station count: the connectivity matrix becomes a full
// mesh over n + 1 stations, the reservation matrix "Не задано" off the diagonal and the channel
// counts of rows 1..n*n "0" (n the count before the step).
void resetForStationStep(Design &design);

// After the station count changed or the station list was left: sizes, station types (one
// warning), connectivity clean-up, matrix headers and the pair list.
void applyStationList(Design &design, Warnings &warnings);

// A character typed into the station list or the connectivity matrix: every off-diagonal
// reservation cell over 1..n becomes "Не задано".
void markReservationNotSet(Design &design);

// The connectivity check run when the focus leaves the matrix: validation, the pair list,
// symmetry and the diagonal, with up to three warnings in that order.
void checkConnectivity(Design &design, Warnings &warnings);

// Every cell above the diagonal of 1..n takes the text of its mirror below the diagonal.
void symmetrizeByLowerTriangle(grid::TextGrid &matrix, int n);

// True while the reservation matrix is in its not-set state (cell [1, 2] reads "Не задано").
bool reservationNotSet(const Design &design);

// The reservation check with automatic filling: keeps "нет" and valid transits, fills the
// highest-numbered valid transit or "невозможно", then symmetrises, with up to three warnings.
void checkReservation(Design &design, Warnings &warnings);

} // namespace compute
