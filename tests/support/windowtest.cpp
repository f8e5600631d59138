/*
 * Drives the program's own windows with simulated mouse and key events, while its prompts are
 * answered from preset values and recorded. Program sets up the state, the prompts and the
 * windows; its methods bring a window to the front, act on it and report failure by false or
 * nullptr. WindowTest makes a new Program for each test, and the free functions supply single
 * gestures such as a click, a drag or a wait for a modal dialog.
 */
#include "tests/support/windowtest.h"

#include "forms/Diagram.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

void RecordingPrompts::showError(QWidget *, const QString &message)
{
    errors << message;
}

void RecordingPrompts::showWarning(const QString &text)
{
    // Recorded before the hook runs, so onWarning already finds this text as the last entry.
    warnings << text;
    if (onWarning)
        onWarning();
    if (warningsTo)
        warningsTo->showWarning(text);
}

QString RecordingPrompts::askDesignToOpen(QWidget *, const QString &startPath)
{
    openStarts << startPath;
    return openAnswer;
}

QString RecordingPrompts::askDesignToSave(QWidget *, const QString &startPath)
{
    saveStarts << startPath;
    return saveAnswer;
}

void RecordingPrompts::showFileError(QWidget *, const QString &message)
{
    fileErrors << message;
}

QString RecordingPrompts::askExportTarget(QWidget *, ExportTarget target, const QString &suggested)
{
    exportsAsked << target;
    exportStarts << suggested;
    return exportAnswer;
}

void RecordingPrompts::showDone(QWidget *, const QString &message)
{
    done << message;
}

SaveChoice RecordingPrompts::askSaveChanges(QWidget *)
{
    ++saveQuestions;
    // takeFirst() needs a list that is not empty, hence the test before it.
    return saveAnswers.isEmpty() ? SaveChoice::Discard : saveAnswers.takeFirst();
}

Program::Program(const QString &settingsPath)
{
    QStandardPaths::setTestModeEnabled(true);
    // Acts only on QSettings objects created later, so it has to come before the windows are
    // created.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       settingsPath.isEmpty() ? settingsDir.path() : settingsPath);
    // Set before the windows exist, so that a prompt raised while they are created is recorded
    // too.
    state.setPrompts(&prompts);
    windows.createWindows();
    // The list type is spelled out because the windows have different classes and no common type
    // could be deduced.
    for (QWidget *window :
         std::initializer_list<QWidget *>{main(), results(), str(), optimal(), km()})
        for (GridModel *model : window->findChildren<GridModel *>())
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                model, QAbstractItemModelTester::FailureReportingMode::QtTest));
    main()->show();
}

bool Program::runStructure()
{
    QTest::mouseClick(child<QPushButton>(main(), "KoefBtn"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(main(), "StructureBtn"), Qt::LeftButton);
    return QTest::qWaitForWindowActive(str());
}

bool Program::runStructureToOptimisationPage()
{
    if (!runStructure())
        return false;
    child<PageControl>(str(), "PageControl1")->setCurrentWidget(child<QWidget>(str(), "TabSheet3"));
    return true;
}

bool Program::openDistances(std::function<void()> check)
{
    TResultStrForm *s = str();
    s->activateWindow();
    if (!QTest::qWaitForWindowActive(s))
        return false;
    clickRadio(child<QRadioButton>(s, "ZadRBtn"));
    // The watcher is started before the click, because the click does not return while the modal
    // dialog runs its loop.
    auto seen = whileModal(km(), std::move(check));
    QTest::mouseClick(child<QPushButton>(s, "ZapisBtn"), Qt::LeftButton);
    return *seen && !km()->isVisible();
}

bool Program::typeIntoMain(const char *grid, int col, int row, const QString &keys)
{
    main()->activateWindow();
    if (!QTest::qWaitForWindowActive(main()))
        return false;
    GridView *view = child<GridView>(main(), grid);
    // A widget on a hidden page cannot take the focus, so the page is shown before typing.
    showPageOf(view);
    typeInto(view, col, row, keys);
    return true;
}

TDiagramForm *Program::openDiagram()
{
    main()->activateWindow();
    if (!QTest::qWaitForWindowActive(main()))
        return nullptr;
    QTest::keyClick(main(), Qt::Key_D, Qt::ControlModifier);
    TDiagramForm *form = windows.diagramForm();
    if (!form || !QTest::qWaitForWindowExposed(form))
        return nullptr;
    return form;
}

void Program::testModels(std::initializer_list<QAbstractItemModel *> models)
{
    for (QAbstractItemModel *model : models) {
        // Models are compared by address, so one that already has a tester gets no second one.
        const bool tested = std::any_of(testers.begin(), testers.end(),
                                        [&](const auto &t) { return t->model() == model; });
        if (!tested)
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                model, QAbstractItemModelTester::FailureReportingMode::QtTest));
    }
}

void Program::typeInto(GridView *view, int col, int row, const QString &keys, bool enter)
{
    view->setFocus(Qt::MouseFocusReason);
    // index() takes the row first, the reverse of the column and row order used by the helpers
    // here.
    view->setCurrentIndex(view->model()->index(row, col));
    // The focus widget is looked up again for each key: the first key goes to the view and opens
    // the editor, which then receives the rest. toLatin1() gives 0 for characters outside Latin-1,
    // so keys must keep to that set.
    for (QChar c : keys)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    if (enter) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Keeps the event loop running until the editor has closed.
        QTRY_VERIFY(!view->isEditing());
    }
}

void WindowTest::init()
{
    p = std::make_unique<Program>();
    QVERIFY(QTest::qWaitForWindowActive(p->main()));
}

void WindowTest::cleanup()
{
    // Program's members go in reverse order of declaration: the testers first, then the windows,
    // then the prompts and state.
    p.reset();
}

void showPageOf(QWidget *widget)
{
    // Climbs from the widget to its window and switches each page control on the way, so nested
    // pages all come to the front. A QTabWidget keeps its pages in an inner stack, which is why
    // the page's parent's parent is tried; qobject_cast accepts a null one.
    for (QWidget *w = widget; w && w->parentWidget(); w = w->parentWidget())
        if (auto *pages = qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget());
            pages && pages->indexOf(w) >= 0)
            pages->setCurrentWidget(w);
}

void clickBox(QAbstractButton *box)
{
    // The indicator sits at the left edge, away from the middle of a wide box: one 20 pixels high
    // is clicked at (6, 10).
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

void clearCell(GridView *view, int col, int row)
{
    view->setFocus(Qt::MouseFocusReason);
    view->setCurrentIndex(view->model()->index(row, col));
    QTest::keyClick(view, Qt::Key_F2);
    // Selects the whole text, so that the one Delete removes all of it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!view->isEditing());
}

std::shared_ptr<bool> whileModal(QDialog *dialog, std::function<void()> check)
{
    // Shared with the timer's callback, so the flag stays valid for whichever of the two lasts
    // longer.
    auto seen = std::make_shared<bool>(false);
    auto *timer = new QTimer(dialog);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, dialog, [dialog, timer, check, seen] {
        if (QApplication::activeModalWidget() != dialog || !dialog->isActiveWindow())
            return;
        // Stopped before check runs, since check may process events and a further timeout would
        // start it again.
        timer->stop();
        timer->deleteLater();
        *seen = true;
        check();
        if (dialog->isVisible())
            dialog->close();
    });
    timer->start();
    return seen;
}

void stepTimes(UpDown *arrows, int delta, int count)
{
    // Only the sign of delta counts: delta 5 with count 2 is two clicks up, and 0 clicks down.
    for (int i = 0; i < count; ++i)
        QTest::mouseClick(delta > 0 ? arrows->upButton() : arrows->downButton(), Qt::LeftButton);
}

QString rowText(const QAbstractItemView *view, int r)
{
    QStringList cells;
    const QAbstractItemModel *m = view->model();
    for (int c = 0; c < m->columnCount(); ++c)
        cells << m->index(r, c).data().toString();
    return cells.join(QLatin1Char('|'));
}

void clickHeader(QTableView *table, int column)
{
    QHeaderView *header = table->horizontalHeader();
    // The position allows for scrolling, and the middle keeps clear of the resize handles at the
    // edges: a section at 100, 80 wide, is clicked at x = 140.
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

void dragIn(QAbstractScrollArea *area, QPoint press, QPoint release)
{
    QWidget *viewport = area->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, press);
    // A move event names no button of its own; the held left button goes in the set of pressed
    // buttons, which marks this as a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(release), viewport->mapToGlobal(QPointF(release)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, release);
}
