// Reading a design, then what the batch runner does with it: the checks, the three
// computations and both reports. The JSON report must parse back as one object.
#include "cli/report.h"
#include "cli/run.h"
#include "fuzz/designcompare.h"
#include "io/designfile.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cstddef>
#include <cstdint>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte chooses the options, the rest is the file.
    cli::Options options;
    options.check = data[0] & 1;
    options.criterion = data[0] & 2 ? compute::Criterion::Delay : compute::Criterion::Load;
    options.links = data[0] & 4 ? compute::LinkSource::WithoutReservation
                                : compute::LinkSource::WithReservation;
    options.forecast = data[0] & 8;

    cli::Run run;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1),
                           static_cast<qsizetype>(size - 1));
    if (!io::designFromJson(bytes, run.design).isEmpty())
        return 0;
    cli::runComputations(options, run);

    std::ostringstream text;
    cli::printTextReport(text, options, run);
    std::ostringstream json;
    cli::printJsonReport(json, run);
    QJsonParseError error;
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray::fromStdString(json.str()), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        fuzz::finding("the JSON report does not parse: " + error.errorString().toStdString());
    return 0;
}
