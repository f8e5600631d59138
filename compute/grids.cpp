#include "compute/grids.h"

#include <algorithm>

namespace compute {

namespace {

using D = Design;
using K = CoefficientResults;
using S = StructureResults;
using O = OptimisationResults;

constexpr GridEntry design(const char *name, grid::TextGrid D::*grid, const char *caption)
{
    return {name, GridPart::Design, grid, nullptr, nullptr, nullptr, caption};
}

constexpr GridEntry coefficients(const char *name, grid::TextGrid K::*grid, const char *caption)
{
    return {name, GridPart::Coefficients, nullptr, grid, nullptr, nullptr, caption};
}

constexpr GridEntry structure(const char *name, grid::TextGrid S::*grid, const char *caption)
{
    return {name, GridPart::Structure, nullptr, nullptr, grid, nullptr, caption};
}

constexpr GridEntry optimisation(const char *name, grid::TextGrid O::*grid, const char *caption)
{
    return {name, GridPart::Optimisation, nullptr, nullptr, nullptr, grid, caption};
}

} // namespace

// The captions are those of the windows: the page, then the label above the grid.
const std::array<GridEntry, 21> kGridTable = {{
    design("Lenght_ISUP", &D::Lenght_ISUP, nullptr),
    design("ISHOD_tabl", &D::ISHOD_tabl, nullptr),
    design("DLIT_tabl", &D::DLIT_tabl, nullptr),
    design("TipeStation_tabl", &D::TipeStation_tabl, "Станции сети"),
    design("Sviaznost_tabl", &D::Sviaznost_tabl,
           "Матрица связности. Транзитные станции (при наличии):"),
    design("Emcost_tabl", &D::Emcost_tabl, "Матрица емкостей"),
    design("Rez_tabl", &D::Rez_tabl,
           "Матрица резервирования. Транзитные станции для резервирования прямых маршрутов:"),
    design("Km_tabl", &D::Km_tabl, nullptr),
    coefficients("ResultLenght_tabl", &K::ResultLenght_tabl,
                 "Общая длина передаваемых сообщений, байт"),
    coefficients("ResultV1_tabl", &K::ResultV1_tabl,
                 "Объем сообщений, зависящий от исходности вызовов:"),
    coefficients("ResultV2_tabl", &K::ResultV2_tabl,
                 "Объем сообщений в прямом и обратном направлении:"),
    coefficients("ResultKoef1_tabl", &K::ResultKoef1_tabl,
                 "Сигнальная нагрузка на один разговорный канал:"),
    coefficients("ResultKoef2_tabl", &K::ResultKoef2_tabl,
                 "Коэффициенты сигнальной нагрузки (с учетом ISDN абонентов):"),
    structure("Nagruz_tabl", &S::Nagruz_tabl,
              "Матрица сигнальной нагрузки. Сигнальная нагрузка между станциями   Y *10^3, Эрл"),
    structure("Rezerv_tabl", &S::Rezerv_tabl,
              "С учетом резервирования. Сигнальная нагрузка между станциями   Y *10^3, Эрл"),
    structure("Zveno_tabl", &S::Zveno_tabl,
              "Количество звеньев сигнализации, необходимых для построения сети ОКС №7:"),
    structure("Marshrut_tabl", &S::Marshrut_tabl, "Таблицы маршрутизации"),
    optimisation("OpSviaz_tabl", &O::OpSviaz_tabl,
                 "Матрица связности. Транзитные пункты сигнализации (при наличии):"),
    optimisation("OpRez_tabl", &O::OpRez_tabl,
                 "Матрица резервирования. Транзитные пункты сигнализации для резервирования "
                 "прямых маршрутов:"),
    optimisation("OpNagruz_tabl", &O::OpNagruz_tabl,
                 "Сигнальная нагрузка. Сигнальная нагрузка между пунктами сигнализации   Y *10^3, "
                 "Эрл"),
    optimisation("OpZveno_tabl", &O::OpZveno_tabl,
                 "Оптимальное количество звеньев сигнализации. Количество звеньев сигнализации, "
                 "необходимых для построения сети ОКС №7:"),
}};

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

const GridEntry *findGrid(std::string_view name)
{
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
    return gridOf(const_cast<Session &>(session), entry);
}

} // namespace compute
