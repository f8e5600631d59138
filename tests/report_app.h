#pragma once

#include <QGuiApplication>

#include <ostream>

// The report measures and paints texts with the fonts of a GUI application; the tests run one
// on the offscreen platform.
inline void ensureGuiApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "report_tests";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

// Failures show the texts rather than their UTF-16 units.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << text.toStdString();
}
