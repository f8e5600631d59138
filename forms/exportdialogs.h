#pragma once

#include <QString>
#include <functional>

class QWidget;

// The dialogs that ask where results leave the program. Tests replace them so that no modal
// dialog blocks.
enum class ExportTarget {
    CsvFile,   // one table as CSV
    CsvFolder, // the folder for every result table
    PdfFile,   // the report
};

// Asks for the target; suggested is the file or folder the dialog starts at. Returns the chosen
// path, or the empty text when the user cancelled.
using ExportDialog =
    std::function<QString(QWidget *parent, ExportTarget target, const QString &suggested)>;

// Replaces the dialog; an empty function restores the real one.
void setExportDialog(ExportDialog dialog);

QString askExportTarget(QWidget *parent, ExportTarget target, const QString &suggested);
