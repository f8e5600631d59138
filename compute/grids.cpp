/*
 * Lists text grids of a session in one table, each with its name, the part it belongs to and the
 * captions shown for it. A name leads to an entry through findGrid, and gridOf follows the entry's
 * member pointer to the actual grid in a Session. The entries hold no grid data themselves, so one
 * table serves any number of sessions.
 */
#include "compute/grids.h"

#include "compute/texts.h"

#include <algorithm>

namespace compute {

namespace {

using D = Design;
using K = CoefficientResults;
using S = StructureResults;
using O = OptimisationResults;

// Each of these four builders sets the member pointer of its own part and leaves the other three
// null, so part and pointer agree; gridOf relies on that.
constexpr GridEntry design(const char *name, grid::TextGrid D::*grid, const char *page,
                           const char *label)
{
    return {name, GridPart::Design, grid, nullptr, nullptr, nullptr, page, label};
}

constexpr GridEntry coefficients(const char *name, grid::TextGrid K::*grid, const char *page,
                                 const char *label)
{
    return {name, GridPart::Coefficients, nullptr, grid, nullptr, nullptr, page, label};
}

constexpr GridEntry structure(const char *name, grid::TextGrid S::*grid, const char *page,
                              const char *label)
{
    return {name, GridPart::Structure, nullptr, nullptr, grid, nullptr, page, label};
}

constexpr GridEntry optimisation(const char *name, grid::TextGrid O::*grid, const char *page,
                                 const char *label)
{
    return {name, GridPart::Optimisation, nullptr, nullptr, nullptr, grid, page, label};
}

} // namespace

// The captions are those of the windows: the page, then the label above the grid.
const std::array<GridEntry, 21> kGridTable = {{
    design("Lenght_ISUP", &D::Lenght_ISUP, nullptr, nullptr),
    design("ISHOD_tabl", &D::ISHOD_tabl, nullptr, nullptr),
    design("DLIT_tabl", &D::DLIT_tabl, nullptr, nullptr),
    design("TipeStation_tabl", &D::TipeStation_tabl, kStationsPage, nullptr),
    design("Sviaznost_tabl", &D::Sviaznost_tabl, kConnectivityPage, kConnectivityLabel),
    design("Emcost_tabl", &D::Emcost_tabl, kCapacityPage, nullptr),
    design("Rez_tabl", &D::Rez_tabl, kReservationPage, kReservationLabel),
    design("Km_tabl", &D::Km_tabl, nullptr, nullptr),
    coefficients("ResultLenght_tabl", &K::ResultLenght_tabl, kLengthPage, nullptr),
    coefficients("ResultV1_tabl", &K::ResultV1_tabl, nullptr, kV1Caption),
    coefficients("ResultV2_tabl", &K::ResultV2_tabl, nullptr, kV2Caption),
    coefficients("ResultKoef1_tabl", &K::ResultKoef1_tabl, nullptr, kKoef1Caption),
    coefficients("ResultKoef2_tabl", &K::ResultKoef2_tabl, nullptr, kKoef2Caption),
    structure("Nagruz_tabl", &S::Nagruz_tabl, kLoadPage, kLoadCaption),
    structure("Rezerv_tabl", &S::Rezerv_tabl, kWithReservation, kLoadCaption),
    structure("Zveno_tabl", &S::Zveno_tabl, nullptr, kLinksCaption),
    structure("Marshrut_tabl", &S::Marshrut_tabl, kRoutesPage, nullptr),
    optimisation("OpSviaz_tabl", &O::OpSviaz_tabl, kConnectivityPage, kOpConnectivityCaption),
    optimisation("OpRez_tabl", &O::OpRez_tabl, kReservationPage, kOpReservationCaption),
    optimisation("OpNagruz_tabl", &O::OpNagruz_tabl, kOpLoadPage, kOpLoadCaption),
    optimisation("OpZveno_tabl", &O::OpZveno_tabl, kOpLinksPage, kLinksCaption),
}};

// The first eight entries of kGridTable must stay the design grids, since they are copied by
// index. This definition also has to stay below kGridTable, because such objects in one source
// file are initialised in the order of their definition.
const std::array<GridEntry, 8> kDesignGridTable = {{
    kGridTable[0],
    kGridTable[1],
    kGridTable[2],
    kGridTable[3],
    kGridTable[4],
    kGridTable[5],
    kGridTable[6],
    kGridTable[7],
}};

std::string pageCaption(const char *page, const char *label)
{
    // Either text may be null: both give "page. label", one alone gives itself and neither gives
    // an empty text.
    if (!page)
        return label ? label : "";
    return label ? std::string(page) + ". " + label : page;
}

std::string gridCaption(const GridEntry &entry)
{
    return pageCaption(entry.page, entry.label);
}

const GridEntry *findGrid(std::string_view name)
{
    // The comparison is exact, including case. The pointer refers into kGridTable and stays valid
    // as long as that table; an unknown name gives null, which a caller must test before use.
    const auto found = std::find_if(kGridTable.begin(), kGridTable.end(),
                                    [name](const GridEntry &g) { return name == g.name; });
    return found == kGridTable.end() ? nullptr : &*found;
}

grid::TextGrid &gridOf(Session &session, const GridEntry &entry)
{
    switch (entry.part) {
    case GridPart::Design:
        return session.design.*entry.design;
    case GridPart::Coefficients:
        return session.coefficients.*entry.coefficients;
    case GridPart::Structure:
        return session.structure.*entry.structure;
    case GridPart::Optimisation:
        break;
    }
    return session.optimisation.*entry.optimisation;
}

const grid::TextGrid &gridOf(const Session &session, const GridEntry &entry)
{
    // The cast lets both overloads share one switch. It leads to no write, since the other
    // overload just selects a member and the result becomes const again on return.
    return gridOf(const_cast<Session &>(session), entry);
}

} // namespace compute
