/*
 * Passes the bytes to the io writer and wraps a non-empty cause in the user's message; an empty
 * cause means success.
 */
#include "report/savefile.h"

#include "compute/texts.h"
#include "io/fileaccess.h"
#include "io/outputfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace report {

QString writeFailed(const QByteArray &nativePath, const QString &cause)
{
    // Both values go into one arg call, so a "%1" inside a file name is not taken for a
    // placeholder.
    return QCoreApplication::translate("report", compute::kMsgWriteFailed)
        .arg(QDir::toNativeSeparators(io::shownPath(nativePath)), cause);
}

QString saveFile(const QByteArray &nativePath, const QByteArray &bytes)
{
    const QString cause = io::writeOutputFile(nativePath, bytes);
    return cause.isEmpty() ? QString() : writeFailed(nativePath, cause);
}

} // namespace report
