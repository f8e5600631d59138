#pragma once

#include "compute/design.h"
#include "compute/warnings.h"
#include "forms/history.h"

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QWidget;

// The design as a document of its window: the file it came from, its undo history and modified
// mark shown in the window title, the file commands and the recent files, and the question
// "Сохранить изменения?" before the design is given up.
class DesignDocument : public QObject
{
    Q_OBJECT
public:
    // What the document needs of its window.
    struct Window
    {
        QWidget *widget = nullptr;
        // Stores the text of a cell editor still open.
        std::function<void()> storeOpenEdits;
        // Brings every widget in line with the design without running a handler.
        std::function<void()> showDesign;
        // Where opening reports the checks' findings.
        std::function<compute::Warnings &()> warnings;
    };

    DesignDocument(compute::Design &design, DesignHistory &history, Window window,
                   QObject *parent = nullptr);
    ~DesignDocument() override;

    DesignHistory &history() { return m_history; }
    // The file the design was last opened from or saved to; empty before the first.
    QString path() const { return m_path; }

    // True when the design may be given up: it is not modified, or the user saved it or chose
    // not to. False when the user cancelled, or the save failed or was cancelled (its message
    // shown), and everything stays as it was. With storeEdits a cell editor still open is
    // stored first, as part of what would be lost; opening another file leaves it open, to be
    // dropped by the file or, when that cannot be read, finished.
    bool maybeSave(bool storeEdits = true);

    // "Сохранить": writes the current file, asking a name only when there is none yet.
    bool save();
    // "Сохранить как…".
    bool saveAs();
    // "Открыть…": asks to save a modified design first, then for the file.
    void openCommand();
    // Opens path without asking; a file that cannot be read shows its message and leaves the
    // design as it was. The opening is one undo step and the opened state the saved one; the
    // checks then run, and what they mend is one more step, which marks the design modified.
    bool open(const QString &path);

    // Keeps the recent files of the "Файл" menu after the action before.
    void attachRecentFiles(QMenu *fileMenu, QAction *before);

signals:
    // A file has replaced the whole design.
    void opened();

private:
    bool writeTo(const QString &path);
    void setPath(const QString &path);
    void updateTitle();
    void rebuildRecentFiles();
    void openRecent(const QString &path);
    // Where the file dialogs start.
    QString startPath() const;

    compute::Design &m_design;
    Window m_window;
    DesignHistory &m_history;
    QString m_path;
    QString m_caption;
    QMenu *m_fileMenu = nullptr;
    QAction *m_recentBefore = nullptr;
    QList<QAction *> m_recentActions;
};
