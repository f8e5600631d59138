/*
 * Opens the output library on the first call of library() or problem() and keeps the outcome for
 * the rest of the run. Both read the same stored result, so either may be called first, and a
 * failed attempt is remembered, not repeated.
 */
#include "forms/outputlibrary.h"

#include "compute/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace output {

namespace {

struct Opened
{
    const Library *library = nullptr;
    QString problem;
};

const Opened &opened()
{
    static const Opened once = [] {
        Opened result;
        // Where it is installed, relative to the program; the build tree keeps the same layout.
        const QString path = QDir(QCoreApplication::applicationDirPath())
                                 .filePath(QStringLiteral(SS7_OUTPUT_LIBRARY));
        QLibrary library(path);
        // The table of functions lies inside the library, so its code must stay loaded after the
        // local QLibrary is gone.
        library.setLoadHints(QLibrary::PreventUnloadHint);
        using Entry = const Library *(*)();
        if (const auto entry = reinterpret_cast<Entry>(library.resolve("ss7plan_output_library")))
            result.library = entry();
        if (!result.library)
            result.problem =
                QString::fromUtf8(compute::kMsgOutputMissing)
                    .arg(QDir::toNativeSeparators(QDir::cleanPath(path)), library.errorString());
        return result;
    }();
    return once;
}

} // namespace

const Library *library()
{
    return opened().library;
}

QString problem()
{
    return opened().problem;
}

} // namespace output
