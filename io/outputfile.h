#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace io {

// One file the program writes: where (the bytes the file system knows the path by) and what.
struct OutputFile
{
    QByteArray nativePath;
    QByteArray bytes;
};

// Why writing one of the files failed: which one, and the cause in words for the user
// ("на диске нет места", …).
struct WriteFailure
{
    QByteArray nativePath;
    QString cause;
};

// Writes every file, or none. Each is written beside its target into a temporary file (an
// unnamed one where the file system has them, linked in only when complete), synced and checked
// byte for byte; only when every one is complete are they renamed over their targets, one
// after the other. A target that exists must be a regular file with a write permission; it
// keeps its mode, owner and group, and a symbolic link stays a link to the file it names. On a
// failure before the renames every target stays as it was and no temporary file is left; a
// temporary file a killed run left behind beside a target is removed by the next write there.
// Returns nothing on success, else the failure.
std::optional<WriteFailure> writeOutputFiles(const std::vector<OutputFile> &files);

// The same for one file; the empty text, or the cause for the user.
QString writeOutputFile(const QByteArray &nativePath, const QByteArray &bytes);

// Whether a file could be written at nativePath, checked before the work of making it: its
// folder, and a former file in the way. The empty text, or the cause writeOutputFile would give.
QString checkOutputTarget(const QByteArray &nativePath);

// Whether nativePath is a folder the program may write files into; the empty text, or the cause
// for the user (missing, not a folder, or without a write permission).
QString checkOutputFolder(const QByteArray &nativePath);

} // namespace io
