#pragma once

#include "compute/design.h"

#include <QByteArray>
#include <QString>

namespace io {

// Writes the whole design to path atomically: on any failure the former file stays as it was
// and no other file is left behind. Returns the empty text on success, else the message for
// the user.
QString saveDesign(const compute::Design &design, const QString &path);

// Reads the design file at path into out. Returns the empty text on success; otherwise the
// message for the user, naming the key at fault, and out is left exactly as it was. Observers
// attached to the grids of out stay attached and hear of every change.
QString loadDesign(const QString &path, compute::Design &out);

// As loadDesign, for a path given as the bytes the file system knows it by (a command line
// argument, which need not be valid UTF-8).
QString loadDesignFromNativePath(const QByteArray &nativePath, compute::Design &out);

// The design file's text for a design: keys in a fixed order, indented, UTF-8.
QByteArray designToJson(const compute::Design &design);

// The strict reading of a design file's text, as loadDesign.
QString designFromJson(const QByteArray &json, compute::Design &out);

} // namespace io
