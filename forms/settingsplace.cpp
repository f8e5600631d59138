/*
 * Chooses the folder where QSettings keeps the user's file, judging by two environment values, and
 * points QSettings at it. findSettingsPlace looks without changing anything and fills either the
 * folder or the problem. useSettingsPlace applies the result and has to run before the first
 * QSettings is made, as setPath does not reach objects that exist already.
 */
#include "forms/settingsplace.h"

#include "compute/texts.h"
#include "io/fileaccess.h"

#include <QFile>
#include <QSettings>

#include <sys/stat.h>

namespace {

QString tr(const char *text)
{
    return QString::fromUtf8(text);
}

bool isFolder(const QByteArray &path)
{
    struct stat st;
    return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

SettingsPlace findSettingsPlace(const QByteArray &configHome, const QByteArray &home,
                                const QString &file)
{
    QByteArray base = configHome;
    // A relative XDG_CONFIG_HOME is ignored, as the desktop rules say.
    if (!base.startsWith('/')) {
        if (!home.startsWith('/'))
            return {{}, tr(compute::kMsgSettingsNoHome)};
        if (!isFolder(home))
            return {{}, tr(compute::kMsgSettingsHomeMissing).arg(io::shownPath(home))};
        base = home + "/.config";
    }
    const QByteArray path = base + '/' + QFile::encodeName(file);
    struct stat st;
    // A failing stat, as for a file not there yet, counts as usable. stat follows links, so a link
    // to a regular file passes too.
    if (::stat(path.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return {{},
                tr(compute::kMsgSettingsNotRegular)
                    .arg(io::shownPath(path), io::notRegularText(st.st_mode))};
    return {QFile::decodeName(base), {}};
}

void useSettingsPlace(const SettingsPlace &place)
{
    // Below a file that is no folder nothing can be read, created or written.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       place.folder.isEmpty() ? QStringLiteral("/dev/null/ss7plan") : place.folder);
}
