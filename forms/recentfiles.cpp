#include "forms/recentfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace recentfiles {

namespace {

const QString kFilesKey = QStringLiteral("recentFiles");
const QString kFolderKey = QStringLiteral("lastFolder");

void store(QStringList files)
{
    QSettings settings;
    while (files.size() > kMaxFiles)
        files.removeLast();
    settings.setValue(kFilesKey, files);
}

// Two spellings of one file count as one.
QString canonical(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

QStringList list()
{
    QSettings settings;
    // A broken or hand-edited settings file may hold anything here.
    QStringList files;
    const QVariant v = settings.value(kFilesKey);
    if (v.typeId() == QMetaType::QStringList || v.typeId() == QMetaType::QVariantList) {
        for (const QVariant &item : v.toList())
            if (item.typeId() == QMetaType::QString && !item.toString().isEmpty() &&
                !files.contains(item.toString()))
                files << item.toString();
    } else if (v.typeId() == QMetaType::QString && !v.toString().isEmpty()) {
        files << v.toString(); // a list of one is written as a plain text
    }
    return files.mid(0, kMaxFiles);
}

void add(const QString &path)
{
    const QString file = canonical(path);
    QStringList files = list();
    files.removeAll(file);
    files.prepend(file);
    store(files);
    QSettings().setValue(kFolderKey, QFileInfo(file).absolutePath());
}

void remove(const QString &path)
{
    QStringList files = list();
    files.removeAll(path);
    files.removeAll(canonical(path));
    store(files);
}

QString lastFolder()
{
    const QVariant v = QSettings().value(kFolderKey);
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
}

} // namespace recentfiles
