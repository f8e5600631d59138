#include "forms/designdocument.h"

#include "compute/checks.h"
#include "forms/filedialogs.h"
#include "forms/handler.h"
#include "forms/recentfiles.h"
#include "io/designfile.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QSessionManager>
#include <QWidget>

namespace {

const char *const kUntitled = "Без имени";
const char *const kOpenStep = "Открытие файла";
const char *const kCheckStep = "Проверка открытого файла";
const char *const kFileGone = "Файл «%1» не найден; он убран из списка последних файлов";

} // namespace

DesignDocument::DesignDocument(compute::Design &design, DesignHistory &history, Window window,
                               QObject *parent)
    : QObject(parent), m_design(design), m_window(std::move(window)), m_history(history)
{
    m_caption = m_window.widget->windowTitle();
    connect(&m_history, &DesignHistory::modifiedChanged, this, &DesignDocument::updateTitle);
    // The end of the desktop session is one more way out.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
            if (manager.allowsInteraction()) {
                if (!maybeSave())
                    manager.cancel();
                manager.release();
            }
        });
    updateTitle();
}

DesignDocument::~DesignDocument() = default;

void DesignDocument::updateTitle()
{
    const QString name =
        m_path.isEmpty() ? QString::fromUtf8(kUntitled) : QFileInfo(m_path).fileName();
    m_window.widget->setWindowTitle(name + QStringLiteral("[*] — ") + m_caption);
    m_window.widget->setWindowModified(m_history.isModified());
}

bool DesignDocument::maybeSave(bool storeEdits)
{
    if (storeEdits)
        m_window.storeOpenEdits();
    if (!m_history.isModified())
        return true;
    switch (askSaveChanges(m_window.widget)) {
    case SaveChoice::Save:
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
    if (m_path.isEmpty())
        return saveAs();
    m_window.storeOpenEdits();
    return writeTo(m_path);
}

bool DesignDocument::saveAs()
{
    m_window.storeOpenEdits();
    const QString chosen = askDesignToSave(m_window.widget, startPath());
    if (chosen.isEmpty())
        return false;
    return writeTo(withDesignSuffix(chosen));
}

bool DesignDocument::writeTo(const QString &path)
{
    const QString error = io::saveDesign(m_design, path);
    if (!error.isEmpty()) {
        showFileError(m_window.widget, error);
        return false;
    }
    m_history.markSaved();
    setPath(path);
    return true;
}

void DesignDocument::openCommand()
{
    if (!maybeSave(false))
        return;
    const QString path = askDesignToOpen(m_window.widget, startPath());
    if (!path.isEmpty())
        open(path);
}

bool DesignDocument::open(const QString &path)
{
    // The design changes only when the whole file is valid, so a failure leaves every table and
    // field on screen as it was.
    QStringList missingKeys;
    const QString error = io::loadDesign(path, m_design, &missingKeys);
    if (!error.isEmpty()) {
        showFileError(m_window.widget, error);
        return false;
    }
    m_history.record(QString::fromUtf8(kOpenStep));
    m_history.markSaved();
    setPath(path);
    m_window.showDesign();
    emit opened();
    compute::Warnings &warnings = m_window.warnings();
    if (!missingKeys.isEmpty())
        warnings.show(io::missingKeysWarning(missingKeys).toStdString());
    {
        DesignHistory::StepScope step(&m_history, QString::fromUtf8(kCheckStep));
        runHandler(m_window.widget, [&] { compute::checkWholeDesign(m_design, warnings); });
    }
    m_window.showDesign();
    return true;
}

void DesignDocument::setPath(const QString &path)
{
    m_path = QFileInfo(path).absoluteFilePath();
    recentfiles::add(m_path);
    rebuildRecentFiles();
    updateTitle();
}

QString DesignDocument::startPath() const
{
    return m_path.isEmpty() ? recentfiles::lastFolder() : m_path;
}

void DesignDocument::attachRecentFiles(QMenu *fileMenu, QAction *before)
{
    m_fileMenu = fileMenu;
    m_recentBefore = before;
    rebuildRecentFiles();
}

void DesignDocument::rebuildRecentFiles()
{
    if (!m_fileMenu)
        return;
    // The action that opened a file may be the one running now, so it goes later.
    for (QAction *action : std::as_const(m_recentActions)) {
        m_fileMenu->removeAction(action);
        action->setObjectName(QString());
        action->deleteLater();
    }
    m_recentActions.clear();
    const QStringList files = recentfiles::list();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files.at(i);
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
        m_recentActions << separator;
    }
}

void DesignDocument::openRecent(const QString &path)
{
    if (!QFileInfo::exists(path)) {
        recentfiles::remove(path);
        rebuildRecentFiles();
        showFileError(m_window.widget, QString::fromUtf8(kFileGone).arg(path));
        return;
    }
    if (!maybeSave(false))
        return;
    open(path);
}
