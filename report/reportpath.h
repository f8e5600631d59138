#pragma once

#include <QFileInfo>
#include <QString>

namespace report {

// True when the report knows the kind of file path names: ".pdf", ".html" or ".htm", any case.
inline bool isReportPath(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("pdf") || suffix == QLatin1String("html") ||
           suffix == QLatin1String("htm");
}

// True when the report for path is a PDF file.
inline bool isPdfPath(const QString &path)
{
    return QFileInfo(path).suffix().toLower() == QLatin1String("pdf");
}

} // namespace report
