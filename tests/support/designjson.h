#pragma once

#include "compute/design.h"
#include "io/designfile.h"

#include <QJsonDocument>
#include <QJsonObject>

// The built-in design as the JSON object of its file.
inline QJsonObject builtInJson()
{
    return QJsonDocument::fromJson(io::designToJson(compute::Design())).object();
}

// Reads a design from a file holding root, as opening it would.
inline QString loadJson(const QJsonObject &root, compute::Design &out)
{
    return io::designFromJson(QJsonDocument(root).toJson(), out);
}
