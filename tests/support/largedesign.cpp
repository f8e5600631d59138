/*
 * Writes the built-in design as JSON and replaces the cells of its station grid with a square
 * block of one-letter texts, leaving its other entries as they were.
 */
#include "tests/support/largedesign.h"

#include "compute/design.h"
#include "io/designfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QByteArray largeDesignJson()
{
    QJsonObject root = QJsonDocument::fromJson(io::designToJson(compute::Design())).object();
    QJsonArray row;
    for (int c = 0; c < 1000; ++c)
        row.append(QStringLiteral("x"));
    QJsonArray rows;
    for (int r = 0; r < 1000; ++r)
        rows.append(row);
    // toObject() gives a copy, so each changed level has to be put back into its parent, from the
    // inside out.
    QJsonObject grids = root[QStringLiteral("grids")].toObject();
    QJsonObject stations = grids[QStringLiteral("TipeStation_tabl")].toObject();
    stations[QStringLiteral("cells")] = rows;
    grids[QStringLiteral("TipeStation_tabl")] = stations;
    root[QStringLiteral("grids")] = grids;
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}
