/*
 * Ties the design in memory to a file on disk. The commands settle pending edits into the undo
 * history, ask through the state's prompts, then read or write the file and move the saved mark,
 * path and title along with it. The path is held twice: as bytes, which saving uses, and as text
 * for the dialogs and the recent files. Opening and saving both end in setPath, the one place that
 * assigns the two. Views stay paused while a box is up.
 */
#include "forms/designdocument.h"

#include "compute/checks.h"
#include "compute/texts.h"
#include "forms/appstate.h"
#include "forms/handler.h"
#include "forms/history.h"
#include "forms/recentfiles.h"
#include "io/designfile.h"
#include "io/fileaccess.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QSessionManager>
#include <QWidget>

DesignDocument::DesignDocument(AppState &state, QWidget *window, std::function<void()> showDesign,
                               QObject *parent)
    : QObject(parent), m_state(state), m_history(state.history()), m_window(window),
      m_showDesign(std::move(showDesign))
{
    // Taken before updateTitle overwrites it, so the window needs its plain title before this
    // object is built.
    m_caption = m_window->windowTitle();
    connect(&m_history, &DesignHistory::modifiedChanged, this, &DesignDocument::updateTitle);
    // The end of the desktop session is one more way out.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
            // A box may come up only if the session manager permits it; otherwise nothing is asked
            // or saved here.
            if (manager.allowsInteraction()) {
                if (!maybeSave())
                    manager.cancel();
                manager.release();
            }
        });
    updateTitle();
}

DesignDocument::~DesignDocument() = default;

QString DesignDocument::shownName() const
{
    if (m_nativePath.isEmpty())
        return {};
    if (pathIsText())
        return QFileInfo(m_path).fileName();
    // For the bytes "/a/b.x" the last slash is at 2, so the name starts at 3; with no slash the
    // index is -1 and the whole name is taken.
    return io::shownPath(m_nativePath.mid(m_nativePath.lastIndexOf('/') + 1));
}

bool DesignDocument::pathIsText() const
{
    // Bytes that are not valid in the file system's encoding do not survive the trip to text and
    // back, so the comparison fails for them.
    return QFile::encodeName(m_path) == m_nativePath;
}

void DesignDocument::updateTitle()
{
    const QString name =
        m_nativePath.isEmpty() ? QString::fromUtf8(compute::kUntitled) : shownName();
    // Qt replaces [*] with its modified mark, or with nothing, according to setWindowModified.
    m_window->setWindowTitle(name + QStringLiteral("[*] — ") + m_caption);
    m_window->setWindowModified(m_history.isModified());
}

void DesignDocument::settle(bool storeEdits)
{
    if (storeEdits)
        m_state.views().storeOpenEdits();
    // Runs even when the editor is left alone, so that isModified also counts what handlers
    // changed.
    m_history.recordNow(QString::fromUtf8(compute::kStoredEditStep));
}

bool DesignDocument::maybeSave(bool storeEdits)
{
    settle(storeEdits);
    if (!m_history.isModified())
        return true;
    SaveChoice choice;
    {
        // The pause ends with this block, before save can raise a box of its own.
        const Views::Pause pause(m_state.views());
        choice = m_state.prompts().askSaveChanges(m_window);
    }
    switch (choice) {
    case SaveChoice::Save:
        // A failed or cancelled save returns false, which stops the caller from giving up the
        // design.
        return save();
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

bool DesignDocument::save()
{
    if (m_nativePath.isEmpty())
        return saveAs();
    settle(true);
    return writeTo(m_nativePath);
}

bool DesignDocument::saveAs()
{
    settle(true);
    QString chosen;
    {
        const Views::Pause pause(m_state.views());
        chosen = m_state.prompts().askDesignToSave(m_window, startPath());
    }
    if (chosen.isEmpty())
        return false;
    return writeTo(QFile::encodeName(withDesignSuffix(chosen)));
}

bool DesignDocument::writeTo(const QByteArray &nativePath)
{
    const QString error = io::saveDesignToNativePath(m_state.design, nativePath);
    if (!error.isEmpty()) {
        // Leaving here keeps the old path and saved mark, so the design still belongs to its
        // former file.
        showFileError(error);
        return false;
    }
    m_history.markSaved();
    setPath(nativePath);
    return true;
}

void DesignDocument::openCommand()
{
    if (!maybeSave(false))
        return;
    QString path;
    {
        const Views::Pause pause(m_state.views());
        path = m_state.prompts().askDesignToOpen(m_window, startPath());
    }
    if (!path.isEmpty())
        open(path);
}

bool DesignDocument::open(const QString &path)
{
    return open(QFile::encodeName(path));
}

bool DesignDocument::open(const QByteArray &nativePath)
{
    // The design changes only when the whole file is valid, so a failure leaves every table and
    // field on screen as it was.
    QStringList missingKeys;
    const QString error = io::loadDesignFromNativePath(nativePath, m_state.design, &missingKeys);
    if (!error.isEmpty()) {
        showFileError(error);
        return false;
    }
    m_history.recordNow(QString::fromUtf8(compute::kOpenStep));
    // Follows recordNow so that the loaded state is the saved one; mends recorded after the checks
    // then differ from it.
    m_history.markSaved();
    setPath(nativePath);
    m_showDesign();
    emit opened();
    compute::Warnings &warnings = m_state.warnings();
    if (!missingKeys.isEmpty())
        warnings.show(io::missingKeysWarning(missingKeys).toStdString());
    runHandler(m_state, m_window, [&] { compute::checkWholeDesign(m_state.design, warnings); });
    m_history.recordNow(QString::fromUtf8(compute::kCheckStep));
    // The checks may have changed the design since it was first shown.
    m_showDesign();
    return true;
}

void DesignDocument::showFileError(const QString &message)
{
    const Views::Pause pause(m_state.views());
    m_state.prompts().showFileError(m_window, message);
}

void DesignDocument::setPath(const QByteArray &nativePath)
{
    const QString text = QFile::decodeName(nativePath);
    if (QFile::encodeName(text) == nativePath) {
        // Made absolute so that a later change of working directory cannot redirect a save.
        m_path = QFileInfo(text).absoluteFilePath();
        m_nativePath = QFile::encodeName(m_path);
        rebuildRecentFiles(recentfiles::add(m_path));
    } else {
        // The recent files keep texts, and this name's text would name another file.
        m_nativePath = io::absoluteNativePath(nativePath);
        m_path = QFile::decodeName(m_nativePath);
    }
    updateTitle();
}

QString DesignDocument::startPath() const
{
    // Text that only resembles the name would start the dialog at another file.
    return m_path.isEmpty() || !pathIsText() ? recentfiles::lastFolder() : m_path;
}

void DesignDocument::attachRecentFiles(QMenu *fileMenu, QAction *before)
{
    m_fileMenu = fileMenu;
    m_recentBefore = before;
    rebuildRecentFiles();
}

void DesignDocument::rebuildRecentFiles()
{
    if (m_fileMenu)
        rebuildRecentFiles(recentfiles::list());
}

void DesignDocument::rebuildRecentFiles(const QStringList &files)
{
    if (!m_fileMenu)
        return;
    // The action that opened a file may be the one running now, so it goes later.
    for (QAction *action : std::as_const(m_recentActions)) {
        m_fileMenu->removeAction(action);
        // The old action exists until the event loop deletes it; without a name it cannot be found
        // in place of its successor.
        action->setObjectName(QString());
        action->deleteLater();
    }
    m_recentActions.clear();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files.at(i);
        // The first file "/a/b" reads "&1 /a/b" on Unix, with 1 as its shortcut key. The path is
        // filled in last, so a "%1" within it stays as it is.
        auto *action = new QAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)), m_fileMenu);
        action->setObjectName(QStringLiteral("RecentFileItem%1").arg(i + 1));
        action->setData(path);
        connect(action, &QAction::triggered, this, [this, path] { openRecent(path); });
        m_fileMenu->insertAction(m_recentBefore, action);
        m_recentActions << action;
    }
    if (!files.isEmpty()) {
        QAction *separator = m_fileMenu->insertSeparator(m_recentBefore);
        separator->setObjectName(QStringLiteral("RecentFilesEnd"));
        // Kept with the file actions so that the next rebuild removes it too.
        m_recentActions << separator;
    }
}

void DesignDocument::openRecent(const QString &path)
{
    if (!QFileInfo::exists(path)) {
        // Here path lives in the lambda of the action being removed; deleteLater keeps it valid
        // for the message below.
        rebuildRecentFiles(recentfiles::remove(path));
        showFileError(QString::fromUtf8(compute::kMsgFileGone).arg(path));
        return;
    }
    if (!maybeSave(false))
        return;
    open(path);
}
