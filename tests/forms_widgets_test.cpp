/*
 * Runs the grid, its view, the arrow control, captions and tabs as real widgets and checks what a
 * user or a layout would notice. The grid tests share a small window, type keys into whichever
 * widget has the focus and then read the text back from the grid under the model. The caption and
 * tab tests work by comparison: a widget under test and a reference get the same settings, and
 * their sizes must agree as built, after a change and on screen. Tests that depend on the focus
 * wait for an active window first.
 */
#include "forms/captionlabel.h"
#include "forms/gridmodel.h"
#include "forms/gridview.h"
#include "forms/pagecontrol.h"
#include "forms/updown.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

// The grid model, the grid view's hooks and the arrow control, on widgets of their own.
class WidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs these slots in the order declared. A slot ending in _data fills the table for
    // the test of the same name, which then runs once per row.
    void modelFollowsGridSizeAndCells();
    void modelEditability_data();
    void modelEditability();
    void keyHookSeesTypedCharacters_data();
    void keyHookSeesTypedCharacters();
    void keyHookReplacesCharacter();
    void exitHookRunsOnceAfterTextIsStored();
    void exitHookIgnoresOtherWindows();
    void arrowControlAnnouncesStepThenWrites();
    void arrowControlAtLimitDoesNothing_data();
    void arrowControlAtLimitDoesNothing();
    void arrowControlStepCanBeRefused();
    void headerBordersResizeColumnsAndRows();
    void captionAsksForWhatALabelAsks_data();
    void captionAsksForWhatALabelAsks();
    void wrappedCaptionAsksForWhatALabelAsks_data();
    void wrappedCaptionAsksForWhatALabelAsks();
    void pagesAddedTogetherLayOutAsOneByOne();
    void tabsChangedLayOutAsTabsBuiltSo_data();
    void tabsChangedLayOutAsTabsBuiltSo();
};

void WidgetsTest::modelFollowsGridSizeAndCells()
{
    // Three columns and four rows: the grid counts columns first, while the model's index takes
    // the row first. The mixed order runs through all the tests below.
    grid::TextGrid g(3, 4);
    // Row 6 lies beyond the four rows. The text must be kept out of sight and turn up once the
    // grid has grown to seven rows.
    g.setCell(2, 6, "hidden");
    GridModel model(g);
    // The tester listens to the model from here on and fails the test when a signal and the
    // model's contents disagree, so the changes below are checked for more than the lines compare.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.columnCount(), 3);

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    g.setCell(1, 2, "x");
    // One cell written must give exactly one signal; the count would also catch a change announced
    // twice.
    QCOMPARE(changed.size(), 1);
    // Grid cell column 1, row 2 is model index row 2, column 1.
    QCOMPARE(changed.first().at(0).toModelIndex(), model.index(2, 1));
    QCOMPARE(model.index(2, 1).data().toString(), QStringLiteral("x"));

    g.setRowCount(7);
    QCOMPARE(model.rowCount(), 7);
    QCOMPARE(model.index(6, 2).data().toString(), QStringLiteral("hidden"));
    g.setColCount(2);
    QCOMPARE(model.columnCount(), 2);
    // A table has no rows below a cell, although the model has seven at the top level.
    QCOMPARE(model.rowCount(QModelIndex(model.index(0, 0))), 0);

    // The other direction: an edit through the model must land in the grid itself.
    QVERIFY(model.setData(model.index(1, 1), QStringLiteral("written")));
    QCOMPARE(g.cell(1, 1), std::string("written"));

    // A whole grid of the same size put in its place shows at once.
    grid::TextGrid replacement(2, 7);
    replacement.setCell(1, 1, "replaced");
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // The assignment keeps the object g that the model was built on and swaps only its contents.
    // By now g has 2 columns and 7 rows, so the size alone would not give the change away.
    g = replacement;
    QCOMPARE(reset.size(), 1);
    QCOMPARE(model.index(1, 1).data().toString(), QStringLiteral("replaced"));
}

void WidgetsTest::modelEditability_data()
{
    QTest::addColumn<int>("fixedCols");
    QTest::addColumn<bool>("readOnly");
    // -1 stands for no locked column; the test skips the call for negative values.
    QTest::addColumn<int>("lockedCol");
    QTest::addColumn<QString>("editable"); // one row of '1'/'0' per grid row, columns left to right

    // With one fixed column and one fixed row, row 0 is all zeros and the other rows lose only
    // column 0, hence 011.
    QTest::newRow("one header row and column") << 1 << false << -1 << "000|011|011";
    QTest::newRow("two fixed columns") << 2 << false << -1 << "000|001|001";
    // Column 0 is fixed and column 2 is locked, which leaves only the middle one: 010.
    QTest::newRow("column locked by the window") << 1 << false << 2 << "000|010|010";
    QTest::newRow("read-only grid") << 1 << true << -1 << "000|000|000";
}

void WidgetsTest::modelEditability()
{
    QFETCH(int, fixedCols);
    QFETCH(bool, readOnly);
    QFETCH(int, lockedCol);
    QFETCH(QString, editable);
    // The one fixed row is the same for all data rows, which is why each expected string begins
    // with 000.
    grid::TextGrid g(3, 3, fixedCols, 1);
    GridModel model(g);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setReadOnly(readOnly);
    if (lockedCol >= 0)
        model.setColumnEditable(lockedCol, false);
    // Builds the same picture as the expected string, a group per grid row joined by '|', so a
    // failure shows at once which cell differs.
    QStringList rows;
    for (int r = 0; r < 3; ++r) {
        QString row;
        for (int c = 0; c < 3; ++c)
            row += (model.flags(model.index(r, c)) & Qt::ItemIsEditable) ? '1' : '0';
        rows << row;
    }
    QCOMPARE(rows.join('|'), editable);
    // Row 0, column 1 is a header cell in each data row, so the write must be refused even where
    // the body can be edited. The grid is then asked for the same cell as column 1, row 0.
    QVERIFY(!model.setData(model.index(0, 1), QStringLiteral("header")));
    QCOMPARE(g.cell(1, 0), std::string());
    // Header cells bring their own background, also in a read-only grid.
    QVERIFY(model.index(0, 0).data(Qt::BackgroundRole).isValid());
}

namespace {

// A window with one grid and a button to move the focus to.
struct GridWindow
{
    // The view and the button become children of the window, which deletes them; the two pointers
    // are only for reaching them.
    GridWindow() : model(g)
    {
        auto *layout = new QVBoxLayout(&window);
        view = new GridView(&window);
        view->setGridModel(&model);
        other = new QPushButton(QStringLiteral("other"), &window);
        layout->addWidget(view);
        layout->addWidget(other);
        window.show();
    }

    // Makes the cell current and types into it. The focus widget is asked for again before each
    // key, because the first key opens an editor that takes the later ones. The window must be
    // active, or there may be no focus widget to type into. Keys go through Latin-1, so other
    // letters cannot be typed this way.
    void typeInto(int col, int row, const QString &keys)
    {
        view->setFocus();
        view->setCurrentIndex(model.index(row, col));
        for (QChar c : keys)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }

    // The order of these members matters. The model is built on g and so comes after it, and as
    // members are destroyed in reverse, the window and its view go before the model and the model
    // before the grid.
    grid::TextGrid g{3, 3};
    GridModel model;
    QWidget window;
    GridView *view = nullptr;
    QPushButton *other = nullptr;
};

} // namespace

void WidgetsTest::keyHookSeesTypedCharacters_data()
{
    // The keys are Qt key codes, while the expected values are character codes as the hook
    // receives them.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<int>>("typed");

    QTest::newRow("digits start and continue the edit")
        << QList<int>{Qt::Key_1, Qt::Key_2} << QList<int>{'1', '2'};
    // Backspace and Enter arrive as the control characters 8 and 13, so the hook can tell them
    // from printable ones.
    QTest::newRow("backspace and enter count")
        << QList<int>{Qt::Key_5, Qt::Key_Backspace, Qt::Key_Return} << QList<int>{'5', 8, 13};
    // These keys move or clear and carry no character, so the hook must not be called at all.
    QTest::newRow("arrows and delete do not")
        << QList<int>{Qt::Key_Right, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Down} << QList<int>{};
    // Key_A without Shift types a small letter, hence 'a' and not 'A'. The A opens the editor, so
    // the two arrows reach the editor rather than the grid.
    QTest::newRow("arrows inside the editor do not")
        << QList<int>{Qt::Key_A, Qt::Key_Left, Qt::Key_Right, Qt::Key_B} << QList<int>{'a', 'b'};
}

void WidgetsTest::keyHookSeesTypedCharacters()
{
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, typed);
    GridWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QAbstractItemModelTester tester(&w.model,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QList<int> seen;
    // Returning the character unchanged lets the key do its usual work, so the later keys meet the
    // same state as they would without a hook.
    w.view->setKeyPressHook([&](char32_t c) {
        seen << int(c);
        return c;
    });
    w.view->setFocus();
    w.view->setCurrentIndex(w.model.index(1, 1));
    for (int key : keys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(seen, typed);
}

void WidgetsTest::keyHookReplacesCharacter()
{
    GridWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QAbstractItemModelTester tester(&w.model,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Both the first and the last x must change: the first starts the edit from the grid, the last
    // goes to the open editor. So x1x ends as 717.
    w.view->setKeyPressHook([](char32_t c) { return c == U'x' ? U'7' : c; });
    w.typeInto(1, 2, QStringLiteral("x1x"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The editor stores its text once the key has been handled.
    QTRY_COMPARE(QString::fromStdString(w.g.cell(1, 2)), QStringLiteral("717"));
}

void WidgetsTest::exitHookRunsOnceAfterTextIsStored()
{
    GridWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QAbstractItemModelTester tester(&w.model,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList atExit;
    // Notes the cell's text at the moment the hook runs, which shows whether the editor had
    // already stored it.
    w.view->setExitHook([&] { atExit << QString::fromStdString(w.g.cell(2, 1)); });
    w.typeInto(2, 1, QStringLiteral("42"));
    // Moving between cells and in and out of the editor stays inside the grid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // No Return this time, so 43 is still in the open editor when the focus leaves.
    w.typeInto(2, 1, QStringLiteral("43"));
    QVERIFY(atExit.isEmpty());
    // The focus goes straight from the cell editor to the button, so storing the text and leaving
    // the grid fall together.
    w.other->setFocus(Qt::MouseFocusReason);
    // The hook runs once the move is complete.
    QVERIFY(atExit.isEmpty());
    // Delivers the events that were put off, the hook's call among them.
    QCoreApplication::processEvents();
    // A single entry shows that the hook ran once, and 43 rather than 42 that the open editor's
    // text was stored first.
    QCOMPARE(atExit, QStringList{QStringLiteral("43")});
    // Entering and leaving again without an edit must count as a second exit, this time by Tab
    // instead of the mouse.
    w.view->setFocus();
    w.other->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(atExit.size(), 2);
}

void WidgetsTest::exitHookIgnoresOtherWindows()
{
    GridWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    int exits = 0;
    w.view->setExitHook([&] { ++exits; });
    // Leaves the editor open with 9 in it, so the switch to the other window happens in the middle
    // of an edit.
    w.typeInto(1, 1, QStringLiteral("9"));
    // Without a parent this is a window of its own, so activating it takes the focus out of the
    // grid's window without moving it to another widget there.
    QWidget elsewhere;
    auto *edit = new QLineEdit(&elsewhere);
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    edit->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(exits, 0);
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    // The cell editor survived the visit to the other window and still holds the typing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_8);
    // Now the focus moves within the grid's window, which does count as leaving. The text 98 shows
    // that the 8 was added to the 9 in the same editor.
    w.other->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(exits, 1);
    QCOMPARE(w.g.cell(1, 1), std::string("98"));
}

void WidgetsTest::arrowControlAnnouncesStepThenWrites()
{
    QWidget window;
    auto *field = new QLineEdit(QStringLiteral("9"), &window);
    // The field refuses typing, yet the arrows must still be able to write to it.
    field->setReadOnly(true);
    UpDown arrows(field, 3, 20, &window);
    QStringList events;
    // The hook reads the field while it runs, so the list shows the old value at the announcement
    // and the new one only after it.
    arrows.setChangingHook([&](bool &) { events << "changing " + field->text(); });
    QObject::connect(field, &QLineEdit::textChanged,
                     [&](const QString &text) { events << "change " + text; });
    window.show();
    QTest::mouseClick(arrows.upButton(), Qt::LeftButton);
    QTest::mouseClick(arrows.downButton(), Qt::LeftButton);
    field->setFocus();
    // The key goes to the field and not to a button; the arrow control must act on the field's
    // Down key too. The value runs 9, 10, 9, 8, well inside 3 to 20.
    QTest::keyClick(field, Qt::Key_Down);
    QCOMPARE(events, (QStringList{"changing 9", "change 10", "changing 10", "change 9",
                                  "changing 9", "change 8"}));
}

void WidgetsTest::arrowControlAtLimitDoesNothing_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("delta");
    // Each start value sits on one end of the range 3 to 20, and the step would lead to 2 or 21.
    QTest::newRow("down at Min") << "3" << -1;
    QTest::newRow("up at Max") << "20" << +1;
}

void WidgetsTest::arrowControlAtLimitDoesNothing()
{
    QFETCH(QString, start);
    QFETCH(int, delta);
    QLineEdit field(start);
    UpDown arrows(&field, 3, 20);
    // The limit must be checked before the hook is asked: a step that cannot happen is not
    // announced, and the field is not even rewritten with its old text.
    int announced = 0;
    arrows.setChangingHook([&](bool &) { ++announced; });
    QSignalSpy changed(&field, &QLineEdit::textChanged);
    arrows.step(delta);
    QCOMPARE(announced, 0);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(field.text(), start);
}

void WidgetsTest::arrowControlStepCanBeRefused()
{
    QLineEdit field(QStringLiteral("5"));
    UpDown arrows(&field, 0, 10);
    // The hook answers through its reference argument. As 6 would lie within 0 to 10, only the
    // refusal can keep the 5.
    arrows.setChangingHook([](bool &allow) { allow = false; });
    arrows.step(+1);
    QCOMPARE(field.text(), QStringLiteral("5"));
}

// Makes main with a QApplication, which widgets need. It wants only the class declared, so tests
// may follow it.
QTEST_MAIN(WidgetsTest)
// Dragging the border between two header cells resizes the column or the row; the same drag
// between body cells selects instead and resizes nothing.
void WidgetsTest::headerBordersResizeColumnsAndRows()
{
    grid::TextGrid g(3, 4);
    GridModel model(g);
    model.setReadOnly(true);
    GridView view;
    view.setGridModel(&model);
    view.setColumnWidths(60);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The mouse events go to the viewport, since the cell positions below are counted in its
    // coordinates.
    QWidget *port = view.viewport();
    // The sizes are read back from the view, so the checks depend on the distance dragged and not
    // on the starting sizes.
    const int width0 = view.columnWidth(0);
    const int height1 = view.rowHeight(1);
    const int width1 = view.columnWidth(1);

    // The right edge of column 0, halfway down the header row. Pressing here and moving 25 pixels
    // right must widen the column by exactly 25.
    const QPoint columnBorder(view.columnViewportPosition(0) + width0, view.rowHeight(0) / 2);
    QTest::mousePress(port, Qt::LeftButton, {}, columnBorder);
    QTest::mouseMove(port, columnBorder + QPoint(25, 0));
    QTest::mouseRelease(port, Qt::LeftButton, {}, columnBorder + QPoint(25, 0));
    QCOMPARE(view.columnWidth(0), width0 + 25);

    // The lower edge of row 1, in the middle of the header column. The column's width is asked
    // again because the first drag has changed it.
    const QPoint rowBorder(view.columnWidth(0) / 2, view.rowViewportPosition(1) + height1);
    QTest::mousePress(port, Qt::LeftButton, {}, rowBorder);
    QTest::mouseMove(port, rowBorder + QPoint(0, 12));
    QTest::mouseRelease(port, Qt::LeftButton, {}, rowBorder + QPoint(0, 12));
    QCOMPARE(view.rowHeight(1), height1 + 12);

    // The right edge of column 1, but at the height of body row 2. Both positions are asked anew,
    // as the earlier drags moved column 1 by 25 pixels and row 2 by 12.
    const QPoint bodyBorder(view.columnViewportPosition(1) + width1,
                            view.rowViewportPosition(2) + view.rowHeight(2) / 2);
    QTest::mousePress(port, Qt::LeftButton, {}, bodyBorder);
    QTest::mouseMove(port, bodyBorder + QPoint(30, 0));
    QTest::mouseRelease(port, Qt::LeftButton, {}, bodyBorder + QPoint(30, 0));
    QCOMPARE(view.columnWidth(1), width1);
    // The drag across the body must leave the cell's text alone as well.
    QCOMPARE(g.cell(1, 2), std::string());
}

namespace {

// The looks a caption is compared with a QLabel in.
enum Look {
    // The look travels through the test table as an int. As this enum is unscoped, the switch can
    // compare that int with these names directly.
    Plain,
    Italic,
    Large,
    Right,
    Centred,
    TopRight,
    Margins,
    Least,
    Wrapped,
    Margin,
    Indent,
    Framed,
    Buddy,
    Selectable
};

} // namespace

void WidgetsTest::captionAsksForWhatALabelAsks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("look");
    const QString caption = QString::fromUtf8("Вероятность передачи SUSPEND,%");
    const QString longOne =
        QString::fromUtf8("Максимальная нагрузка на канал сигнализации, Эрл (одной строкой)");
    // Text and look are listed side by side, so a new case needs one line here and, for a new
    // look, one branch in the test's switch.
    const struct
    {
        const char *name;
        QString text;
        Look look;
    } rows[] = {
        {"caption", caption, Plain},
        {"caption in italics", QString::fromUtf8("Передается с вызывающей стороны"), Italic},
        {"caption in a large font", caption, Large},
        {"right-aligned", caption, Right},
        {"centred", caption, Centred},
        {"top right", caption, TopRight},
        {"contents margins", caption, Margins},
        {"a least size above the text", QStringLiteral("x"), Least},
        {"a long caption on one line", longOne, Plain},
        {"two lines", QString::fromUtf8("Первая строка\nвторая, длиннее первой"), Plain},
        {"an ampersand without a buddy", QString::fromUtf8("&Константы"), Plain},
        {"digits", QStringLiteral("0123456789"), Plain},
        {"a space only", QStringLiteral(" "), Plain},
        {"empty", QString(), Plain},
        {"rich text", QStringLiteral("<b>Итого</b>"), Plain},
        {"wrapped", longOne, Wrapped},
        {"a margin", caption, Margin},
        {"an indent", caption, Indent},
        {"a frame", caption, Framed},
        {"a buddy's mnemonic", QString::fromUtf8("&Год прогноза"), Buddy},
        {"selectable", caption, Selectable},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.text << int(row.look);
}

void WidgetsTest::captionAsksForWhatALabelAsks()
{
    // A caption asks its layout for the sizes a QLabel with the same text and look asks for,
    // and again after its text and font change.
    QFETCH(QString, text);
    QFETCH(int, look);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *buddy = new QLineEdit(&window);
    auto *caption = new CaptionLabel(text, &window);
    auto *label = new QLabel(text, &window);
    // The cast gives the list one element type; two different pointer types would not compile.
    // Giving both labels their settings in one loop keeps them from drifting apart.
    for (QLabel *l : {static_cast<QLabel *>(caption), label}) {
        layout->addWidget(l);
        QFont font = l->font();
        switch (look) {
        case Italic:
            font.setItalic(true);
            l->setFont(font);
            break;
        case Large:
            font.setPointSizeF(font.pointSizeF() * 1.7);
            l->setFont(font);
            break;
        case Right:
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            break;
        case Centred:
            l->setAlignment(Qt::AlignCenter);
            break;
        case TopRight:
            l->setAlignment(Qt::AlignTop | Qt::AlignRight);
            break;
        case Margins:
            l->setContentsMargins(3, 1, 7, 2);
            break;
        case Least:
            l->setMinimumSize(40, 30);
            break;
        case Wrapped:
            l->setWordWrap(true);
            break;
        case Margin:
            l->setMargin(4);
            break;
        case Indent:
            l->setIndent(9);
            break;
        case Framed:
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
            break;
        case Buddy:
            // With a buddy the '&' marks the next letter as a mnemonic and takes no room; without
            // one it is shown as a character. The table has a row for either case.
            l->setBuddy(buddy);
            break;
        case Selectable:
            l->setTextInteractionFlags(Qt::TextSelectableByMouse);
            break;
        default:
            break;
        }
    }
    layout->addWidget(buddy);
    // Returns a bool for QVERIFY to judge in the test itself, where a failure can leave the
    // function. The warning adds the sizes, which QVERIFY alone would not print.
    const auto compare = [&](const char *when) {
        if (caption->sizeHint() != label->sizeHint() ||
            caption->minimumSizeHint() != label->minimumSizeHint())
            qWarning("%s: caption %dx%d (least %dx%d), label %dx%d (least %dx%d)", when,
                     caption->sizeHint().width(), caption->sizeHint().height(),
                     caption->minimumSizeHint().width(), caption->minimumSizeHint().height(),
                     label->sizeHint().width(), label->sizeHint().height(),
                     label->minimumSizeHint().width(), label->minimumSizeHint().height());
        return caption->sizeHint() == label->sizeHint() &&
               caption->minimumSizeHint() == label->minimumSizeHint();
    };
    // Asking before anything changes matters: sizes remembered now would show up as stale in the
    // comparisons after the new text and font.
    QVERIFY(compare("as built"));
    for (QLabel *l : {static_cast<QLabel *>(caption), label})
        l->setText(text + QString::fromUtf8(" и ещё"));
    QVERIFY(compare("after a new text"));
    for (QLabel *l : {static_cast<QLabel *>(caption), label}) {
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
    }
    QVERIFY(compare("in bold"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Beyond the hints, the layout must have given both the same room in the shown window.
    QCOMPARE(caption->size(), label->size());
}

namespace {

// What changes on a wrapped caption and a QLabel after their heights were asked.
enum class Change {
    // These values are scoped, so the table stores them as int and the test turns them back with
    // Change(...).
    NewText,
    OneWord,
    LargerFont,
    WindowFont,
    Centred,
    RightAligned,
    ContentsMargins,
    Margin,
    Indent,
    NoWrapping,
    RichFormat,
    LeastWidth,
    MostWidth,
    Frame,
    AnotherStyle,
    Buddy,
    Selectable,
    Picture,
    RightToLeftText,
    RightToLeftLayout,
    // Has no branch in the switch: the sizes are asked again with nothing changed and must still
    // agree.
    Nothing
};

} // namespace

void WidgetsTest::wrappedCaptionAsksForWhatALabelAsks_data()
{
    QTest::addColumn<int>("change");
    const struct
    {
        const char *name;
        Change change;
    } rows[] = {
        {"asked again", Change::Nothing},
        {"a new text", Change::NewText},
        {"one word", Change::OneWord},
        {"a larger font", Change::LargerFont},
        {"the window's font", Change::WindowFont},
        {"centred", Change::Centred},
        {"right-aligned", Change::RightAligned},
        {"contents margins", Change::ContentsMargins},
        {"a margin", Change::Margin},
        {"an indent", Change::Indent},
        {"no wrapping", Change::NoWrapping},
        {"rich text", Change::RichFormat},
        {"a least width", Change::LeastWidth},
        {"a most width", Change::MostWidth},
        {"a frame", Change::Frame},
        {"another style", Change::AnotherStyle},
        {"a buddy's mnemonic", Change::Buddy},
        {"selectable", Change::Selectable},
        {"a picture", Change::Picture},
        {"a right-to-left text", Change::RightToLeftText},
        {"right to left", Change::RightToLeftLayout},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << int(row.change);
}

void WidgetsTest::wrappedCaptionAsksForWhatALabelAsks()
{
    // A caption that wraps gives its layouts the heights a QLabel with the same text and look
    // gives, for every width, before and after anything its sizes depend on changes.
    QFETCH(int, change);
    // Long enough to wrap at the narrower widths. The '&' in the middle is plain text until the
    // buddy case makes it a mnemonic, which changes the width of its line.
    const QString text = QString::fromUtf8(
        "Отношение числа &вызовов к числу занятий, при котором нагрузка на звено не превышает "
        "допустимую");
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *buddy = new QLineEdit(&window);
    auto *caption = new CaptionLabel(text, &window);
    auto *label = new QLabel(text, &window);
    const QList<QLabel *> both{caption, label};
    for (QLabel *l : both) {
        l->setWordWrap(true);
        // An indent counts across the width only for a text aligned left or right.
        if (Change(change) == Change::Centred || Change(change) == Change::RightAligned)
            l->setIndent(15);
        layout->addWidget(l);
    }
    layout->addWidget(buddy);
    // Picks a style other than the one in use, or the change would change nothing: Windows when
    // Fusion is running, Fusion otherwise. setStyle does not take ownership, so the test holds the
    // style.
    const std::unique_ptr<QStyle> style(QStyleFactory::create(
        window.style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0
            ? QStringLiteral("Windows")
            : QStringLiteral("Fusion")));
    // The factory returns null for a style it does not know.
    QVERIFY(style);
    QPixmap picture(24, 30);
    picture.fill(Qt::darkGreen);
    const auto compare = [&](const char *when) {
        // The widths run from nothing at all to far more than a short line needs. The first one
        // that differs is reported and ends the comparison.
        for (const int width : {0, 30, 75, 140, 260, 520, 1200}) {
            const int ours = caption->heightForWidth(width);
            const int qts = label->heightForWidth(width);
            if (ours != qts) {
                qWarning("%s: height for %d: caption %d, label %d", when, width, ours, qts);
                return false;
            }
        }
        return caption->sizeHint() == label->sizeHint() &&
               caption->minimumSizeHint() == label->minimumSizeHint();
    };
    // Lets both labels work out their sizes before the change, so that a height kept too long
    // would be noticed afterwards.
    QVERIFY(compare("as built"));
    // Asked twice, as the layouts do.
    QVERIFY(compare("asked again"));
    // Set on the window alone and done outside the switch: the labels have no font of their own
    // and must pick up the new one from their parent.
    if (Change(change) == Change::WindowFont) {
        QFont font = window.font();
        font.setPointSizeF(font.pointSizeF() * 1.6);
        window.setFont(font);
    }
    for (QLabel *l : both) {
        // Read after the window's font may have changed, and per label, so enlarging starts from
        // what that label really uses.
        QFont font = l->font();
        switch (Change(change)) {
        case Change::NewText:
            l->setText(text + QString::fromUtf8(" и ещё несколько слов в конце подписи"));
            break;
        case Change::OneWord:
            l->setText(QString::fromUtf8("Коэффициент"));
            break;
        case Change::LargerFont:
            font.setPointSizeF(font.pointSizeF() * 1.4);
            l->setFont(font);
            break;
        case Change::Centred:
            l->setAlignment(Qt::AlignCenter);
            break;
        case Change::RightAligned:
            l->setAlignment(Qt::AlignRight | Qt::AlignBottom);
            break;
        case Change::ContentsMargins:
            l->setContentsMargins(5, 2, 19, 3);
            break;
        case Change::Margin:
            l->setMargin(11);
            break;
        case Change::Indent:
            l->setIndent(23);
            break;
        case Change::NoWrapping:
            l->setWordWrap(false);
            break;
        case Change::RichFormat:
            // The format is set apart from the text, so two properties change before the sizes are
            // asked again.
            l->setTextFormat(Qt::RichText);
            l->setText(QString::fromUtf8("<h2>Отношение</h2> числа вызовов к числу занятий"));
            break;
        case Change::LeastWidth:
            // 330 lies between the tried widths 260 and 520, so heights are asked on both sides of
            // the limit.
            l->setMinimumWidth(330);
            break;
        case Change::MostWidth:
            // 120 lies between the tried widths 75 and 140, again with heights asked on both
            // sides.
            l->setMaximumWidth(120);
            break;
        case Change::Frame:
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
            l->setLineWidth(6);
            break;
        case Change::AnotherStyle:
            l->setStyle(style.get());
            break;
        case Change::Buddy:
            l->setBuddy(buddy);
            break;
        case Change::Selectable:
            l->setTextInteractionFlags(Qt::TextSelectableByMouse);
            break;
        case Change::Picture:
            // The picture takes the place of the text, so sizes worked out from the text must no
            // longer be used.
            l->setPixmap(picture);
            break;
        case Change::RightToLeftText:
            // Only the text runs from right to left here; the next case turns the widget's layout
            // direction and keeps the text.
            l->setText(QString::fromUtf8("שלום עולם, זוהי שורה ארוכה מאוד שנשברת לכמה שורות"));
            break;
        case Change::RightToLeftLayout:
            l->setLayoutDirection(Qt::RightToLeft);
            break;
        default:
            break;
        }
    }
    QVERIFY(compare("changed"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Asked once more, since showing the window lays the labels out and may settle their style and
    // font.
    QVERIFY(compare("shown"));
    QCOMPARE(caption->size(), label->size());
}

void WidgetsTest::pagesAddedTogetherLayOutAsOneByOne()
{
    // Pages added in one go (their tabs measured once all are there) get the tabs, sizes and
    // wrapping of pages added one by one, narrow and wide.
    const QStringList captions{
        QString::fromUtf8("Станции сети"), QString::fromUtf8("Матрица связности"),
        QString::fromUtf8("Матрица емкостей"), QString::fromUtf8("Матрица резервирования")};
    // One letter per caption, matched by position; each occurs in its caption, such as the first
    // in the second word's stem or the ending of the first word.
    const QString mnemonics = QString::fromUtf8("цзео");
    for (const int width : {200, 900}) {
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *together = new PageControl(&window, 80);
        auto *oneByOne = new PageControl(&window, 80);
        QList<PageControl::Page> pages;
        for (int i = 0; i < captions.size(); ++i) {
            // The same caption, name and mnemonic go into the list and into the single call, so
            // only the way of adding differs.
            pages.append({captions[i], "Page", mnemonics[i]});
            oneByOne->addPage(captions[i], "Page", mnemonics[i]);
        }
        QCOMPARE(together->addPages(pages).size(), captions.size());
        // Compares the hints first and then each tab's place and text. The text counts because
        // wrapping may change it.
        const auto same = [&] {
            if (together->sizeHint() != oneByOne->sizeHint() ||
                together->minimumSizeHint() != oneByOne->minimumSizeHint() ||
                together->narrowestWithCaptions() != oneByOne->narrowestWithCaptions())
                return false;
            for (int i = 0; i < captions.size(); ++i)
                if (together->tabBar()->tabRect(i) != oneByOne->tabBar()->tabRect(i) ||
                    together->tabText(i) != oneByOne->tabText(i))
                    return false;
            return true;
        };
        // Checked before the window is shown, so the sizes must agree without any help from a
        // layout.
        QVERIFY(same());
        // Guards the comparison: two rows of empty tabs would be equal too.
        QVERIFY(together->tabBar()->tabRect(0).width() > 20);
        layout->addWidget(together);
        layout->addWidget(oneByOne);
        // Two controls stand side by side, so each gets roughly the width from the loop.
        window.resize(2 * width, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Layout may go on after the window is exposed, so the comparison is repeated until it
        // holds or the time runs out.
        QTRY_VERIFY(same());
        QCOMPARE(together->size(), oneByOne->size());
    }
}

void WidgetsTest::tabsChangedLayOutAsTabsBuiltSo_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("width");
    for (const int width : {200, 900})
        for (const char *change : {"renamed", "a shorter caption", "added in front", "removed",
                                   "another current", "a larger font"})
            QTest::addRow("%s, %d", change, width) << QString::fromLatin1(change) << width;
}

void WidgetsTest::tabsChangedLayOutAsTabsBuiltSo()
{
    // Tabs whose captions, places, current tab or font change after they were measured get the
    // sizes and wrapping of tabs built that way from the start, narrow and wide.
    QFETCH(QString, change);
    QFETCH(int, width);
    QStringList captions{QString::fromUtf8("Станции сети"), QString::fromUtf8("Матрица связности"),
                         QString::fromUtf8("Матрица емкостей"),
                         QString::fromUtf8("Матрица резервирования")};
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *changed = new PageControl(&window, 80);
    for (const QString &caption : captions)
        changed->addPage(caption, "Page", caption.at(0));
    layout->addWidget(changed);
    window.resize(2 * width, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Makes the control measure its captions before the change, so that a stale measurement can be
    // caught.
    QVERIFY(changed->narrowestWithCaptions() > 0);
    // Together with captions and font this records the state expected after the change; the second
    // control is built from these three.
    int current = 0;
    QFont font = changed->font();
    if (change == QLatin1String("renamed")) {
        captions[1] = QString::fromUtf8("Матрица связности между станциями сети");
        changed->setTabText(1, captions[1]);
    } else if (change == QLatin1String("a shorter caption")) {
        captions[3] = QString::fromUtf8("Резерв");
        changed->setTabText(3, captions[3]);
    } else if (change == QLatin1String("added in front")) {
        captions.prepend(QString::fromUtf8("Длины сообщений ISUP"));
        // Goes in by insertTab and not addPage, so the control must notice tabs that come by the
        // plain way. The page that was current keeps its place as current and moves from 0 to 1.
        changed->insertTab(0, new QWidget, captions[0]);
        current = 1;
    } else if (change == QLatin1String("removed")) {
        captions.removeAt(1);
        // Deleting the page's widget also removes its tab, without a call to the control.
        delete changed->widget(1);
    } else if (change == QLatin1String("another current")) {
        current = 2;
        changed->setCurrentIndex(current);
    } else if (change == QLatin1String("a larger font")) {
        font.setPointSizeF(font.pointSizeF() * 1.5);
        changed->setFont(font);
    }
    auto *built = new PageControl(&window, 80);
    // Set before the pages are added, so these tabs are measured in the final font from the start.
    built->setFont(font);
    for (const QString &caption : captions)
        built->addPage(caption, "Page", caption.at(0));
    built->setCurrentIndex(current);
    layout->addWidget(built);
    // A child made after its parent was shown stays hidden until it is shown itself.
    built->show();
    const auto same = [&] {
        if (changed->count() != built->count() ||
            changed->currentIndex() != built->currentIndex() ||
            changed->minimumSizeHint() != built->minimumSizeHint() ||
            changed->narrowestWithCaptions() != built->narrowestWithCaptions())
            return false;
        for (int i = 0; i < built->count(); ++i)
            if (changed->tabBar()->tabRect(i).size() != built->tabBar()->tabRect(i).size())
                return false;
        return true;
    };
    // The second control has only just joined the layout, so the sizes agree only after events
    // have been handled.
    QTRY_VERIFY(same());
    QCOMPARE(changed->size(), built->size());
}

#include "forms_widgets_test.moc"
