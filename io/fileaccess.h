#pragma once

#include <QByteArray>
#include <QString>

namespace io {

// The most a design file may hold; a 20-station design takes about 40 KB.
inline constexpr qint64 kMaxDesignBytes = 16 * 1024 * 1024;

// The cause of a failed system call, in words for the user ("на диске нет места", …).
QString systemErrorText(int error);

// Reads the whole regular file at nativePath (the bytes the file system knows it by) into
// bytes. Anything but a regular file is refused before it could block, and so is a file of
// more than kMaxDesignBytes. Returns the empty text, or the cause for the user.
QString readRegularFile(const QByteArray &nativePath, QByteArray &bytes);

// Replaces the file at nativePath with bytes atomically: on any failure the former file stays
// as it was and no other file is left behind. A target that exists and is not a regular file
// is refused. Returns the empty text, or the cause for the user.
QString writeRegularFile(const QByteArray &nativePath, const QByteArray &bytes);

} // namespace io
