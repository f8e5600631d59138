/*
 * Runs the open, save, error and save-changes dialogs of the design file commands, each behind a
 * replaceable function. One function object per kind of dialog lives in a function-local static
 * and starts out empty. A setter moves a new one in; the matching ask or show function calls it if
 * it is set and otherwise builds the Qt dialog. withDesignSuffix() stands apart and works on the
 * path text alone.
 */
#include "forms/filedialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Returns a reference, so that setOpenDialog() can assign through it. The static is made at the
// first call, so a setter may run before this file's other statics would be ready.
FileDialog &openDialog()
{
    static FileDialog dialog;
    return dialog;
}

FileDialog &saveDialog()
{
    static FileDialog dialog;
    return dialog;
}

FileErrorBox &fileErrorBox()
{
    static FileErrorBox box;
    return box;
}

SaveChangesBox &saveChangesBox()
{
    static SaveChangesBox box;
    return box;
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
    // A cancelled dialog and an empty selection both end as the empty text, which is all a caller
    // has to test.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

void setOpenDialog(FileDialog dialog)
{
    openDialog() = std::move(dialog);
}

void setSaveDialog(FileDialog dialog)
{
    saveDialog() = std::move(dialog);
}

void setFileErrorBox(FileErrorBox box)
{
    fileErrorBox() = std::move(box);
}

QString askDesignToOpen(QWidget *parent, const QString &startPath)
{
    if (openDialog())
        return openDialog()(parent, startPath);
    return runFileDialog(parent, startPath, false);
}

QString askDesignToSave(QWidget *parent, const QString &startPath)
{
    if (saveDialog())
        return saveDialog()(parent, startPath);
    return runFileDialog(parent, startPath, true);
}

void showFileError(QWidget *parent, const QString &message)
{
    if (fileErrorBox()) {
        fileErrorBox()(parent, message);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Ошибка"), message, QMessageBox::Ok,
                    parent);
    box.exec();
}

void setSaveChangesBox(SaveChangesBox box)
{
    saveChangesBox() = std::move(box);
}

SaveChoice askSaveChanges(QWidget *parent)
{
    if (saveChangesBox())
        return saveChangesBox()(parent);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Внимание"),
                    QStringLiteral("Сохранить изменения?"), QMessageBox::NoButton, parent);
    QPushButton *save = box.addButton(QStringLiteral("Сохранить"), QMessageBox::AcceptRole);
    QPushButton *discard =
        box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Ties Escape and the close button to cancel, so that leaving the box is never taken for
    // discarding.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveChoice::Save;
    if (box.clickedButton() == discard)
        return SaveChoice::Discard;
    // Whatever is not clearly one of the two other buttons counts as Cancel, which keeps the
    // changes.
    return SaveChoice::Cancel;
}

QString withDesignSuffix(const QString &path)
{
    // An empty path stays empty, so a cancelled dialog still reads as cancelled. Only the file
    // name counts, not its folders: "a.b/plan" and "a.b/plan." both become "a.b/plan.json", while
    // "plan.txt" stays as it is.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path.endsWith(QLatin1Char('.')) ? path + QStringLiteral("json")
                                           : path + QStringLiteral(".json");
}
