#include "cli/batch.h"

#include "cli/report.h"
#include "compute/coefficients.h"
#include "compute/design.h"
#include "grid/numtext.h"

namespace cli {

int runBatch(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    if (!args.empty()) {
        err << "ss7plan-cli: unknown option '" << args.front() << "'\n";
        return 2;
    }
    compute::Design design;
    compute::CoefficientResults koef;
    int status = 0;
    try {
        compute::findCoefficients(design, koef);
    } catch (const grid::Error &e) {
        out << "Ошибка (coefficients): " << e.what() << "\n\n";
        status = 1;
    }
    printGrid(out, "Общая длина передаваемых сообщений, байт", koef.ResultLenght_tabl);
    printGrid(out, "Объем сообщений, зависящий от исходности вызовов:", koef.ResultV1_tabl);
    printGrid(out, "Объем сообщений в прямом и обратном направлении:", koef.ResultV2_tabl);
    printGrid(out, "Сигнальная нагрузка на один разговорный канал:", koef.ResultKoef1_tabl);
    printGrid(out, "Коэффициенты сигнальной нагрузки (с учетом ISDN абонентов):",
              koef.ResultKoef2_tabl);
    out << "Количество разговорных каналов, обслуживаемых одним звеном сигнализации ОКС №7: "
        << koef.Nrc << '\n';
    return status;
}

} // namespace cli
