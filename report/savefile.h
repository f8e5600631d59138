#pragma once

#include <QIODevice>
#include <QString>

#include <functional>

namespace report {

// Writes a file through QSaveFile: write() fills the device and returns false on a failure it
// found itself. On any failure (folder missing or not writable, a read-only file in the way,
// a full disk) the former file stays as it was, no partial file is left, and the result is
// the message for the user naming the file; on success the empty text.
QString saveFile(const QString &path, const std::function<bool(QIODevice &)> &write);

// The same for a folder that must be written into: the message naming the file when the
// folder is missing or not writable, else the empty text.
QString checkFolder(const QString &folder, const QString &fileInIt);

} // namespace report
