#pragma once

#include <QString>
#include <memory>

class QWidget;
class TMistake;

// The answer to "Сохранить изменения?" before the modified design is given up.
enum class SaveChoice { Save, Discard, Cancel };

// What an export asks the user for.
enum class ExportTarget {
    CsvFile,   // one table as CSV
    CsvFolder, // the folder for every result table
    PdfFile,   // the report
    Picture,   // the network picture, PNG or SVG
    Chart,     // the chart of the forecast, PNG or SVG
};

// The modal boxes and dialogs through which the windows tell or ask the user something. The
// program shows the real ones; tests answer and record them instead.
class Prompts
{
public:
    virtual ~Prompts() = default;

    // The error box of a handler that failed.
    virtual void showError(QWidget *parent, const QString &message) = 0;
    // The warning box of a check; returns once the user has closed it.
    virtual void showWarning(const QString &text) = 0;
    // Asks for a design file to open or to save; startPath is the file or folder the dialog
    // starts at. Returns the chosen path, or the empty text when the user cancelled.
    virtual QString askDesignToOpen(QWidget *parent, const QString &startPath) = 0;
    virtual QString askDesignToSave(QWidget *parent, const QString &startPath) = 0;
    // Tells the user why a design file could not be opened or saved.
    virtual void showFileError(QWidget *parent, const QString &message) = 0;
    // Asks "Сохранить изменения?" with "Сохранить", "Не сохранять" and "Отмена" (also Escape and
    // the box's close button).
    virtual SaveChoice askSaveChanges(QWidget *parent) = 0;
    // Asks where results leave the program; suggested is the file or folder the dialog starts
    // at. Returns the chosen path, or the empty text when the user cancelled.
    virtual QString askExportTarget(QWidget *parent, ExportTarget target,
                                    const QString &suggested) = 0;
};

// The real boxes and dialogs.
class WindowPrompts : public Prompts
{
public:
    WindowPrompts();
    ~WindowPrompts() override;

    // The program creates the warning box among its hidden windows; a warning before that
    // creates it there and then.
    void createWarningBox();
    bool hasWarningBox() const { return m_warningBox != nullptr; }
    // nullptr until created.
    TMistake *warningBox() const { return m_warningBox.get(); }

    void showError(QWidget *parent, const QString &message) override;
    void showWarning(const QString &text) override;
    QString askDesignToOpen(QWidget *parent, const QString &startPath) override;
    QString askDesignToSave(QWidget *parent, const QString &startPath) override;
    void showFileError(QWidget *parent, const QString &message) override;
    SaveChoice askSaveChanges(QWidget *parent) override;
    QString askExportTarget(QWidget *parent, ExportTarget target,
                            const QString &suggested) override;

private:
    std::unique_ptr<TMistake> m_warningBox;
};

// The platform's error box of a failed handler is not one of the program's windows: it taking
// the activation for a while does not leave the window the user works in.
bool isErrorBox(const QWidget *window);

// The path of a design file to write: ".json" is appended when the file name has no suffix.
QString withDesignSuffix(const QString &path);
