#pragma once

#include "compute/design.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace io {

// Writes the whole design to path atomically: on any failure the former file stays as it was
// and no other file is left behind; a target that exists and is not a regular file is refused.
// Returns the empty text on success, else the message for the user, naming the cause.
QString saveDesign(const compute::Design &design, const QString &path);
// As saveDesign, for a path given as the bytes the file system knows it by.
QString saveDesignToNativePath(const compute::Design &design, const QByteArray &nativePath);

// Reads the design file at path, a regular file of at most 16 MiB, into out. Returns the empty text
// on success; otherwise the message for the user, naming the key at fault, and out is left exactly
// as it was. Observers attached to the grids of out stay attached and hear of every change. On
// success missingKeys, when given, receives the keys the file lacks and that took their defaults,
// in file order
// ("fields", "fields.Kisp", "grids.Km_tabl.cells"); a missing section is named alone.
QString loadDesign(const QString &path, compute::Design &out, QStringList *missingKeys = nullptr);

// As loadDesign, for a path given as the bytes the file system knows it by (a command line
// argument, which need not be valid UTF-8).
QString loadDesignFromNativePath(const QByteArray &nativePath, compute::Design &out,
                                 QStringList *missingKeys = nullptr);

// The design file's text for a design: keys in a fixed order, indented, UTF-8.
QByteArray designToJson(const compute::Design &design);

// The strict reading of a design file's text, as loadDesign.
QString designFromJson(const QByteArray &json, compute::Design &out,
                       QStringList *missingKeys = nullptr);

// As designFromJson, with every cell taken from the JSON parser rather than the large grids
// read straight from the text: both readings give the same design and the same messages, which
// the tests and the fuzzing hold them to.
QString designFromJsonByParser(const QByteArray &json, compute::Design &out,
                               QStringList *missingKeys = nullptr);

// The one warning that names every key a file lacks.
QString missingKeysWarning(const QStringList &missingKeys);

} // namespace io
