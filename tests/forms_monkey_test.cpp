// Random user actions on the windows from a seed: keys and shortcuts in grids and fields, focus
// moves, arrow steps, check boxes, radio buttons, pages, clicks and drags of the mouse, every
// menu item and button, opening and saving files, closing windows; every modal box is answered
// as it comes up. A crash, a sanitizer report or an exception escaping a handler ends the run
// with the seed and the last actions; at the end the design must save and read back as the same
// design.
//
// SS7_MONKEY_ACTIONS and SS7_MONKEY_SEED choose the length and the seed (./monkey.sh);
// SS7_MONKEY_TRACE=1 prints every action as it is done, beside Qt's own warnings, to find the
// actions that lead to one.
#include "forms/MAIN.h"
#include "forms/appstate.h"
#include "forms/coordinator.h"
#include "forms/prompts.h"
#include "fuzz/designcompare.h"
#include "io/designfile.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <exception>
#include <iterator>
#include <map>
#include <random>
#include <thread>

#include <sys/stat.h>

namespace {

// The last actions, printed when the run dies.
std::deque<std::string> g_trail;
unsigned g_seed = 0;
std::atomic<long> g_actionNumber{0};

void printTrail()
{
    std::fprintf(stderr, "\nMONKEY seed %u, action %ld; the last actions:\n", g_seed,
                 g_actionNumber.load());
    for (const std::string &line : g_trail)
        std::fprintf(stderr, "  %s\n", line.c_str());
    std::fflush(stderr);
}

std::map<std::string, long> g_counts; // actions by their first word, for the summary
bool g_trace = false;                 // SS7_MONKEY_TRACE=1: every action as it is done

void note(const std::string &action)
{
    ++g_counts[action.substr(0, action.find(' '))];
    g_trail.push_back(std::to_string(g_actionNumber) + ": " + action);
    if (g_trace)
        std::fprintf(stderr, "  %s\n", g_trail.back().c_str());
    if (g_trail.size() > 40)
        g_trail.pop_front();
}

std::string nameOf(const QObject *object)
{
    if (!object)
        return "(none)";
    const QString name = object->objectName();
    return std::string(object->metaObject()->className()) +
           (name.isEmpty() ? std::string() : " " + name.toStdString());
}

// A key press and its release, the release only where the press did not close the widget.
void pressKey(QWidget *widget, Qt::Key key)
{
    const QPointer<QWidget> guard(widget);
    const char ascii = QTest::keyToAscii(key);
    const QString text = ascii ? QString(QChar::fromLatin1(ascii)) : QString();
    QTest::sendKeyEvent(QTest::Press, widget, key, text, Qt::NoModifier);
    if (guard)
        QTest::sendKeyEvent(QTest::Release, widget, key, text, Qt::NoModifier);
}

bool usable(const QWidget *w)
{
    return w && w->isVisible() && w->isEnabled();
}

class Monkey
{
public:
    Monkey(unsigned seed, const QString &folder) : m_random(seed), m_folder(folder)
    {
        ::mkfifo(QFile::encodeName(folder + "/fifo").constData(), 0600);
        QDir(folder).mkdir("folder");
        QFile garbage(folder + "/garbage.json");
        if (garbage.open(QIODevice::WriteOnly))
            garbage.write("{\"format\": \"ss7plan-design\", \"version\": 1, \"grids\": [");
        QFile negative(folder + "/negative.json");
        if (negative.open(QIODevice::WriteOnly))
            negative.write(io::designToJson(compute::Design()).replace("\"959\"", "\"-1000\""));
        for (const QString &seedFile :
             QDir(QStringLiteral(SS7_SOURCE_DIR "/fuzz/corpus")).entryList({"*.json"}, QDir::Files))
            QFile::copy(QStringLiteral(SS7_SOURCE_DIR "/fuzz/corpus/") + seedFile,
                        folder + "/" + seedFile);
    }

    // One action on whatever the user could reach now.
    void act()
    {
        QWidget *window = chooseWindow();
        if (!window)
            return;
        actOn(window, 0);
    }

    // Answers a modal box while a command waits for it: a box with buttons gets one of them
    // pressed, a modal window (the distance matrix, the about box) sometimes gets a few actions
    // first.
    void answerModal()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        ++m_answering;
        // A timer does not fire again while its own slot runs, so a box that this answer
        // brings up (the question whether to replace a file) is answered from a timer of its
        // own.
        QTimer nested;
        nested.setInterval(0);
        QObject::connect(&nested, &QTimer::timeout, [this] { answerModal(); });
        nested.start();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            const QList<QAbstractButton *> buttons = box->buttons();
            note("answer message box '" + box->text().left(60).toStdString() + "'");
            if (buttons.isEmpty())
                box->reject();
            else
                buttons[pick(buttons.size())]->click();
        } else if (m_answering < 3 && chance(60)) {
            actOn(modal, m_answering);
        } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
            note("close modal " + nameOf(dialog));
            const QPointer<QDialog> guard(dialog);
            if (chance(50))
                dialog->reject();
            else
                pressKey(dialog, chance(50) ? Qt::Key_Escape : Qt::Key_Return);
            if (guard && guard->isVisible())
                guard->reject();
        } else {
            note("close modal " + nameOf(modal));
            modal->close();
        }
        --m_answering;
    }

private:
    int pick(qsizetype n) { return static_cast<int>(m_random() % static_cast<unsigned>(n)); }
    bool chance(int percent) { return pick(100) < percent; }

    QWidget *chooseWindow()
    {
        QList<QWidget *> windows;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !qobject_cast<QMenu *>(w))
                windows << w;
        if (windows.isEmpty())
            return nullptr;
        return windows[pick(windows.size())];
    }

    template <typename T> QList<T *> reachable(QWidget *window)
    {
        QList<T *> found;
        for (T *w : window->findChildren<T *>())
            if (usable(w) && w->window() == window)
                found << w;
        return found;
    }

    void actOn(QWidget *window, int depth)
    {
        switch (pick(13)) {
        case 0:
        case 1:
        case 2:
            return typeInGrid(window);
        case 3:
            return typeInField(window);
        case 4:
            return moveFocus(window);
        case 5:
            return clickOne<QCheckBox>(window, "check box");
        case 6:
            return clickOne<QRadioButton>(window, "radio button");
        case 7:
            return clickButton(window);
        case 8:
            return depth == 0 ? triggerAction(window) : typeInGrid(window);
        case 9:
            return changePage(window);
        case 10:
            return stepArrow(window);
        case 11:
            return useMouse(window);
        default:
            return windowCommand(window, depth);
        }
    }

    // A click, a double click or a drag with the left button somewhere on a widget: the
    // picture's nodes, a grid's cells and the borders of its headers, splitters, tabs, arrows.
    // Not on the menu bar, whose menus would take every later key.
    void useMouse(QWidget *window)
    {
        QList<QWidget *> widgets;
        for (QWidget *w : reachable<QWidget>(window))
            if (w->width() > 1 && w->height() > 1 && !qobject_cast<QMenuBar *>(w) &&
                !(w->parentWidget() && qobject_cast<QMenuBar *>(w->parentWidget())))
                widgets << w;
        if (widgets.isEmpty())
            return clickButton(window);
        QWidget *w = widgets[pick(widgets.size())];
        if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
            w = area->viewport();
        const auto somewhere = [&] { return QPoint(pick(w->width()), pick(w->height())); };
        const QPoint from = somewhere();
        const int kind = pick(100);
        const QPointer<QWidget> target(w);
        if (kind < 50) {
            note("mouse click " + nameOf(w) + " at " + std::to_string(from.x()) + "," +
                 std::to_string(from.y()));
            QTest::mouseClick(w, Qt::LeftButton, {}, from);
        } else if (kind < 65) {
            note("mouse double click " + nameOf(w) + " at " + std::to_string(from.x()) + "," +
                 std::to_string(from.y()));
            QTest::mouseDClick(w, Qt::LeftButton, {}, from);
        } else {
            const QPoint to = somewhere();
            note("mouse drag " + nameOf(w) + " from " + std::to_string(from.x()) + "," +
                 std::to_string(from.y()) + " to " + std::to_string(to.x()) + "," +
                 std::to_string(to.y()));
            QTest::mousePress(w, Qt::LeftButton, {}, from);
            for (int step = 1; step <= 3 && target; ++step)
                QTest::mouseMove(w, from + (to - from) * step / 3);
            if (target)
                QTest::mouseRelease(w, Qt::LeftButton, {}, to);
        }
    }

    void sendKeys(QWidget *start, int count)
    {
        static const Qt::Key special[] = {
            Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab,     Qt::Key_Backtab,
            Qt::Key_Up,        Qt::Key_Down,   Qt::Key_Left,   Qt::Key_Right,   Qt::Key_Delete,
            Qt::Key_F2,        Qt::Key_Home,   Qt::Key_End,    Qt::Key_PageDown};
        static const QString letters =
            QStringLiteral("0123456789012345678901234567890123456789abxzQжЖё-.+ e");
        // A key may close the widget it went to (a cell editor, while a warning box was up), so
        // every widget is held by a guard, and the release goes only where the press still is.
        const QPointer<QWidget> target(start);
        std::string typed;
        for (int i = 0; i < count; ++i) {
            QPointer<QWidget> focus = QApplication::focusWidget();
            if (!focus || !focus->isVisible())
                focus = target;
            if (!focus)
                break;
            Qt::Key code = Qt::Key_unknown;
            QString text;
            if (chance(6)) {
                // A shortcut: the clipboard, undo and redo, leaving a grid, the commands of the
                // function keys and of the file menu.
                static const std::pair<Qt::Key, Qt::KeyboardModifiers> shortcuts[] = {
                    {Qt::Key_C, Qt::ControlModifier},
                    {Qt::Key_V, Qt::ControlModifier},
                    {Qt::Key_X, Qt::ControlModifier},
                    {Qt::Key_Z, Qt::ControlModifier},
                    {Qt::Key_Y, Qt::ControlModifier},
                    {Qt::Key_A, Qt::ControlModifier},
                    {Qt::Key_Tab, Qt::ControlModifier},
                    {Qt::Key_Backtab, Qt::ControlModifier},
                    {Qt::Key_D, Qt::ControlModifier},
                    {Qt::Key_S, Qt::ControlModifier},
                    {Qt::Key_O, Qt::ControlModifier},
                    {Qt::Key_P, Qt::ControlModifier},
                    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
                    {Qt::Key_F1, Qt::NoModifier},
                    {Qt::Key_F8, Qt::NoModifier},
                    {Qt::Key_F9, Qt::NoModifier},
                    {Qt::Key_F9, Qt::ShiftModifier}};
                const auto [key, modifiers] = shortcuts[pick(std::size(shortcuts))];
                typed += "<" + QKeySequence(key | modifiers).toString().toStdString() + ">";
                QTest::sendKeyEvent(QTest::Press, focus, key, QString(), modifiers);
                if (focus)
                    QTest::sendKeyEvent(QTest::Release, focus, key, QString(), modifiers);
                continue;
            }
            if (chance(70)) {
                const QChar ch = letters[pick(letters.size())];
                typed += QString(ch).toStdString();
                // Cyrillic letters have no key code of their own, only their text.
                if (ch.unicode() < 0x80)
                    code = Qt::Key(ch.toUpper().unicode());
                text = ch;
            } else {
                code = special[pick(std::size(special))];
                typed += "<" + QKeySequence(code).toString().toStdString() + ">";
                if (const char ascii = QTest::keyToAscii(code))
                    text = QChar::fromLatin1(ascii);
            }
            QTest::sendKeyEvent(QTest::Press, focus, code, text, Qt::NoModifier);
            if (focus)
                QTest::sendKeyEvent(QTest::Release, focus, code, text, Qt::NoModifier);
        }
        note("keys " + typed);
    }

    void typeInGrid(QWidget *window)
    {
        const QList<QAbstractItemView *> views = reachable<QAbstractItemView>(window);
        if (views.isEmpty())
            return typeInField(window);
        QAbstractItemView *view = views[pick(views.size())];
        QAbstractItemModel *model = view->model();
        if (!model || model->rowCount() == 0 || model->columnCount() == 0)
            return;
        const int row = pick(model->rowCount());
        const int col = pick(model->columnCount());
        note("grid " + nameOf(view) + " cell [" + std::to_string(col) + ", " + std::to_string(row) +
             "]");
        view->setFocus(Qt::MouseFocusReason);
        view->setCurrentIndex(model->index(row, col));
        if (chance(10)) {
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                               view->visualRect(model->index(row, col)).center());
        }
        sendKeys(view, 1 + pick(6));
    }

    void typeInField(QWidget *window)
    {
        const QList<QLineEdit *> edits = reachable<QLineEdit>(window);
        if (edits.isEmpty())
            return;
        QLineEdit *edit = edits[pick(edits.size())];
        note("field " + nameOf(edit));
        edit->setFocus(Qt::MouseFocusReason);
        sendKeys(edit, 1 + pick(4));
    }

    void moveFocus(QWidget *window)
    {
        QList<QWidget *> widgets;
        for (QWidget *w : reachable<QWidget>(window))
            if (w->focusPolicy() != Qt::NoFocus)
                widgets << w;
        if (widgets.isEmpty())
            return;
        QWidget *w = widgets[pick(widgets.size())];
        note("focus " + nameOf(w));
        if (chance(50))
            w->setFocus(Qt::MouseFocusReason);
        else
            pressKey(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                     chance(50) ? Qt::Key_Tab : Qt::Key_Backtab);
    }

    template <typename T> void clickOne(QWidget *window, const char *what)
    {
        const QList<T *> boxes = reachable<T>(window);
        if (boxes.isEmpty())
            return;
        T *box = boxes[pick(boxes.size())];
        note(std::string(what) + " " + nameOf(box));
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }

    void clickButton(QWidget *window)
    {
        QList<QAbstractButton *> buttons;
        for (QAbstractButton *b : reachable<QAbstractButton>(window))
            if (!qobject_cast<QCheckBox *>(b) && !qobject_cast<QRadioButton *>(b))
                buttons << b;
        if (buttons.isEmpty())
            return;
        QAbstractButton *b = buttons[pick(buttons.size())];
        note("button " + nameOf(b) + " '" + b->text().toStdString() + "'");
        QTest::mouseClick(b, Qt::LeftButton);
    }

    void stepArrow(QWidget *window)
    {
        QList<QToolButton *> arrows;
        for (QToolButton *b : reachable<QToolButton>(window))
            if (b->parentWidget() && b->parentWidget()->inherits("UpDown"))
                arrows << b;
        if (arrows.isEmpty())
            return clickButton(window);
        QToolButton *b = arrows[pick(arrows.size())];
        const int steps = 1 + pick(4);
        note("arrow " + nameOf(b->parentWidget()) + " x" + std::to_string(steps));
        for (int i = 0; i < steps; ++i)
            QTest::mouseClick(b, Qt::LeftButton);
    }

    void triggerAction(QWidget *window)
    {
        QList<QAction *> actions;
        for (QAction *a : window->findChildren<QAction *>())
            if (a->isEnabled() && !a->isSeparator() && !a->menu() && !a->text().isEmpty())
                actions << a;
        if (actions.isEmpty())
            return clickButton(window);
        QAction *a = actions[pick(actions.size())];
        note("menu item " + nameOf(a) + " '" + a->text().toStdString() + "'");
        a->trigger();
    }

    void changePage(QWidget *window)
    {
        const QList<QTabBar *> bars = reachable<QTabBar>(window);
        if (bars.isEmpty() || bars.first()->count() == 0)
            return moveFocus(window);
        QTabBar *bar = bars[pick(bars.size())];
        const int index = pick(bar->count());
        note("page " + bar->tabText(index).toStdString());
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

    void windowCommand(QWidget *window, int depth)
    {
        const int choice = pick(4);
        if (choice == 0 && window != mainWindow() && depth == 0) {
            note("close window " + nameOf(window));
            window->close();
        } else if (choice == 1) {
            note("activate window " + nameOf(window));
            window->activateWindow();
            window->raise();
            QApplication::setActiveWindow(window);
        } else if (choice == 2) {
            note("escape in " + nameOf(window));
            pressKey(window, Qt::Key_Escape);
        } else {
            typeInGrid(window);
        }
    }

    QWidget *mainWindow() const
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QMainWindow *>(w))
                return w;
        return nullptr;
    }

public:
    // What the user picks in a file dialog: saved designs, the seed designs, a missing file, a
    // folder, a FIFO, a broken file, a file name without suffix, or cancel.
    QString chooseFile(bool opening)
    {
        QStringList choices = {QString(),       "missing.json", "folder",  "fifo",   "garbage.json",
                               "negative.json", "noext",        "s1.json", "s2.json"};
        if (opening)
            choices << QDir(m_folder).entryList({"*.json"}, QDir::Files);
        const QString choice = choices[pick(choices.size())];
        note(std::string(opening ? "open" : "save") + " file '" + choice.toStdString() + "'");
        return choice.isEmpty() ? QString() : m_folder + "/" + choice;
    }

    // Where an export goes: cancelled, or into the monkey's folder.
    QString chooseExport(ExportTarget target)
    {
        const bool cancel = chance(30);
        note(std::string("export ") + (cancel ? "cancelled" : "into the folder"));
        if (cancel)
            return {};
        switch (target) {
        case ExportTarget::CsvFile:
            return m_folder + "/table.csv";
        case ExportTarget::CsvFolder:
            return m_folder;
        case ExportTarget::PdfFile:
            break;
        case ExportTarget::Picture:
            return m_folder + (chance(50) ? "/net.png" : "/net.svg");
        case ExportTarget::Chart:
            return m_folder + (chance(50) ? "/forecast.png" : "/forecast.svg");
        }
        return m_folder + "/report.pdf";
    }

private:
    std::mt19937 m_random;
    QString m_folder;
    int m_answering = 0;
};

// The real boxes, which the monkey answers as they come up; the file dialogs answer with the
// monkey's choice of file.
class MonkeyPrompts : public WindowPrompts
{
public:
    Monkey *monkey = nullptr;
    QString askDesignToOpen(QWidget *, const QString &) override
    {
        return monkey->chooseFile(true);
    }
    QString askDesignToSave(QWidget *, const QString &) override
    {
        return monkey->chooseFile(false);
    }
    // A real file dialog would wait for a user.
    QString askExportTarget(QWidget *, ExportTarget target, const QString &) override
    {
        return monkey->chooseExport(target);
    }
};

} // namespace

class MonkeyTest : public QObject
{
    Q_OBJECT
private slots:
    void randomActionsLeaveASavableDesign();
};

void MonkeyTest::randomActionsLeaveASavableDesign()
{
    const long actions = qEnvironmentVariableIsSet("SS7_MONKEY_ACTIONS")
                             ? qEnvironmentVariable("SS7_MONKEY_ACTIONS").toLong()
                             : 2000;
    g_seed = qEnvironmentVariableIsSet("SS7_MONKEY_SEED")
                 ? qEnvironmentVariable("SS7_MONKEY_SEED").toUInt()
                 : 20261224u;
    g_trace = qEnvironmentVariableIntValue("SS7_MONKEY_TRACE") == 1;
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(printTrail);
#endif
    // The offscreen platform says so for every window it shows or raises.
    static QtMessageHandler former = nullptr;
    former = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.startsWith(QLatin1String("This plugin does not support")))
                former(type, context, message);
        });
    // A cell editor's text stored, or the editor closed, after the view has let it go.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("does not belong to this view")));
    std::set_terminate([] {
        std::fprintf(stderr, "an exception escaped a handler\n");
        printTrail();
        std::abort();
    });

    // An action that does not come back (a file that blocks, a loop no box ends) is a failure
    // as well; the trail is printed from here while the program stands still.
    std::atomic<bool> finished{false};
    std::thread watchdog([&finished] {
        long seen = -1;
        int still = 0;
        while (!finished) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const long now = g_actionNumber;
            still = now == seen ? still + 1 : 0;
            seen = now;
            if (still == 5 * 60) {
                std::fprintf(stderr, "an action has not returned in 60 s\n");
                printTrail();
                std::abort();
            }
        }
    });
    struct Join
    {
        std::atomic<bool> &finished;
        std::thread &thread;
        ~Join()
        {
            finished = true;
            thread.join();
        }
    } join{finished, watchdog};

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    AppState state;
    MonkeyPrompts prompts;
    state.setPrompts(&prompts);
    Coordinator windows(state);
    windows.createWindows();
    Monkey monkey(g_seed, dir.path());
    prompts.monkey = &monkey;
    // Modal boxes run their own loop; this answers them there.
    QTimer answerer;
    answerer.setInterval(0);
    QObject::connect(&answerer, &QTimer::timeout, [&monkey] { monkey.answerModal(); });
    answerer.start();

    QWidget *main = windows.mainForm();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    for (g_actionNumber = 1; g_actionNumber <= actions; ++g_actionNumber) {
        monkey.act();
        QCoreApplication::processEvents();
        if (!main->isVisible()) {
            note("show the main window again");
            main->show();
        }
        if (QTest::currentTestFailed()) {
            printTrail();
            return;
        }
    }
    answerer.stop();

    const QString path = dir.filePath("final.json");
    const QString saved = io::saveDesign(state.design, path);
    if (!saved.isEmpty())
        printTrail();
    QCOMPARE(saved, QString());
    compute::Design again;
    const QString read = io::loadDesign(path, again);
    if (!read.isEmpty())
        printTrail();
    QCOMPARE(read, QString());
    const std::string difference = fuzz::designDifference(again, state.design);
    if (!difference.empty())
        printTrail();
    QCOMPARE(QString::fromStdString(difference), QString());
    std::string summary;
    for (const auto &[kind, count] : g_counts)
        summary += " " + kind + "=" + std::to_string(count);
    std::fprintf(stderr, "MONKEY seed %u: %ld actions clean;%s\n", g_seed, actions,
                 summary.c_str());
}

QTEST_MAIN(MonkeyTest)
#include "forms_monkey_test.moc"
