/*
 * Passes one modifiable design and one warning collector through four checks, so later checks see
 * earlier changes.
 */
#include "compute/checks.h"

#include "compute/inputrules.h"
#include "compute/network.h"

namespace compute {

void checkWholeDesign(Design &design, Warnings &warnings)
{
    checkOutcomeShares(design, warnings);
    applyStationList(design, warnings);
    checkConnectivity(design, warnings);
    checkReservation(design, warnings);
}

} // namespace compute
