#include "forms/recentfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QThread>

namespace recentfiles {

namespace {

const QString kFilesKey = QStringLiteral("recentFiles");
const QString kFolderKey = QStringLiteral("lastFolder");

// Writing the settings file waits for the disk (twice per file, with its lock); that wait is
// the writer thread's. The values are set here, where every QSettings of the program reads them
// at once, and the object that set them goes to the writer, which syncs and deletes it.
QThread *writer()
{
    static QThread *thread = [] {
        auto *t = new QThread;
        t->setObjectName(QStringLiteral("RecentFilesWriter"));
        t->start(QThread::LowPriority);
        // Whatever is still to be written is written before the program ends.
        qAddPostRoutine([] {
            writer()->quit();
            writer()->wait();
            delete writer();
        });
        return t;
    }();
    return thread;
}

void writeLater(QSettings *settings)
{
    settings->moveToThread(writer());
    // After the update the change has posted to it.
    settings->deleteLater();
}

QStringList listIn(const QSettings &settings)
{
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

QStringList store(QSettings *settings, QStringList files)
{
    while (files.size() > kMaxFiles)
        files.removeLast();
    settings->setValue(kFilesKey, files);
    return files;
}

// Two spellings of one file count as one.
QString canonical(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

QStringList list()
{
    return listIn(QSettings());
}

QStringList add(const QString &path)
{
    const QString file = canonical(path);
    auto *settings = new QSettings;
    QStringList files = listIn(*settings);
    files.removeAll(file);
    files.prepend(file);
    files = store(settings, files);
    settings->setValue(kFolderKey, QFileInfo(file).absolutePath());
    writeLater(settings);
    return files;
}

QStringList remove(const QString &path)
{
    auto *settings = new QSettings;
    QStringList files = listIn(*settings);
    files.removeAll(path);
    files.removeAll(canonical(path));
    files = store(settings, files);
    writeLater(settings);
    return files;
}

QString lastFolder()
{
    const QVariant v = QSettings().value(kFolderKey);
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
}

} // namespace recentfiles
