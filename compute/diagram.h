#pragma once

#include "compute/coordinates.h"
#include "compute/design.h"
#include "compute/itucheck.h"
#include "compute/optimisation.h"
#include "compute/structure.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace compute {

// What the network picture is drawn from: the design alone, the structure results or the
// optimised network.
enum class DiagramStage { Design, Structure, Optimised };

// A station's type as the picture tells it apart; Other for a text none of the four types.
enum class StationKind { Local, Trunk, Gsm, Nmt, Other };

struct DiagramStation
{
    int number = 0;    // k, row k of TipeStation_tabl
    std::string index; // TipeStation_tabl[0, k]
    std::string name;  // TipeStation_tabl[1, k]
    std::string type;  // TipeStation_tabl[2, k]
    StationKind kind = StationKind::Other;
    std::optional<Coordinate> place; // from Koord_tabl; none where not given or not readable
};

// Direct: a relation of its own. Transit: the relation runs through a transit station named
// in the connectivity matrix. Moved: a direct relation the optimisation removed, now carried
// through a transit point.
enum class RelationKind { Direct, Transit, Moved };

// One relation between stations a < b, read from the cell [a, b] below the diagonal.
struct DiagramRelation
{
    int a = 0;
    int b = 0;
    RelationKind kind = RelationKind::Direct;
    // The transit station or point by number; 0 when the text names no station.
    int via = 0;
    std::string viaIndex; // the text that names it
    // Thousandths of an Erlang. Direct: the load the links follow; Moved: the load the
    // relation had before it was moved. None where the tables hold "-" or nothing was computed.
    std::optional<int32_t> load;
    std::optional<int32_t> links;   // Direct relations with a load only
    bool carriesMoved = false;      // "прямой(изм.)": a leg of moved relations
    std::optional<int32_t> ownLoad; // Structure and Optimised: Nagruz_tabl, without reservation
    std::optional<ItuLinkSet> itu;  // the link set as the check by E.733 dimensions it
    // How its links change in the other variant of a comparison: above 0 more, below 0 fewer,
    // 0 the same; none without a comparison or where the other variant lacks the link set.
    std::optional<int> linkChange;
};

struct Diagram
{
    DiagramStage stage = DiagramStage::Design;
    LinkSource linkSource = LinkSource::WithReservation;
    std::vector<DiagramStation> stations;         // 1..n in order
    std::vector<DiagramRelation> relations;       // by a, then b
    int ituRho = 0;                               // ρ of the check by E.733; 0: not checked
    PictureLayout layout = PictureLayout::Circle; // the design's
};

// The relations of the connectivity matrix of the design as it stands: direct routes and
// transit relations, for the stations 1..n.
Diagram designDiagram(const Design &design);

// The signalling relations of the structure results, with the loads and link counts of
// linkSource (Rezerv_tabl with reservation, else Nagruz_tabl), over the station count of the
// computation; pairs without a load of their own take their kind from the connectivity matrix.
Diagram structureDiagram(const Design &design, const StructureResults &structure,
                         LinkSource linkSource);

// The optimised network: OpSviaz_tabl decides the kind of every relation; a relation that had
// its own load in the structure results and now names a transit point is Moved, with the load
// it had in the table the optimisation started from (linkSource); the others carry the loads
// and link counts of OpNagruz_tabl.
Diagram optimisedDiagram(const Design &design, const StructureResults &structure,
                         const OptimisationResults &optimisation, LinkSource linkSource);

// Gives every direct relation of a structure picture its link set of the check by E.733.
void addItuCheck(Diagram &diagram, const ItuCheck &check);

// The share of the capacity of its links (0.2 Erl each) that a relation's load takes, in
// percent, rounded up; 0 for a relation without links.
int linkUsePercent(int32_t load, int32_t links);

// The load band of the picture's colours: up to 50 %, up to 90 %, above.
enum class LoadBand { Low, Middle, High };
LoadBand loadBand(int32_t load, int32_t links);

// The station kind of a type text.
StationKind stationKind(const std::string &type);

} // namespace compute
