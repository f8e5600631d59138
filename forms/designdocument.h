#pragma once

#include "compute/design.h"

#include <QObject>
#include <QString>
#include <functional>

class AppState;
class DesignHistory;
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
    // window: whose title shows the file and the mark, over which the boxes come up.
    // showDesign: brings every widget in line with the design without running a handler.
    DesignDocument(AppState &state, QWidget *window, std::function<void()> showDesign,
                   QObject *parent = nullptr);
    ~DesignDocument() override;

    // The file the design was last opened from or saved to; empty before the first. A name
    // that is not UTF-8 is kept byte for byte for saving, and its text here only resembles it.
    QString path() const { return m_path; }
    // The file's name as the title and the report show it; empty before the first.
    QString shownName() const;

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
    // As open, for a path given as the bytes the file system knows it by (a command line
    // argument, which need not be UTF-8).
    bool open(const QByteArray &nativePath);

    // Keeps the recent files of the "Файл" menu before the action before.
    void attachRecentFiles(QMenu *fileMenu, QAction *before);

signals:
    // A file has replaced the whole design.
    void opened();

private:
    // Stores an open cell editor, and makes what it and any handler left pending a step.
    void settle(bool storeEdits);
    bool writeTo(const QByteArray &nativePath);
    void showFileError(const QString &message);
    void setPath(const QByteArray &nativePath);
    // Whether the file's name has a text of its own (it is UTF-8), which the recent files and
    // the file dialogs can take.
    bool pathIsText() const;
    void updateTitle();
    void rebuildRecentFiles();
    void rebuildRecentFiles(const QStringList &files);
    void openRecent(const QString &path);
    // Where the file dialogs start.
    QString startPath() const;

    AppState &m_state;
    DesignHistory &m_history;
    QWidget *m_window;
    std::function<void()> m_showDesign;
    QString m_path;
    QByteArray m_nativePath;
    QString m_caption;
    QMenu *m_fileMenu = nullptr;
    QAction *m_recentBefore = nullptr;
    QList<QAction *> m_recentActions;
};
