#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtGlobal>
#include <QtTest>

// Makes the offscreen platform of a window test show one screen of width x height pixels with
// window frames, instead of its default; to be called before the application object exists.
// Returns the configuration file, to be removed at the end.
inline QString useOffscreenScreen(int width, int height)
{
    const QString path = QDir::temp().filePath(
        QStringLiteral("ss7plan-screen-%1.json").arg(QCoreApplication::applicationPid()));
    QFile config(path);
    if (!config.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    config.write(QStringLiteral("{\"windowFrameMargins\": true, \"screens\": [{\"name\": "
                                "\"screen\", \"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, "
                                "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                     .arg(width)
                     .arg(height)
                     .toUtf8());
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
    return path;
}

// A QtTest main whose screen is width x height.
#define SS7_TEST_MAIN_ON_SCREEN(TestObject, width, height)                                         \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        const QString config = useOffscreenScreen(width, height);                                  \
        QApplication app(argc, argv);                                                              \
        TestObject test;                                                                           \
        const int failed = QTest::qExec(&test, argc, argv);                                        \
        QFile::remove(config);                                                                     \
        return failed;                                                                             \
    }
