#include "report/savefile.h"

#include "compute/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace report {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("report", text);
}

QString failed(const QString &path, const QString &reason)
{
    return tr(compute::kMsgWriteFailed).arg(QDir::toNativeSeparators(path), reason);
}

constexpr auto kWriteBits =
    QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

} // namespace

QString checkFolder(const QString &folder, const QString &fileInIt)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        return failed(fileInIt,
                      tr(compute::kMsgFolderMissing).arg(QDir::toNativeSeparators(folder)));
    // Root may write into any folder; one whose owner took every write permission away is
    // refused all the same, as a read-only file is.
    if (!info.isWritable() || !(info.permissions() & kWriteBits))
        return failed(fileInIt,
                      tr(compute::kMsgFolderReadOnly).arg(QDir::toNativeSeparators(folder)));
    return {};
}

QString saveFile(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    const QFileInfo info(path);
    // Renaming the finished file over a folder, a named pipe or a device would replace it.
    if (info.exists() && !info.isFile())
        return failed(
            path, QCoreApplication::translate("io", compute::kMsgNotRegularFile)
                      .arg(QCoreApplication::translate(
                          "io", info.isDir() ? compute::kKindDirectory : compute::kKindSpecial)));
    if (info.exists() && (!info.isWritable() || !(info.permissions() & kWriteBits)))
        return failed(path, tr(compute::kMsgFileReadOnly));
    const QString folder = info.absolutePath();
    if (QFileInfo(folder).isDir()) {
        const QString problem = checkFolder(folder, path);
        if (!problem.isEmpty())
            return problem;
    }

    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return failed(path, file.errorString());
    // A write cut short by a full disk (or a file size limit) can go unreported all the way
    // to commit(), which would then put a truncated file in place: the bytes on disk must be
    // every byte written. The system's reason for a short write is often lost on the way; on a
    // file just opened for writing it is a full disk (or quota) in practice.
    const bool written = write(file);
    const bool flushed = file.flush();
    if (!written || !flushed || file.size() != file.pos()) {
        const bool denied = file.error() == QFileDevice::PermissionsError;
        const QString reason = denied ? file.errorString() : tr(compute::kMsgDiskFull);
        file.cancelWriting();
        return failed(path, reason);
    }
    if (!file.commit())
        return failed(path, file.errorString());
    return {};
}

} // namespace report
