/*
 * Drives the distance matrix window: coordinates are typed per station, the button turns them into
 * rounded distances in the matrix, and a route factor multiplies them. The tests pass
 * openDistances a lambda that works on the window while it is up, and check the stored design, the
 * recorded prompts and the undo stack inside it or afterwards. Typed cells, factor changes and the
 * button's result go on one undo stack, which the main window's undo and redo actions then walk
 * through.
 */
#include "tests/support/windowtest.h"

#include "compute/coordinates.h"
#include "forms/history.h"

#include <QDoubleSpinBox>
#include <QUndoStack>

// The coordinates of the stations and the distances from them, in the distance matrix window.
class CoordinatesTest : public WindowTest
{
    Q_OBJECT

private slots:
    void init();
    void gridFollowsTheStationCount();
    void typedKeys_data();
    void typedKeys();
    void buttonIsOneUndoStep();
    void badCoordinateStopsTheButton();
    void routeFactorField();
    void enterInTheRouteFactorTakesTheValue_data();
    void enterInTheRouteFactorTakesTheValue();

private:
    void typeCoordinates(int station, const QString &latitude, const QString &longitude);
    // The text of the step that the next undo would take back, which is the newest one unless
    // something has been undone.
    QString undoText() const { return p->state.history().stack()->undoText(); }
};

void CoordinatesTest::init()
{
    // The base class sets the program up first, as the step below already needs it. When a check
    // in init fails, Qt Test does not run the test function.
    WindowTest::init();
    QVERIFY(p->runStructureToOptimisationPage());
}

void CoordinatesTest::typeCoordinates(int station, const QString &latitude,
                                      const QString &longitude)
{
    // Enters both cells and ends each edit, so a call adds two undo steps when both values are
    // new.
    GridView *view = child<GridView>(p->km(), "Koord_tabl");
    Program::typeInto(view, compute::kLatitudeColumn, station, latitude);
    Program::typeInto(view, compute::kLongitudeColumn, station, longitude);
}

void CoordinatesTest::gridFollowsTheStationCount()
{
    TKmForm *k = p->km();
    std::vector<std::string> rows;
    QVERIFY(p->openDistances([&] {
        QCOMPARE(child<QGroupBox>(k, "GroupBox1")->title(), QStringLiteral("Координаты станций"));
        GridView *view = child<GridView>(k, "Koord_tabl");
        // Nine stations and the heading row; the 4 columns are index, name, latitude and
        // longitude.
        QCOMPARE(view->model()->rowCount(), 10);
        QCOMPARE(view->model()->columnCount(), 4);
        QAbstractItemModel *model = view->model();
        // The model is indexed row first, so (3, 2) is the latitude of station 3. Its name in
        // column 1 and the heading in row 0 are read-only.
        QVERIFY(model->flags(model->index(3, 2)) & Qt::ItemIsEditable);
        QVERIFY(!(model->flags(model->index(3, 1)) & Qt::ItemIsEditable));
        QVERIFY(!(model->flags(model->index(0, 2)) & Qt::ItemIsEditable));
        typeCoordinates(9, QStringLiteral("52.1333"), QStringLiteral("23.6667"));
        rows = p->design().Koord_tabl.visibleRows();
    }));
    QCOMPARE(rows.front(), std::string("Индекс станции|Наименование|Широта|Долгота"));
    QCOMPARE(rows.back(), std::string("АМТС-7|АМТС Брест|52.1333|23.6667"));

    // Three stations fewer, and station 2 renamed: the rows follow at the next opening, the
    // coordinates of station 9 stay for when it comes back.
    TMainForm *m = p->main();
    // 9 - 3 = 6 stations, so 7 rows with the heading; the 4 steps up further down give 6 + 4 = 10
    // stations and 11 rows.
    stepTimes(child<UpDown>(m, "UpDown14"), -1, 3);
    // Written straight into the station list: the coordinate grid must take the name from there
    // when the window opens.
    p->design().TipeStation_tabl.setCell(1, 2, "Гродно");
    QVERIFY(p->openDistances([&] {
        QCOMPARE(child<GridView>(k, "Koord_tabl")->model()->rowCount(), 7);
        rows = p->design().Koord_tabl.visibleRows();
    }));
    QCOMPARE(rows.size(), std::size_t(7));
    QCOMPARE(rows[2], std::string("АМТС-2|Гродно||"));
    stepTimes(child<UpDown>(m, "UpDown14"), +1, 4);
    QVERIFY(p->openDistances([&] {
        QCOMPARE(child<GridView>(k, "Koord_tabl")->model()->rowCount(), 11);
        rows = p->design().Koord_tabl.visibleRows();
    }));
    // Station 9 was out of the list for one opening of the window and comes back with name and
    // coordinates; station 10 is new and has only an index.
    QCOMPARE(rows[9], std::string("АМТС-7|АМТС Брест|52.1333|23.6667"));
    QCOMPARE(rows[10], std::string("АМТС10|||"));
}

void CoordinatesTest::typedKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("warnings");
    const QStringList digitsOnly = {"Допускается ввод только числовых значений"};
    QTest::newRow("a coordinate") << "-53.9"
                                  << "-53.9" << QStringList();
    QTest::newRow("a comma becomes the point") << "53,9"
                                               << "53.9" << QStringList();
    // The letter is not dropped: it is stored as 0 and warned about once, so 5x3 becomes 503.
    QTest::newRow("a letter") << "5x3"
                              << "503" << digitsOnly;
}

void CoordinatesTest::typedKeys()
{
    QFETCH(QString, keys);
    QFETCH(QString, stored);
    QFETCH(QStringList, warnings);
    QVERIFY(p->openDistances([&] {
        GridView *view = child<GridView>(p->km(), "Koord_tabl");
        view->setFocus(Qt::MouseFocusReason);
        view->setCurrentIndex(view->model()->index(3, 2));
        for (QChar c : keys) {
            // Asked for again at each key: the first one opens the editor, which takes the focus
            // from the grid, and the rest must go there.
            QWidget *to = QApplication::focusWidget();
            const QString text(c);
            // Characters without a case below go out as Key_X; the text passed along carries the
            // real character.
            Qt::Key key = Qt::Key_X;
            if (c.isDigit())
                key = Qt::Key(Qt::Key_0 + c.digitValue());
            else if (c == u'.')
                key = Qt::Key_Period;
            else if (c == u',')
                key = Qt::Key_Comma;
            else if (c == u'-')
                key = Qt::Key_Minus;
            QTest::sendKeyEvent(QTest::Press, to, key, text, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, to, key, text, Qt::NoModifier);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!view->isEditing());
    }));
    // Column first here, unlike the model: (2, 3) is the cell that index(3, 2) made current.
    QCOMPARE(cellText(p->design().Koord_tabl, 2, 3), stored);
    QCOMPARE(p->prompts.warnings, warnings);
}

void CoordinatesTest::buttonIsOneUndoStep()
{
    TKmForm *k = p->km();
    QVERIFY(!p->state.history().isModified());
    std::vector<std::string> before;
    std::vector<std::string> after;
    QVERIFY(p->openDistances([&] {
        Program::typeInto(child<GridView>(k, "Km_tabl"), 2, 1, "15");
        typeCoordinates(1, QStringLiteral("53.9000"), QStringLiteral("27.5667"));
        typeCoordinates(5, QStringLiteral("53.6833"), QStringLiteral("23.8333"));
        typeCoordinates(9, QStringLiteral("52.1333"), QStringLiteral("23.6667"));
        before = p->design().Km_tabl.visibleRows();
        p->prompts.warnings.clear();
        // index() counts the commands applied, so a rise by exactly 1 shows that all the distances
        // were written as a single step.
        const int steps = p->state.history().stack()->index();
        QTest::mouseClick(child<QPushButton>(k, "KoordBtn"), Qt::LeftButton);
        QCOMPARE(p->state.history().stack()->index(), steps + 1);
        QCOMPARE(undoText(), QStringLiteral("Расстояния по координатам"));
        after = p->design().Km_tabl.visibleRows();
        // Only the button has run: the window is still up.
        QVERIFY(k->isVisible());
    }));
    QCOMPARE(p->prompts.warnings,
             QStringList{"Нет координат у станций «АМТС-2», «Velcom», «BelSEL», «АМТС-4», "
                         "«АМТС-5», «АМТС-6»: расстояния до них оставлены как были"});
    QVERIFY(p->state.history().isModified());
    // Minsk–Grodno 246.38, Minsk–Brest 326.50 (326.498), Grodno–Brest 172.71 km; the typed 15
    // between two stations of which one has no coordinates stays.
    QCOMPARE(after[1], std::string("МнТС-1|-|15|0|0|246|0|0|0|326"));
    // Field 0 is the station's index, so field s is the distance to station s: 246 under 1, the
    // dash of the diagonal under 5, and 173 (172.71 rounded) under 9.
    QCOMPARE(after[5], std::string("АМТС-3|246|0|0|0|-|0|0|0|173"));
    QCOMPARE(after[9], std::string("АМТС-7|326|0|0|0|173|0|0|0|-"));

    // One undo takes back every distance the button wrote, and nothing else.
    p->main()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p->main()));
    child<QAction>(p->main(), "UndoItem")->trigger();
    QCOMPARE(p->design().Km_tabl.visibleRows(), before);
    // The coordinates were typed in steps before the button's, so one undo does not reach them.
    QCOMPARE(cellText(p->design().Koord_tabl, 3, 9), QStringLiteral("23.6667"));
    child<QAction>(p->main(), "RedoItem")->trigger();
    QCOMPARE(p->design().Km_tabl.visibleRows(), after);
}

void CoordinatesTest::badCoordinateStopsTheButton()
{
    TKmForm *k = p->km();
    QVERIFY(p->openDistances([&] {
        typeCoordinates(1, QStringLiteral("53.9000"), QStringLiteral("27.5667"));
        // 95 lies outside -90 to 90. Station 1 has valid coordinates, yet one bad value stops the
        // whole calculation: no undo step is added and the matrix keeps its 0.
        typeCoordinates(2, QStringLiteral("95"), QStringLiteral("27.5667"));
        const int steps = p->state.history().stack()->index();
        QTest::mouseClick(child<QPushButton>(k, "KoordBtn"), Qt::LeftButton);
        QCOMPARE(p->state.history().stack()->index(), steps);
    }));
    QCOMPARE(p->prompts.errors,
             QStringList{"Координаты станции 2 («АМТС-2»): широта «95» не является числом от -90 "
                         "до 90 с не более чем 4 знаками после точки"});
    QCOMPARE(cellText(p->design().Km_tabl, 2, 1), QStringLiteral("0"));
}

void CoordinatesTest::routeFactorField()
{
    TKmForm *k = p->km();
    QVERIFY(p->openDistances([&] {
        auto *field = child<QDoubleSpinBox>(k, "Ktrass");
        QCOMPARE(field->text(), QStringLiteral("1.00"));
        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("1.25"));
        // Nothing counts until the value is complete.
        QCOMPARE(p->design().Ktrass, std::string("1.00"));
        // Leaving the field completes it (so does Enter).
        QTest::keyClick(field, Qt::Key_Tab);
        QCOMPARE(p->design().Ktrass, std::string("1.25"));
        QCOMPARE(undoText(), QStringLiteral("Изменение поля «Коэффициент трассы»"));
        field->setFocus(Qt::TabFocusReason);
        // The arrow key changes the value by 0.01 and counts at once, unlike typed digits.
        QTest::keyClick(field, Qt::Key_Up);
        QCOMPARE(p->design().Ktrass, std::string("1.26"));
        // Two stations on one meridian, a degree apart, so the distance depends on nothing but the
        // earth's radius and the factor.
        typeCoordinates(1, QStringLiteral("0"), QStringLiteral("0"));
        typeCoordinates(2, QStringLiteral("1"), QStringLiteral("0"));
        QTest::mouseClick(child<QPushButton>(k, "KoordBtn"), Qt::LeftButton);
    }));
    // One degree of latitude, 111.19493 km, by a route 1.26 times as long: 140.10.
    QCOMPARE(cellText(p->design().Km_tabl, 2, 1), QStringLiteral("140"));
    QCOMPARE(cellText(p->design().Km_tabl, 1, 2), QStringLiteral("140"));

    p->main()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p->main()));
    auto *undo = child<QAction>(p->main(), "UndoItem");
    // Six steps lie above 1.25: the button, the four coordinate cells and the change to 1.26. The
    // seventh undo then takes back 1.25 itself.
    for (int i = 0; i < 6; ++i)
        undo->trigger();
    QCOMPARE(p->design().Ktrass, std::string("1.25"));
    QCOMPARE(child<QDoubleSpinBox>(k, "Ktrass")->text(), QStringLiteral("1.25"));
    undo->trigger();
    QCOMPARE(p->design().Ktrass, std::string("1.00"));
    QCOMPARE(child<QDoubleSpinBox>(k, "Ktrass")->text(), QStringLiteral("1.00"));
}

void CoordinatesTest::enterInTheRouteFactorTakesTheValue_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter);
}

// Enter in the field takes the typed value, as Enter in a cell only ends its edit; the window
// closes on Enter only from outside an editor, by its default button.
void CoordinatesTest::enterInTheRouteFactorTakesTheValue()
{
    QFETCH(int, key);
    TKmForm *k = p->km();
    // Set inside the lambda and checked after it, since a failing QVERIFY in a lambda returns from
    // the lambda alone.
    bool upAfterEnter = false;
    bool upAfterSecondEnter = false;
    QString shown;
    bool closedByGridEnter = false;
    QVERIFY(p->openDistances([&] {
        auto *field = child<QDoubleSpinBox>(k, "Ktrass");
        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("1.4"));
        QTest::keyClick(field, Qt::Key(key));
        upAfterEnter = k->isVisible();
        shown = field->text();
        // The value taken, a second Enter changes nothing either.
        QTest::keyClick(field, Qt::Key(key));
        upAfterSecondEnter = k->isVisible();
        QCOMPARE(QApplication::focusWidget(), field);
        // Sent to the matrix grid with no cell being edited: here the key goes through to the
        // default button and the window closes.
        QTest::keyClick(child<GridView>(k, "Km_tabl"), Qt::Key(key));
        closedByGridEnter = !k->isVisible();
    }));
    QVERIFY(upAfterEnter);
    QVERIFY(upAfterSecondEnter);
    QCOMPARE(shown, QStringLiteral("1.40"));
    QCOMPARE(p->design().Ktrass, std::string("1.40"));
    QCOMPARE(undoText(), QStringLiteral("Изменение поля «Коэффициент трассы»"));
    QVERIFY(closedByGridEnter);
    QVERIFY(p->prompts.warnings.isEmpty());
}

QTEST_MAIN(CoordinatesTest)
#include "forms_coordinates_test.moc"
