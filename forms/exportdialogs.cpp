/*
 * Asks where an export should go, through a replacement function if one is set and otherwise
 * through Qt's file dialogs.
 */
#include "forms/exportdialogs.h"

#include <QFileDialog>

namespace {

ExportDialog &exportDialog()
{
    // Built on first use and handed out by reference, so the setter and the asker work on the same
    // object.
    static ExportDialog dialog;
    return dialog;
}

QString runDialog(QWidget *parent, ExportTarget target, const QString &suggested)
{
    if (target == ExportTarget::CsvFolder)
        return QFileDialog::getExistingDirectory(
            parent, QStringLiteral("Папка для таблиц результатов"), suggested);
    // With the folder handled above, whatever is not CsvFile is treated as the PDF report.
    const bool csv = target == ExportTarget::CsvFile;
    QFileDialog dialog(
        parent, csv ? QStringLiteral("Экспорт в CSV") : QStringLiteral("Отчёт в PDF"), suggested,
        csv ? QStringLiteral("Таблица CSV (*.csv)") : QStringLiteral("Документ PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds the suffix itself, so that it asks before replacing the file actually
    // written.
    dialog.setDefaultSuffix(csv ? QStringLiteral("csv") : QStringLiteral("pdf"));
    // For PdfFile a typed "report" comes back as "report.pdf"; cancelling gives the empty text.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

void setExportDialog(ExportDialog dialog)
{
    exportDialog() = std::move(dialog);
}

QString askExportTarget(QWidget *parent, ExportTarget target, const QString &suggested)
{
    // An empty std::function tests false, which selects the real dialog.
    return exportDialog() ? exportDialog()(parent, target, suggested)
                          : runDialog(parent, target, suggested);
}
