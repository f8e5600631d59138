#pragma once

#include <QByteArray>
#include <QString>

namespace report {

// Writes bytes to the file at nativePath (the bytes the file system knows it by) through
// io::writeOutputFile: on any failure (a folder missing or not writable, a read-only file or
// no regular file in the way, a full disk) the former file stays as it was and no partial file
// is left. The message for the user naming the file, or the empty text.
QString saveFile(const QByteArray &nativePath, const QByteArray &bytes);

// The message naming the file for a cause from io.
QString writeFailed(const QByteArray &nativePath, const QString &cause);

} // namespace report
