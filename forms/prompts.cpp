/*
 * Shows the program's message boxes and file dialogs and turns the user's answers into plain
 * values. Each box or dialog but the warning box is built for one call, run modally and dropped;
 * the warning box is created once and kept. The file dialogs share one sizing step and answer with
 * a path, empty when cancelled, so callers must test for that before using it.
 */
#include "forms/prompts.h"

#include "compute/texts.h"
#include "forms/Work1.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>

namespace {

// The name becomes the box's object name, by which isErrorBox() tells the error box from the file
// error box.
void showMessageBox(QMessageBox::Icon icon, QWidget *parent, const QString &message,
                    const char *name)
{
    QMessageBox box(icon, QString::fromUtf8(compute::kErrorCaption), message, QMessageBox::Ok,
                    parent);
    box.setObjectName(name);
    box.exec();
}

// Wide enough for the name, size, kind and date of the entries side by side, within the screen.
void fitFileDialog(QFileDialog &dialog)
{
    // With characters 7 wide and 16 high this asks for at least 1120 by 448. A screen with 1000 by
    // 700 available then limits it to 900 by 630.
    QSize size = dialog.sizeHint().expandedTo(
        QSize(dialog.fontMetrics().averageCharWidth() * 160, dialog.fontMetrics().height() * 28));
    if (QScreen *screen = dialog.screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    dialog.resize(size);
    // The tree view is the detailed list of Qt's own dialog; where there is none, only the size is
    // set.
    if (auto *entries = dialog.findChild<QTreeView *>()) {
        QHeaderView *header = entries->header();
        const QAbstractItemModel *model = entries->model();
        for (int c = 0; model && c < header->count(); ++c) {
            const QString caption = model->headerData(c, Qt::Horizontal).toString();
            const int wanted = header->fontMetrics().horizontalAdvance(caption) + 32;
            // Sections only grow, to the caption's width plus 32 for the space around it, so
            // columns that are already wider keep their width.
            if (header->sectionSize(c) < wanted)
                header->resizeSection(c, wanted);
        }
    }
}

QString runFileDialog(QWidget *parent, const QString &startPath, bool save)
{
    QFileDialog dialog(parent,
                       save ? QString::fromUtf8(compute::kSaveAsTitle)
                            : QString::fromUtf8(compute::kOpenTitle),
                       startPath, QString::fromUtf8(compute::kDesignFilter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    fitFileDialog(dialog);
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

// Constructor and destructor are defined here because the header only declares TMistake, and the
// unique_ptr needs the whole type to delete it.
WindowPrompts::WindowPrompts() = default;
WindowPrompts::~WindowPrompts() = default;

void WindowPrompts::createWarningBox()
{
    // Further calls keep the existing box, so pointers handed out by warningBox() stay valid as
    // long as this object lives.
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
    // The cast gives null for a null window or one of another kind, and the name is then not
    // looked at.
    return qobject_cast<const QMessageBox *>(window) &&
           window->objectName() == QLatin1String("ErrorBox");
}

SaveChoice WindowPrompts::askSaveChanges(QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(compute::kWarningCaption),
                    QString::fromUtf8(compute::kSaveQuestion), QMessageBox::NoButton, parent);
    QPushButton *save =
        box.addButton(QString::fromUtf8(compute::kSaveAnswer), QMessageBox::AcceptRole);
    QPushButton *discard =
        box.addButton(QString::fromUtf8(compute::kDiscardAnswer), QMessageBox::DestructiveRole);
    QPushButton *cancel =
        box.addButton(QString::fromUtf8(compute::kCancelAnswer), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Escape and the close button count as a click on Cancel, so leaving the box without an answer
    // never discards the design.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveChoice::Save;
    if (box.clickedButton() == discard)
        return SaveChoice::Discard;
    // Whatever is neither of the first two answers ends here, so the outcome in doubt is the one
    // that changes nothing.
    return SaveChoice::Cancel;
}

// "net" and "net." both become "net.json", while "net.txt" stays as it is. So does "plan.v2",
// whose "v2" counts as a suffix. An empty path stays empty, so a cancelled dialog is not turned
// into a file named ".json".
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
    // A folder has no filter or suffix, so it is asked for by a dialog of its own and returned at
    // once, empty when cancelled.
    if (target == ExportTarget::CsvFolder)
        return QFileDialog::getExistingDirectory(
            parent, QString::fromUtf8(compute::kCsvFolderTitle), suggested);
    // The texts of the PDF report are the starting values; the branches below replace them for the
    // other targets, so a new target without a branch would be asked for as a PDF.
    QString title = QString::fromUtf8(compute::kPdfTitle);
    QString filter = QString::fromUtf8(compute::kPdfFilter);
    QString suffix = QStringLiteral("pdf");
    if (target == ExportTarget::CsvFile) {
        title = QString::fromUtf8(compute::kCsvTitle);
        filter = QString::fromUtf8(compute::kCsvFilter);
        suffix = QStringLiteral("csv");
    } else if (target == ExportTarget::Picture) {
        title = QString::fromUtf8(compute::kPictureExportTitle);
        filter = QString::fromUtf8(compute::kPictureFilter);
        suffix = QStringLiteral("png");
    } else if (target == ExportTarget::Chart) {
        title = QString::fromUtf8(compute::kForecastExportTitle);
        filter = QStringLiteral("Рисунок PNG (*.png);;Рисунок SVG (*.svg)");
        suffix = QStringLiteral("png");
    }
    QFileDialog dialog(parent, title, suggested, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    fitFileDialog(dialog);
    // The dialog adds the suffix itself, so that it asks before replacing the file actually
    // written.
    dialog.setDefaultSuffix(suffix);
    // A picture takes the kind of the filter chosen when its name has none.
    if (target == ExportTarget::Picture || target == ExportTarget::Chart)
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString &chosen) {
                             // The search respects case, so it is the pattern "*.svg" that
                             // matches, not the word "SVG" in the description. The signal comes
                             // only with a choice, so until then the "png" set above applies.
                             dialog.setDefaultSuffix(chosen.contains(QLatin1String("svg"))
                                                         ? QStringLiteral("svg")
                                                         : QStringLiteral("png"));
                         });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
