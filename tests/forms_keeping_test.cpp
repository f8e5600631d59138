/*
 * Runs the whole program against a temporary folder and checks what survives: edits, files, window
 * places, and the link between results and their inputs. Each test starts with an empty folder and
 * a new Program, and startProgram() called again in the same test stands for the next run with the
 * same settings. Dialogs are answered beforehand through p->prompts, which also records what was
 * asked and reported. The tests then compare the title, the design in memory and the file on disk,
 * so an answer has to be set before the action that asks for it.
 */
#include "tests/support/windowtest.h"

#include "cli/batch.h"
#include "compute/snapshot.h"
#include "forms/Optimal.h"
#include "forms/recentfiles.h"
#include "io/designfile.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <sstream>

namespace {

// UTF-8 bytes, so the tests convert it with fromUtf8(); Latin-1 would garble the Cyrillic.
const char *const kCaption = "Разработка междугородней сигнальной сети ОКС №7";

// The title as the window system shows it.
QString shownTitle(QWidget *window)
{
    // windowTitle() can still hold Qt's [*] placeholder, while the QWindow has the text with the
    // star put in or left out. The handle is null until the widget has a native window, so the
    // widget must have been shown.
    return window->windowHandle()->title();
}

// The text of the mark as seen by the user. An empty string means that none is on view: the label
// is absent, hidden, or in a window that is not shown.
QString stale(QWidget *window)
{
    auto *mark = window->findChild<QLabel *>("StaleMark");
    return mark && mark->isVisible() ? mark->text() : QString();
}

} // namespace

// A design is never lost: the modified mark, every way out, the current and recent files,
// remembered windows, checked opening, undo and redo, results that no longer match.
class KeepingTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void titleShowsTheFileAndTheMark();
    void everyWayOutAsks_data();
    void everyWayOutAsks();
    void failedSaveKeepsTheProgramOpen();
    void saveWritesTheCurrentFileWithoutADialog();
    void recentFilesAndAFileThatHasGone();
    void windowsComeBackAsTheyWereLeft();
    void positionOffScreenComesBackOnIt();
    void onlyShownWindowsAreKept();
    void openingChecksAsTheBatchRunnerDoes();
    void undoAndRedoOfAnEdit();
    void undoOfACheckRunsNoHandler();
    void undoOfAPaste();
    void undoOfARestore();
    void resultsThatNoLongerMatchSaySo();

private:
    QString path(const QString &name) const { return dir->filePath(name); }
    // Saves the design as plan.json through "Сохранить как…".
    void saveAsPlan();
    // A user edit: a channel count typed into the pair list.
    void edit(const char *text = "1000");
    // Tables are addressed by column, then row: column 2, row 1 is the count that edit() types,
    // 959 in the built-in design.
    QString channels() const { return cellText(p->design().Emcost_tabl, 2, 1); }

    // A program sharing the settings of this test's folder.
    void startProgram();

    // Declared before p, so it is destroyed after it: the folder outlives the program that keeps
    // its settings there.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<Program> p;
};

void KeepingTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    startProgram();
    // The tests send keys right away, and shortcuts need the main window to be active.
    QVERIFY(QTest::qWaitForWindowActive(p->main()));
}

void KeepingTest::startProgram()
{
    // The old program goes before the new one is built; assigning alone would have both alive for
    // a moment on the same settings. Pointers to the old windows dangle afterwards, so callers
    // must fetch p->main() again.
    p.reset();
    p = std::make_unique<Program>(dir->filePath("settings"));
}

void KeepingTest::cleanup()
{
    // Ends the program while its folder still exists; the next init() replaces the folder.
    p.reset();
}

void KeepingTest::saveAsPlan()
{
    // The answer stays set after this call, so a later save dialog would get plan.json again
    // unless the test changes it.
    p->prompts.saveAnswer = path("plan.json");
    p->main()->findChild<QAction *>("SaveAsItem")->trigger();
    QVERIFY(QFile::exists(path("plan.json")));
}

void KeepingTest::edit(const char *text)
{
    TMainForm *m = p->main();
    // The grid has to be on the visible page to take typed keys.
    showPageOf(child<GridView>(m, "Emcost_tabl"));
    Program::typeInto(child<GridView>(m, "Emcost_tabl"), 2, 1, QString::fromLatin1(text));
    // Shows that the typed text has reached the design and not just the cell editor.
    QCOMPARE(channels(), QString::fromLatin1(text));
}

void KeepingTest::titleShowsTheFileAndTheMark()
{
    TMainForm *m = p->main();
    const QString caption = QString::fromUtf8(kCaption);
    QCOMPARE(shownTitle(m), QStringLiteral("Без имени — ") + caption);
    edit();
    QCOMPARE(shownTitle(m), QStringLiteral("Без имени* — ") + caption);
    saveAsPlan();
    QCOMPARE(shownTitle(m), QStringLiteral("plan.json — ") + caption);
    // Every kind of change marks it: an arrow step, a check box, a command's rewrite.
    m->findChild<UpDown *>("UpDown7")->step(-1);
    QCOMPARE(shownTitle(m), QStringLiteral("plan.json* — ") + caption);
    // Undoing back to the saved state clears the mark: it tells whether the design differs from
    // the file, not whether something was ever done.
    m->findChild<QAction *>("UndoItem")->trigger();
    QCOMPARE(shownTitle(m), QStringLiteral("plan.json — ") + caption);
    showPageOf(child<QCheckBox>(m, "CheckBox6"));
    clickBox(child<QCheckBox>(m, "CheckBox6"));
    QCOMPARE(shownTitle(m), QStringLiteral("plan.json* — ") + caption);
    m->findChild<QAction *>("SaveItem")->trigger();
    QCOMPARE(shownTitle(m), QStringLiteral("plan.json — ") + caption);
    showPageOf(child<GridView>(m, "Rez_tabl"));
    m->findChild<QPushButton *>("SimBtn")->click(); // symmetric already: nothing changes
    QCOMPARE(shownTitle(m), QStringLiteral("plan.json — ") + caption);
    m->findChild<QAction *>("NewItem")->trigger(); // Lenght_ISUP shows INF and INR again
    QCOMPARE(shownTitle(m), QStringLiteral("plan.json* — ") + caption);
    // No question in the whole test: "NewItem" was triggered while the design equalled its file.
    QCOMPARE(p->prompts.saveQuestions, 0);
}

void KeepingTest::everyWayOutAsks_data()
{
    // Six ways times four states give 24 rows. The choice travels as an int and is cast back in
    // the test. The unmodified rows prepare Cancel, so a question asked without need would also
    // keep the program from going on.
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    const struct
    {
        const char *tag;
        bool modified;
        SaveChoice answer;
    } states[] = {{"unmodified", false, SaveChoice::Cancel},
                  {"Сохранить", true, SaveChoice::Save},
                  {"Не сохранять", true, SaveChoice::Discard},
                  {"Отмена", true, SaveChoice::Cancel}};
    for (const char *way :
         {"Выход", "ExitItem", "Escape", "close box", "Открыть…", "Восстановление таблиц"})
        for (const auto &s : states)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(way, s.tag)))
                << way << s.modified << int(s.answer);
}

void KeepingTest::everyWayOutAsks()
{
    QFETCH(QString, way);
    QFETCH(bool, modified);
    QFETCH(int, answer);
    TMainForm *m = p->main();
    compute::Design other;
    // 42 differs from the built-in 88, so Kisp tells later which design is loaded.
    other.fields.Kisp = "42";
    QCOMPARE(io::saveDesign(other, path("other.json")), QString());
    // Three channel counts keep the sources apart: 777 is in the file, 1000 is the unsaved edit,
    // and 959 is the built-in value.
    edit("777");
    saveAsPlan();
    if (modified)
        edit("1000");
    const QString inWindow = channels();
    // saveAnswers holds the replies to the question about unsaved changes; saveAnswer, set in
    // saveAsPlan(), is the file name for the save dialog.
    p->prompts.saveAnswers << SaveChoice(answer);
    p->prompts.openAnswer = path("other.json");
    QSignalSpy closed(m, &TMainForm::closed);
    // Opening and restoring replace the design but leave the window open; the other four ways
    // close it.
    const bool leaving =
        way != QStringLiteral("Открыть…") && way != QStringLiteral("Восстановление таблиц");

    if (way == QStringLiteral("Выход")) {
        child<QPushButton>(m, "CloseBtn")->click();
    } else if (way == QStringLiteral("ExitItem")) {
        m->findChild<QAction *>("ExitItem")->trigger();
    } else if (way == QStringLiteral("Escape")) {
        // Moves the focus out of the grid, where Escape could be taken by a cell editor.
        child<QPushButton>(m, "KoefBtn")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else if (way == QStringLiteral("close box")) {
        // Closes through the QWindow, the side from which the window system's request comes,
        // instead of through a button or menu action.
        m->windowHandle()->close();
    } else if (way == QStringLiteral("Открыть…")) {
        m->findChild<QAction *>("OpenItem")->trigger();
    } else {
        m->findChild<QAction *>("NewItem")->trigger();
    }

    const bool cancelled = modified && SaveChoice(answer) == SaveChoice::Cancel;
    QCOMPARE(p->prompts.saveQuestions, modified ? 1 : 0);
    QCOMPARE(p->prompts.saveStarts.size(),
             1); // only the first "Сохранить как…": plan.json is the current file
    QVERIFY(p->prompts.fileErrors.isEmpty());
    // The file is read back, since the window alone cannot show whether the answer was carried
    // out. It must hold 1000 after Save and still 777 after the other answers.
    compute::Design onDisk;
    QCOMPARE(io::loadDesign(path("plan.json"), onDisk), QString());
    const bool saved = modified && SaveChoice(answer) == SaveChoice::Save;
    QCOMPARE(cellText(onDisk.Emcost_tabl, 2, 1),
             saved ? QStringLiteral("1000") : QStringLiteral("777"));
    // The signal must come once for a completed exit, and not at all after Cancel or when the
    // window stays.
    QCOMPARE(closed.size(), leaving && !cancelled ? 1 : 0);
    QCOMPARE(m->isVisible(), !leaving || cancelled);
    if (cancelled) {
        // Everything stays as it was.
        QCOMPARE(p->prompts.openStarts.size(), 0);
        QCOMPARE(channels(), inWindow);
        QCOMPARE(p->design().fields.Kisp, std::string("88"));
        QVERIFY(m->isWindowModified());
        return;
    }
    if (way == QStringLiteral("Открыть…")) {
        QCOMPARE(p->prompts.openStarts.size(), 1);
        QCOMPARE(p->design().fields.Kisp, std::string("42"));
        QCOMPARE(shownTitle(m), QStringLiteral("other.json — ") + QString::fromUtf8(kCaption));
    } else if (way == QStringLiteral("Восстановление таблиц")) {
        QCOMPARE(channels(), QStringLiteral("959"));
        // The restored tables differ from plan.json, with its 777 or 1000, so the design counts as
        // modified even right after a save.
        QVERIFY(m->isWindowModified());
    }
}

void KeepingTest::failedSaveKeepsTheProgramOpen()
{
    TMainForm *m = p->main();
    edit();
    QSignalSpy closed(m, &TMainForm::closed);
    p->prompts.saveAnswers << SaveChoice::Save;
    // The folders do not exist, so the save the user asked for must fail, and the exit has to stop
    // with it, or the edit would be lost.
    p->prompts.saveAnswer = path("no/such/folder/plan.json");
    child<QPushButton>(m, "CloseBtn")->click();
    QCOMPARE(p->prompts.saveQuestions, 1);
    QCOMPARE(p->prompts.fileErrors.size(), 1);
    // Only the fixed start of the message is compared.
    QVERIFY2(
        p->prompts.fileErrors.first().startsWith(QStringLiteral("Не удалось сохранить файл «")),
        qPrintable(p->prompts.fileErrors.first()));
    QVERIFY(m->isVisible());
    QCOMPARE(closed.size(), 0);
    QVERIFY(m->isWindowModified());
    QCOMPARE(channels(), QStringLiteral("1000"));
}

void KeepingTest::saveWritesTheCurrentFileWithoutADialog()
{
    TMainForm *m = p->main();
    p->prompts.saveAnswer = path("plan.json");
    QTest::keyClick(m, Qt::Key_S, Qt::ControlModifier); // the first time it asks a name
    QCOMPARE(p->prompts.saveStarts.size(), 1);
    edit();
    // A trap: if the second Ctrl+S opened a dialog after all, the design would land in this file,
    // and the check of its absence would fail.
    p->prompts.saveAnswer = path("elsewhere.json");
    QTest::keyClick(m, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(p->prompts.saveStarts.size(), 1);
    QVERIFY(!QFile::exists(path("elsewhere.json")));
    compute::Design onDisk;
    QCOMPARE(io::loadDesign(path("plan.json"), onDisk), QString());
    QCOMPARE(cellText(onDisk.Emcost_tabl, 2, 1), QStringLiteral("1000"));
    // A silent save clears the mark like one made through the dialog.
    QVERIFY(!m->isWindowModified());
    // "Сохранить как…" always asks, and the new file becomes the current one.
    QTest::keyClick(m, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(p->prompts.saveStarts.size(), 2);
    QVERIFY(QFile::exists(path("elsewhere.json")));
    QCOMPARE(shownTitle(m), QStringLiteral("elsewhere.json — ") + QString::fromUtf8(kCaption));
}

void KeepingTest::recentFilesAndAFileThatHasGone()
{
    TMainForm *m = p->main();
    QCOMPARE(m->findChildren<QAction *>(QRegularExpression("^RecentFileItem")).size(), 0);
    saveAsPlan();
    p->prompts.saveAnswer = path("second.json");
    m->findChild<QAction *>("SaveAsItem")->trigger();
    QStringList listed;
    for (QAction *a : child<QMenu>(m, "FileItem")->actions())
        if (a->objectName().startsWith(QStringLiteral("RecentFileItem")))
            listed << a->data().toString();
    // The newest file comes first. Each action carries the full path as its data, so the test does
    // not depend on the caption.
    QCOMPARE(listed, (QStringList{path("second.json"), path("plan.json")}));
    // The recent files stand above "Выход".
    QCOMPARE(child<QMenu>(m, "FileItem")->actions().constLast()->objectName(),
             QStringLiteral("ExitItem"));

    QVERIFY(QFile::remove(path("plan.json")));
    // The numbers start at 1 from the top, so the second item is plan.json, which has just been
    // deleted.
    m->findChild<QAction *>("RecentFileItem2")->trigger();
    QCOMPARE(p->prompts.fileErrors,
             QStringList{QStringLiteral("Файл «%1» не найден; он убран из списка "
                                        "последних файлов")
                             .arg(path("plan.json"))});
    listed.clear();
    for (QAction *a : child<QMenu>(m, "FileItem")->actions())
        if (a->objectName().startsWith(QStringLiteral("RecentFileItem")))
            listed << a->data().toString();
    QCOMPARE(listed, QStringList{path("second.json")});
    // The entry must leave the stored list as well as the menu, and the failed opening must leave
    // the current file as it was.
    QCOMPARE(recentfiles::list(), QStringList{path("second.json")});
    QCOMPARE(shownTitle(m), QStringLiteral("second.json — ") + QString::fromUtf8(kCaption));

    // The dialogs start in the last folder on the next run.
    startProgram();
    p->main()->findChild<QAction *>("OpenItem")->trigger();
    // saveStarts and openStarts record where a dialog began; here it is the folder of the files
    // saved by the earlier program.
    QCOMPARE(p->prompts.openStarts, QStringList{dir->path()});
    QVERIFY(p->main()->findChild<QAction *>("RecentFileItem1"));
}

void KeepingTest::windowsComeBackAsTheyWereLeft()
{
    TMainForm *m = p->main();
    const QRect screen = m->screen()->availableGeometry();
    // Slightly larger than the size at the start, so that a window opened at its default cannot
    // pass for a restored one.
    const QSize size = m->size() + QSize(12, 8);
    const QPoint pos(screen.left() + 7, screen.top() + 5);
    m->resize(size);
    m->move(pos);
    child<QTabWidget>(m, "PC2")->setCurrentIndex(2);
    child<QTabWidget>(m, "PageControl1")->setCurrentIndex(3);
    child<QPushButton>(m, "KoefBtn")->click();
    child<QTabWidget>(p->results(), "PageControl1")->setCurrentIndex(2);
    // The place, size and pages are taken from the settings file after this close, so it must come
    // before the next start.
    m->close();
    QVERIFY(QFile::exists(QSettings().fileName()));

    startProgram();
    m = p->main();
    QCOMPARE(m->size(), size);
    QCOMPARE(m->pos(), pos);
    QCOMPARE(child<QTabWidget>(m, "PC2")->currentIndex(), 2);
    QCOMPARE(child<QTabWidget>(m, "PageControl1")->currentIndex(), 3);
    // The results window has not been opened in this run; its page is already restored behind the
    // scenes.
    QCOMPARE(child<QTabWidget>(p->results(), "PageControl1")->currentIndex(), 2);

    // A broken settings file gives the defaults.
    p.reset();
    QFile file(QSettings().fileName());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Each line is damaged in its own way: an unfinished point, a size that is no number, bytes
    // that are not valid UTF-8 and an unclosed group name. The start must neither fail nor take
    // over a part of them.
    file.write("[MainForm]\npos=@Point(\x01\nsize=@Size(-3 x)\nPC2=\xff\xfe\n[");
    file.close();
    startProgram();
    QCOMPARE(child<QTabWidget>(p->main(), "PC2")->currentIndex(), 0);
    QCOMPARE(child<QTabWidget>(p->main(), "PageControl1")->currentIndex(), 0);
    QVERIFY(p->main()->size() != size);
}

void KeepingTest::onlyShownWindowsAreKept()
{
    TMainForm *m = p->main();
    const QRect screen = m->screen()->availableGeometry();
    m->move(screen.left() + 20, screen.top() + 10);
    child<QPushButton>(m, "KoefBtn")->click();
    QVERIFY(QTest::qWaitForWindowExposed(p->results()));
    m->close();
    {
        // The structure, optimisation and distance windows never opened: nothing of theirs,
        // not even (0, 0), is kept.
        QSettings settings;
        QStringList groups = settings.childGroups();
        // The recent files have a group of their own, which says nothing about windows.
        groups.removeAll(QStringLiteral("recent"));
        groups.sort();
        QCOMPARE(groups, (QStringList{"MainForm", "ResultKoefForm"}));
    }

    // Without a place of its own a window opens in the middle of the main window.
    startProgram();
    m = p->main();
    QVERIFY(QTest::qWaitForWindowExposed(m));
    // Computing the structure provides the window whose button opens the optimisation.
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    child<PageControl>(s, "PageControl1")->setCurrentWidget(child<QWidget>(s, "TabSheet3"));
    QPoint optimalCentre;
    // Prepared before the click, because a modal window keeps the click from returning until it is
    // closed. The centre is therefore read while the window is up, and *seen tells that this
    // really happened.
    auto seen =
        whileModal(p->optimal(), [&] { optimalCentre = p->optimal()->frameGeometry().center(); });
    QTest::mouseClick(child<QPushButton>(s, "OptimalBtn"), Qt::LeftButton);
    QVERIFY(*seen);
    // Where the main window is wider than the small screen of the test, the window is kept
    // inside the screen: the middle only in height then.
    const QPoint mainCentre = m->frameGeometry().center();
    const bool heldInside =
        m->frameGeometry().width() >= m->screen()->availableGeometry().width() - 60;
    // Two pixels are allowed for the rounding of odd widths and heights when a centre is computed.
    QVERIFY2(heldInside ? qAbs(optimalCentre.y() - mainCentre.y()) <= 2
                        : (optimalCentre - mainCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("(%1, %2) and (%3, %4)")
                            .arg(optimalCentre.x())
                            .arg(optimalCentre.y())
                            .arg(mainCentre.x())
                            .arg(mainCentre.y())));
}

void KeepingTest::positionOffScreenComesBackOnIt()
{
    // The positions are put into the settings with no program running, so that none can replace
    // them when it closes.
    p.reset();
    {
        QSettings settings;
        settings.setValue(QStringLiteral("MainForm/pos"), QPoint(30000, -20000));
        settings.setValue(QStringLiteral("ResultKoefForm/pos"), QPoint(-30000, 40000));
    }
    startProgram();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A square of 40 by 40 pixels at the top left corner must lie on the screen. The rest of the
    // window may reach beyond the edge.
    QVERIFY(screen.contains(QRect(p->main()->pos(), QSize(40, 40))));
    child<QPushButton>(p->main(), "KoefBtn")->click();
    QVERIFY(screen.contains(QRect(p->results()->pos(), QSize(40, 40))));
}

void KeepingTest::openingChecksAsTheBatchRunnerDoes()
{
    // Velcom of a type that does not exist and a connectivity cell naming nothing.
    compute::Design source;
    // Column 2 of row 3, the station type of Velcom.
    source.TipeStation_tabl.setCell(2, 3, "XYZ");
    source.Sviaznost_tabl.setCell(1, 3, "нечто");
    QCOMPARE(io::saveDesign(source, path("wrong.json")), QString());

    std::ostringstream out;
    std::ostringstream err;
    QCOMPARE(
        cli::runBatch({"--design", path("wrong.json").toStdString(), "--check", "--format", "json"},
                      out, err),
        0);
    const QJsonObject report =
        QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object();
    QStringList batchWarnings;
    for (const QJsonValue &w : report["warnings"].toArray())
        batchWarnings << w.toString();
    QStringList batchLoads;
    for (const QJsonValue &row :
         report["structure"].toObject()["Nagruz_tabl"].toObject()["cells"].toArray()) {
        QStringList cells;
        for (const QJsonValue &c : row.toArray())
            cells << c.toString();
        // Cells are joined with '|' to match the form in which visibleRows() gives a row, so the
        // two lists can be compared directly.
        batchLoads << cells.join(QLatin1Char('|'));
    }

    TMainForm *m = p->main();
    p->prompts.openAnswer = path("wrong.json");
    m->findChild<QAction *>("OpenItem")->trigger();
    // One warning, for the station type; the unknown connectivity text is mended without a
    // message.
    const QStringList expected{QString::fromUtf8(compute::kWarnStationTypes)};
    QCOMPARE(p->prompts.warnings, expected);
    QCOMPARE(batchWarnings, expected);
    // The mended design no longer equals the file it came from, so it opens as modified.
    QVERIFY(m->isWindowModified());
    QCOMPARE(cellText(p->design().TipeStation_tabl, 2, 3), QStringLiteral("АМТС"));
    QCOMPARE(cellText(p->design().Sviaznost_tabl, 1, 3), QStringLiteral("прямой"));

    child<QPushButton>(m, "KoefBtn")->click();
    child<QPushButton>(m, "StructureBtn")->click();
    QVERIFY(p->prompts.errors.isEmpty());
    QStringList windowLoads;
    for (const std::string &row : p->state.structure.Nagruz_tabl.visibleRows())
        windowLoads << QString::fromStdString(row);
    QCOMPARE(windowLoads, batchLoads);
    // Velcom as a fixed-network station: 230 × 309 × 0.001 with МнТС-1.
    QCOMPARE(cellText(p->state.structure.Nagruz_tabl, 1, 3), QStringLiteral("71"));
}

void KeepingTest::undoAndRedoOfAnEdit()
{
    TMainForm *m = p->main();
    auto *undo = m->findChild<QAction *>("UndoItem");
    auto *redo = m->findChild<QAction *>("RedoItem");
    QCOMPARE(m->findChild<QMenu *>("EditItem")->title(), QStringLiteral("П&равка"));
    // A new program has nothing to undo, so loading the built-in design leaves no step behind.
    QVERIFY(!undo->isEnabled() && !redo->isEnabled());
    QCOMPARE(undo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(redo->shortcuts(),
             (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                  QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
    edit();
    // Named by the captions the user sees.
    QCOMPARE(undo->text(), QStringLiteral("&Отменить: Правка таблицы «Матрица емкостей»"));
    // With the focus on a button Ctrl+Z reaches the window's action; a text field would use it for
    // its own undo.
    child<QPushButton>(m, "KoefBtn")->setFocus();
    QTest::keyClick(m, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(channels(), QStringLiteral("959"));
    // The view is checked besides the design. A model index takes row, then column, the reverse of
    // cellText(), so (1, 2) is the same cell as (2, 1) there.
    QCOMPARE(child<GridView>(m, "Emcost_tabl")->model()->index(1, 2).data().toString(),
             QStringLiteral("959"));
    QCOMPARE(redo->text(), QStringLiteral("&Повторить: Правка таблицы «Матрица емкостей»"));
    QVERIFY(!m->isWindowModified());
    QTest::keyClick(m, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(channels(), QStringLiteral("1000"));
    QTest::keyClick(m, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(m, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(child<GridView>(m, "Emcost_tabl")->model()->index(1, 2).data().toString(),
             QStringLiteral("1000"));

    // A field's step is named by its caption, typed or stepped.
    const auto stepName = [&](const char *name) {
        auto *field = child<QLineEdit>(m, name);
        child<UpDown>(field->parentWidget(), QByteArray(name) == "Wisdn"  ? "UpDown4"
                                             : QByteArray(name) == "Winf" ? "UpDown9"
                                                                          : "UpDown7")
            ->step(1);
        return undo->text();
    };
    QCOMPARE(stepName("Wisdn"),
             QStringLiteral("&Отменить: Изменение поля «Процент ISDN абонентов»"));
    QCOMPARE(stepName("Winf"),
             QStringLiteral("&Отменить: Изменение поля «Вероятность передачи INF, %»"));
    QCOMPARE(
        stepName("Kisp"),
        QStringLiteral("&Отменить: Изменение поля «Коэффициент использования связи (нагрузка на "
                       "один разговорный канал в ЧНН), Эрл*0.01»"));
    // Takes back the three steps made through stepName(), so that the edit of the channel count is
    // on top again.
    for (int i = 0; i < 3; ++i)
        undo->trigger();

    // An arrow step of the station count is one step with the reset before it.
    child<UpDown>(m, "UpDown14")->step(1);
    QCOMPARE(undo->text(), QStringLiteral("&Отменить: Количество станций в сети"));
    // One row more than the stations: 10 stations and the captions make 11, and 9 make 10.
    QCOMPARE(p->design().Rez_tabl.rowCount(), 11);
    undo->trigger();
    QCOMPARE(child<QLineEdit>(m, "Ntipestation")->text(), QStringLiteral("9"));
    QCOMPARE(p->design().Rez_tabl.rowCount(), 10);
    QCOMPARE(cellText(p->design().Rez_tabl, 2, 1), QStringLiteral("АМТС-3"));
    // The edit made before the station step survives it: one undo has brought the count and the
    // reset tables back, and nothing older.
    QCOMPARE(channels(), QStringLiteral("1000"));
}

void KeepingTest::undoOfACheckRunsNoHandler()
{
    TMainForm *m = p->main();
    auto *undo = m->findChild<QAction *>("UndoItem");
    showPageOf(child<GridView>(m, "Sviaznost_tabl"));
    // The key resets the reservation matrix; that belongs to the edit.
    Program::typeInto(child<GridView>(m, "Sviaznost_tabl"), 1, 5, "x");
    QCOMPARE(cellText(p->design().Rez_tabl, 1, 2), QStringLiteral("Не задано"));
    QCOMPARE(undo->text(), QStringLiteral("&Отменить: Правка таблицы «Матрица связности»"));
    child<QPushButton>(m, "KoefBtn")
        ->setFocus(Qt::MouseFocusReason); // leaving the matrix runs its check
    // Lets events posted by the change of focus run before the outcome is compared.
    QCoreApplication::processEvents();
    QCOMPARE(p->prompts.warnings, QStringList{QString::fromUtf8(compute::kWarnTransitIndex)});
    QCOMPARE(cellText(p->design().Sviaznost_tabl, 1, 5), QStringLiteral("?прямой?"));
    QCOMPARE(undo->text(), QStringLiteral("&Отменить: Проверка матрицы связности"));

    // The first undo takes back the mends alone, so the wrong "x" returns and must stay: a check
    // started by the undo would mend it again at once.
    undo->trigger();
    QCOMPARE(cellText(p->design().Sviaznost_tabl, 1, 5), QStringLiteral("x"));
    QCOMPARE(child<GridView>(m, "Sviaznost_tabl")->model()->index(5, 1).data().toString(),
             QStringLiteral("x"));
    undo->trigger();
    QCOMPARE(cellText(p->design().Sviaznost_tabl, 1, 5), QStringLiteral("прямой"));
    QCOMPARE(cellText(p->design().Rez_tabl, 1, 2), QStringLiteral("АМТС-3"));
    QVERIFY(!m->isWindowModified());
    // No check ran again, and the redone mends come back as they were.
    QCOMPARE(p->prompts.warnings.size(), 1);
    m->findChild<QAction *>("RedoItem")->trigger();
    m->findChild<QAction *>("RedoItem")->trigger();
    QCOMPARE(cellText(p->design().Sviaznost_tabl, 1, 5), QStringLiteral("?прямой?"));
    QCOMPARE(p->prompts.warnings.size(), 1);
    QVERIFY(p->prompts.errors.isEmpty());
}

void KeepingTest::undoOfAPaste()
{
    TMainForm *m = p->main();
    auto *emcost = child<GridView>(m, "Emcost_tabl");
    showPageOf(emcost);
    emcost->setFocus();
    emcost->setCurrentIndex(emcost->model()->index(1, 2));
    // Three lines fill column 2 downwards from the current cell, so rows 1 to 3 change in one go.
    emcost->pasteText(QStringLiteral("11\n22\n33"));
    QCOMPARE(cellText(p->design().Emcost_tabl, 2, 3), QStringLiteral("33"));
    auto *undo = child<QAction>(m, "UndoItem");
    QCOMPARE(undo->text(), QStringLiteral("&Отменить: Вставка"));
    undo->trigger();
    QCOMPARE(cellText(p->design().Emcost_tabl, 2, 1), QStringLiteral("959"));
    QCOMPARE(cellText(p->design().Emcost_tabl, 2, 2), QStringLiteral("309"));
    QCOMPARE(cellText(p->design().Emcost_tabl, 2, 3), QStringLiteral("60"));
    // Nothing is left to undo after a single step, so the three cells were one step and not three.
    QVERIFY(!undo->isEnabled());
    QVERIFY(!m->isWindowModified());
}

void KeepingTest::undoOfARestore()
{
    TMainForm *m = p->main();
    edit();
    showPageOf(child<QCheckBox>(m, "CheckBox5"));
    clickBox(child<QCheckBox>(m, "CheckBox5"));
    // Unticking the box switches the field off in the table, where the restored value is 3.
    QCOMPARE(cellText(p->design().Lenght_ISUP, 2, 6), QStringLiteral("Отключено"));
    // Discard lets the restoring go ahead without a save, yet the steps made before it must still
    // be there to undo.
    p->prompts.saveAnswers << SaveChoice::Discard;
    m->findChild<QAction *>("NewItem")->trigger();
    QCOMPARE(p->prompts.saveQuestions, 1);
    QCOMPARE(channels(), QStringLiteral("959"));
    QCOMPARE(cellText(p->design().Lenght_ISUP, 2, 6), QStringLiteral("3"));
    QCOMPARE(m->findChild<QAction *>("UndoItem")->text(),
             QStringLiteral("&Отменить: Восстановление таблиц"));
    m->findChild<QAction *>("UndoItem")->trigger();
    QCOMPARE(channels(), QStringLiteral("1000"));
    QCOMPARE(cellText(p->design().Lenght_ISUP, 2, 6), QStringLiteral("Отключено"));
    // The undo must bring back the widgets that depend on the design, the box and the group it
    // enables, and not the tables alone.
    QVERIFY(!child<QCheckBox>(m, "CheckBox5")->isChecked());
    QVERIFY(!child<QGroupBox>(m, "GroupBox1")->isEnabled());
    m->findChild<QAction *>("UndoItem")->trigger(); // the check box, with the field it wrote
    QVERIFY(child<QCheckBox>(m, "CheckBox5")->isChecked());
    QVERIFY(child<QGroupBox>(m, "GroupBox1")->isEnabled());
    // The field's own text returns with the box.
    QCOMPARE(child<QLineEdit>(m, "Wsus")->text(), QStringLiteral("6"));
}

void KeepingTest::resultsThatNoLongerMatchSaySo()
{
    TMainForm *m = p->main();
    const QString line = QStringLiteral("Исходные данные изменены после расчёта");
    child<QPushButton>(m, "KoefBtn")->click();
    child<QPushButton>(m, "StructureBtn")->click();
    TResultStrForm *structure = p->str();
    QCOMPARE(stale(p->results()), QString());
    QCOMPARE(stale(structure), QString());

    // A channel count is an input of the structure only.
    edit();
    // The coefficients do not use channel counts, so their window stays unmarked.
    QCOMPARE(stale(p->results()), QString());
    QCOMPARE(stale(structure), line);
    // Undone, the tables match again.
    m->findChild<QAction *>("UndoItem")->trigger();
    // The mark depends on whether the inputs equal those of the computation, so undoing the edit
    // removes it without a new run.
    QCOMPARE(stale(structure), QString());

    child<UpDown>(m, "UpDown7")
        ->step(-1); // Kisp: the coefficients, and the structure built on them
    QCOMPARE(stale(p->results()), line);
    QCOMPARE(stale(structure), line);
    // Recomputing the coefficients clears their own mark alone: the structure shown still rests on
    // the old ones until it is computed again.
    child<QPushButton>(m, "KoefBtn")->click();
    QCOMPARE(stale(p->results()), QString());
    QCOMPARE(stale(structure), line);
    child<QPushButton>(m, "StructureBtn")->click();
    QCOMPARE(stale(structure), QString());
}

QTEST_MAIN(KeepingTest)
#include "forms_keeping_test.moc"
