#pragma once

#include "compute/texts.h"
#include "forms/About.h"
#include "forms/Km.h"
#include "forms/MAIN.h"
#include "forms/Optimal.h"
#include "forms/ResultKoef.h"
#include "forms/ResultStructure.h"
#include "forms/Work1.h"
#include "forms/appstate.h"
#include "forms/coordinator.h"
#include "forms/gridmodel.h"
#include "forms/gridview.h"
#include "forms/pagecontrol.h"
#include "forms/prompts.h"
#include "forms/updown.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

// Answers and records every box and dialog instead of showing it.
class RecordingPrompts : public Prompts
{
public:
    void showError(QWidget *parent, const QString &message) override;
    void showWarning(const QString &text) override;
    QString askDesignToOpen(QWidget *parent, const QString &startPath) override;
    QString askDesignToSave(QWidget *parent, const QString &startPath) override;
    void showFileError(QWidget *parent, const QString &message) override;
    SaveChoice askSaveChanges(QWidget *parent) override;
    QString askExportTarget(QWidget *parent, ExportTarget target,
                            const QString &suggested) override;
    void showDone(QWidget *parent, const QString &message) override;

    QStringList errors;
    QStringList warnings;
    QStringList fileErrors;
    // The signs that an export worked.
    QStringList done;
    // The answer of every export dialog, and what each was asked for.
    QString exportAnswer;
    QList<ExportTarget> exportsAsked;
    QStringList exportStarts;
    // `onWarning` sees the state at the moment the warning box would be up.
    std::function<void()> onWarning;
    // Where set, the warnings go on to these prompts (the real warning box) as well.
    Prompts *warningsTo = nullptr;
    // What the file dialogs answer, and the paths they were started at.
    QString openAnswer;
    QString saveAnswer;
    QStringList openStarts;
    QStringList saveStarts;
    // The answers to "Сохранить изменения?", in turn; once they are used up, "Не сохранять".
    QList<SaveChoice> saveAnswers;
    int saveQuestions = 0;
};

// The program as it stands after start-up, every model under a model tester, the boxes and
// dialogs recorded.
struct Program
{
    // settingsPath: a folder of user settings to share with another run; by default one of its
    // own, so that no window or recent file of the user's leaks in.
    explicit Program(const QString &settingsPath = QString());

    TMainForm *main() const { return windows.mainForm(); }
    TResultKoefForm *results() const { return windows.resultKoefForm(); }
    TResultStrForm *str() const { return windows.resultStrForm(); }
    TOptimalForm *optimal() const { return windows.optimalForm(); }
    TKmForm *km() const { return windows.kmForm(); }
    TAboutForm *about() const { return windows.aboutForm(); }
    TMistake *warningBox() { return state.windowPrompts().warningBox(); }
    compute::Design &design() { return state.design; }

    // The coefficient command, then the structure command, from the main window's buttons; the
    // structure window is left active.
    bool runStructure();
    // runStructure(), then the structure window's page "Оптимизация" in front.
    bool runStructureToOptimisationPage();
    // On that page, ZadRBtn selected and ZapisBtn pressed, as the user opens the distance
    // matrix; `check` runs while it is up. Returns whether it was seen up and closed again.
    bool openDistances(std::function<void()> check);

    // Types keys into cell [col, row] of a grid as the user would, the first key starting the
    // edit, then presses Enter and lets the editor store the text.
    static void typeInto(GridView *view, int col, int row, const QString &keys, bool enter = true);
    // As typeInto, into the main window's grid named grid: the main window made the active one
    // and the grid's page brought to the front first. False when the window did not become active.
    bool typeIntoMain(const char *grid, int col, int row, const QString &keys);
    // Opens the picture with Ctrl+D in the main window; nullptr when it did not come up.
    TDiagramForm *openDiagram();
    // Puts each model under a model tester for the rest of the test, once.
    void testModels(std::initializer_list<QAbstractItemModel *> models);

    QTemporaryDir settingsDir;
    AppState state;
    RecordingPrompts prompts;
    Coordinator windows{state};
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

// The set-up every window test shares: a fresh program before each test, its main window
// active; gone after it.
class WindowTest : public QObject
{
    Q_OBJECT

protected slots:
    void init();
    void cleanup();

protected:
    std::unique_ptr<Program> p;
};

// The widget, action or menu named name inside window; the test ends at once when there is none.
template <typename T> T *child(const QObject *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("%s has no %s named %s", qPrintable(window->objectName()),
               T::staticMetaObject.className(), name);
    return found;
}

// Brings the page that holds widget to the front of its page control.
void showPageOf(QWidget *widget);

// Clicks a check box or radio button on its indicator, as the user would.
void clickBox(QAbstractButton *box);
inline void clickRadio(QRadioButton *button)
{
    clickBox(button);
}

// Empties cell [col, row] with the keys F2, Delete and Enter.
void clearCell(GridView *view, int col, int row);

inline QString cellText(const grid::TextGrid &g, int col, int row)
{
    return QString::fromStdString(g.cell(col, row));
}

// The text the view shows in cell [col, row].
inline QString shown(QAbstractItemView *view, int col, int row)
{
    return view->model()->index(row, col).data().toString();
}

// The texts of row r as the view shows it, joined by '|'.
QString rowText(const QAbstractItemView *view, int r);

// Clicks the caption of a column in a table's header, as the user sorts by it.
void clickHeader(QTableView *table, int column);

// Drags with the left button from press to release in a scroll area's viewport, as the user
// does: the press, one move with the button held, the release.
void dragIn(QAbstractScrollArea *area, QPoint press, QPoint release);

// Runs `check` once the modal window `dialog` is up and active, then closes the window unless
// `check` did, so that a failing check cannot leave the test waiting in the window's loop. Returns
// whether the window was seen open.
std::shared_ptr<bool> whileModal(QDialog *dialog, std::function<void()> check);

// Steps an arrow control `count` times in the direction of `delta`.
void stepTimes(UpDown *arrows, int delta, int count);
