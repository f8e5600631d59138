#include "forms/prompts.h"

#include "forms/Work1.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

void showMessageBox(QMessageBox::Icon icon, QWidget *parent, const QString &message,
                    const char *name)
{
    QMessageBox box(icon, QStringLiteral("Ошибка"), message, QMessageBox::Ok, parent);
    box.setObjectName(name);
    box.exec();
}

QString runFileDialog(QWidget *parent, const QString &startPath, bool save)
{
    QFileDialog dialog(
        parent, save ? QStringLiteral("Сохранить проект как") : QStringLiteral("Открыть проект"),
        startPath, QStringLiteral("Проект ss7plan (*.json)"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The dialog adds the suffix itself, so that it asks before replacing the file actually
    // written.
    if (save)
        dialog.setDefaultSuffix(QStringLiteral("json"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

WindowPrompts::WindowPrompts() = default;
WindowPrompts::~WindowPrompts() = default;

void WindowPrompts::createWarningBox()
{
    if (!m_warningBox)
        m_warningBox = std::make_unique<TMistake>();
}

void WindowPrompts::showError(QWidget *parent, const QString &message)
{
    showMessageBox(QMessageBox::Critical, parent, message, "ErrorBox");
}

void WindowPrompts::showWarning(const QString &text)
{
    createWarningBox();
    m_warningBox->showWarning(text);
}

QString WindowPrompts::askDesignToOpen(QWidget *parent, const QString &startPath)
{
    return runFileDialog(parent, startPath, false);
}

QString WindowPrompts::askDesignToSave(QWidget *parent, const QString &startPath)
{
    return runFileDialog(parent, startPath, true);
}

void WindowPrompts::showFileError(QWidget *parent, const QString &message)
{
    showMessageBox(QMessageBox::Warning, parent, message, "FileErrorBox");
}

bool isErrorBox(const QWidget *window)
{
    return qobject_cast<const QMessageBox *>(window) &&
           window->objectName() == QLatin1String("ErrorBox");
}

SaveChoice WindowPrompts::askSaveChanges(QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Внимание"),
                    QStringLiteral("Сохранить изменения?"), QMessageBox::NoButton, parent);
    QPushButton *save = box.addButton(QStringLiteral("Сохранить"), QMessageBox::AcceptRole);
    QPushButton *discard =
        box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveChoice::Save;
    if (box.clickedButton() == discard)
        return SaveChoice::Discard;
    return SaveChoice::Cancel;
}

QString withDesignSuffix(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path.endsWith(QLatin1Char('.')) ? path + QStringLiteral("json")
                                           : path + QStringLiteral(".json");
}

QString WindowPrompts::askExportTarget(QWidget *parent, ExportTarget target,
                                       const QString &suggested)
{
    if (target == ExportTarget::CsvFolder)
        return QFileDialog::getExistingDirectory(
            parent, QStringLiteral("Папка для таблиц результатов"), suggested);
    const bool csv = target == ExportTarget::CsvFile;
    QFileDialog dialog(
        parent, csv ? QStringLiteral("Экспорт в CSV") : QStringLiteral("Отчёт в PDF"), suggested,
        csv ? QStringLiteral("Таблица CSV (*.csv)") : QStringLiteral("Документ PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds the suffix itself, so that it asks before replacing the file actually
    // written.
    dialog.setDefaultSuffix(csv ? QStringLiteral("csv") : QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
