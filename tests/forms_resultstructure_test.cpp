#include "forms_results_fixture.h"

#include <QLabel>
#include <QMessageBox>
#include <QTabBar>

// The structure results window: its three entry points, the link-count radio buttons, leaving
// and closing the window.
class ResultStructureTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void layout();
    void entryPoints_data();
    void entryPoints();
    void linkSourceFallsBackWhenLeft();
    void anotherProgramLeavesTheSelectionsAlone();
    void structureFromOwnPopupKeepsLinkSource();
    void closing_data();
    void closing();
    void failedComputationShowsNoWindow();
    void linkCountsAfterTheStationCountGrew();
    void failingLinkCountsShowOneRealBox();

private:
    std::unique_ptr<ResultsProgram> p;
};

void ResultStructureTest::init()
{
    p = std::make_unique<ResultsProgram>();
    QVERIFY(QTest::qWaitForWindowActive(p->main()));
}

void ResultStructureTest::cleanup()
{
    p.reset();
}

void ResultStructureTest::layout()
{
    TResultStrForm *s = p->str();
    QCOMPARE(s->windowTitle(), QStringLiteral("Результат вычисления структуры сети ОКС №7"));
    QVERIFY(s->width() >= 454 && s->height() >= 385);
    const QStringList captions = {"Матрица сигнальной нагрузки", "С учетом резервирования",
                                  "Количество звеньев сигнализации ", "Таблицы маршрутизации",
                                  "Оптимизация"};
    const QList<QWidget *> sheets = {s->TabSheet1, s->TabSheet2, s->TabSheet4, s->TabSheet5,
                                     s->TabSheet3};
    QCOMPARE(s->PageControl1->count(), 5);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(s->PageControl1->tabText(i), captions[i]);
        QCOMPARE(s->PageControl1->widget(i), sheets[i]);
    }
    QCOMPARE(s->Label1->text(),
             QStringLiteral("Сигнальная нагрузка между станциями   Y *10^3, Эрл"));
    QCOMPARE(s->Label2->text(), s->Label1->text());
    QCOMPARE(s->Label3->text(), QStringLiteral("Количество звеньев сигнализации, необходимых для "
                                               "построения сети ОКС №7:"));
    QCOMPARE(s->Nagruz_tabl->toolTip(), QStringLiteral("Сигнальная нагрузка между станциями сети"));
    QCOMPARE(s->Rezerv_tabl->toolTip(),
             QStringLiteral("Сигнальная нагрузка между станциями сети с учетом резервирования"));
    QCOMPARE(s->Zveno_tabl->toolTip(), QStringLiteral("Количество звеньев сигнализации между "
                                                      "станциями, необходимое для построения "
                                                      "сети ОКС №7"));
    QCOMPARE(s->UnRezRBtn->text(), QStringLiteral("Без учета резервирования"));
    QCOMPARE(s->RezRBtn->text(), QStringLiteral("С учетом резервирования"));
    QVERIFY(s->RezRBtn->isChecked());
    QVERIFY(!s->UnRezRBtn->isChecked());
    QCOMPARE(s->CloseBtn->text(), QStringLiteral("Выход"));
    QCOMPARE(s->CloseBtn->toolTip(), QStringLiteral("Закончить"));

    for (GridView *view : {s->Nagruz_tabl, s->Rezerv_tabl, s->Zveno_tabl}) {
        QCOMPARE(view->model()->columnCount(), 10);
        QCOMPARE(view->model()->rowCount(), 10);
        QCOMPARE(view->columnWidth(5), 60);
        QCOMPARE(view->rowHeight(5), 18);
    }
    QCOMPARE(s->Marshrut_tabl->model()->columnCount(), 6);
    QCOMPARE(s->Marshrut_tabl->model()->rowCount(), 400);
    QCOMPARE(s->Marshrut_tabl->rowHeight(3), 18);
    // The routing table's first column is a body column, its first row a header.
    QVERIFY(!s->Marshrut_tabl->gridModel()->isFixedCell(0, 1));
    QVERIFY(s->Marshrut_tabl->gridModel()->isFixedCell(1, 0));
    for (GridView *view : {s->Nagruz_tabl, s->Rezerv_tabl, s->Zveno_tabl, s->Marshrut_tabl})
        QVERIFY(!(view->model()->flags(view->model()->index(2, 1)) & Qt::ItemIsEditable));
}

void ResultStructureTest::entryPoints_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("button") << "StructureBtn";
    QTest::newRow("menu item") << "StructureItem";
    QTest::newRow("pop-up item") << "PopupStructureItem";
}

void ResultStructureTest::entryPoints()
{
    QFETCH(QString, entry);
    TMainForm *m = p->main();
    QTest::mouseClick(m->KoefBtn, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(p->results()));
    m->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m));
    QVERIFY(m->PopupMainItem->isChecked());

    if (entry == "StructureBtn")
        QTest::mouseClick(m->StructureBtn, Qt::LeftButton);
    else if (entry == "StructureItem")
        m->StructureItem->trigger();
    else
        m->PopupStructureItem->trigger();

    TResultStrForm *s = p->str();
    QVERIFY(s->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(s));
    QVERIFY(m->PopupStructureItem->isChecked());
    QVERIFY(!m->PopupMainItem->isChecked());
    QCOMPARE(shown(s->Nagruz_tabl, 1, 2), QStringLiteral("221"));
    QCOMPARE(shown(s->Rezerv_tabl, 1, 2), QStringLiteral("1381"));
    QCOMPARE(shown(s->Zveno_tabl, 1, 2), QStringLiteral("7"));
    QCOMPARE(shown(s->Zveno_tabl, 0, 2), QStringLiteral("АМТС-2"));
    QCOMPARE(shown(s->Zveno_tabl, 1, 1), QStringLiteral("-"));
    QCOMPARE(s->Marshrut_tabl->model()->rowCount(), 109);
    QCOMPARE(shown(s->Marshrut_tabl, 3, 0), QStringLiteral("Количество звеньев сигнализации"));
    QCOMPARE(shown(s->Marshrut_tabl, 5, 2), QStringLiteral("Резервный"));
    // The routing table's long headers are not cut.
    const QFontMetrics metrics(s->Marshrut_tabl->font());
    QVERIFY(s->Marshrut_tabl->columnWidth(3) >
            metrics.horizontalAdvance(QStringLiteral("Количество звеньев сигнализации")));
    QVERIFY(p->errors.isEmpty());
    QVERIFY(p->warnings.texts.isEmpty());

    // A second run with nothing changed shows the same tables.
    const std::vector<std::string> before = p->state.structure.Zveno_tabl.visibleRows();
    m->StructureItem->trigger();
    QCOMPARE(p->state.structure.Zveno_tabl.visibleRows(), before);
}

void ResultStructureTest::linkSourceFallsBackWhenLeft()
{
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    TMainForm *m = p->main();
    s->PageControl1->setCurrentWidget(s->TabSheet4);

    clickRadio(s->UnRezRBtn);
    QVERIFY(s->UnRezRBtn->isChecked());
    QCOMPARE(shown(s->Zveno_tabl, 1, 2), QStringLiteral("2"));
    QCOMPARE(shown(s->Zveno_tabl, 2, 1), QStringLiteral("2"));
    QCOMPARE(shown(s->Zveno_tabl, 1, 1), QStringLiteral("-"));
    QCOMPARE(shown(s->Zveno_tabl, 2, 0), QStringLiteral("АМТС-2"));

    m->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m));
    QVERIFY(m->PopupMainItem->isChecked());
    QVERIFY(s->RezRBtn->isChecked());
    QCOMPARE(shown(s->Zveno_tabl, 1, 2), QStringLiteral("7"));

    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    QVERIFY(m->PopupStructureItem->isChecked());
    QVERIFY(s->RezRBtn->isChecked());
    QVERIFY(!s->UnRezRBtn->isChecked());
    QCOMPARE(shown(s->Zveno_tabl, 1, 2), QStringLiteral("7"));
    QVERIFY(p->errors.isEmpty());
}

// Another program taking the focus is not another window of this one: the selections stay
// until the user comes back to a different window of the program.
void ResultStructureTest::anotherProgramLeavesTheSelectionsAlone()
{
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    TMainForm *m = p->main();
    s->PageControl1->setCurrentWidget(s->TabSheet4);
    clickRadio(s->UnRezRBtn);
    s->PageControl1->setCurrentWidget(s->TabSheet3);
    clickRadio(s->ZadRBtn);
    QVERIFY(s->ZapisBtn->isEnabled());

    const auto anotherProgram = [](QWidget *window) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(window);
        QT_WARNING_POP
    };
    anotherProgram(nullptr);
    QVERIFY(!s->isActiveWindow());
    QVERIFY(s->UnRezRBtn->isChecked());
    QVERIFY(s->ZadRBtn->isChecked());
    QVERIFY(s->ZapisBtn->isEnabled());
    QCOMPARE(shown(s->Zveno_tabl, 1, 2), QStringLiteral("2"));

    // Back to the same window.
    anotherProgram(s);
    QVERIFY(s->isActiveWindow());
    QVERIFY(s->UnRezRBtn->isChecked());
    QVERIFY(s->ZadRBtn->isChecked());
    QVERIFY(m->PopupStructureItem->isChecked());

    // Away again, then back on the main window: now the structure window is left.
    anotherProgram(nullptr);
    m->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m));
    QVERIFY(s->RezRBtn->isChecked());
    QVERIFY(s->UnZadRBtn->isChecked());
    QVERIFY(!s->ZapisBtn->isEnabled());
    QCOMPARE(shown(s->Zveno_tabl, 1, 2), QStringLiteral("7"));
    QVERIFY(p->errors.isEmpty());
}

void ResultStructureTest::structureFromOwnPopupKeepsLinkSource()
{
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    s->PageControl1->setCurrentWidget(s->TabSheet4);
    clickRadio(s->UnRezRBtn);
    // The pop-up menu does not take the activation, so the computation finds UnRezRBtn selected
    // and the links follow it.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10),
                            s->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(s, &click);
    QTRY_VERIFY(p->main()->PopupMenu1->isVisible());
    QVERIFY(s->isActiveWindow());
    p->main()->PopupStructureItem->trigger();
    p->main()->PopupMenu1->close();
    QVERIFY(s->UnRezRBtn->isChecked());
    QCOMPARE(shown(s->Zveno_tabl, 1, 2), QStringLiteral("2"));
    QCOMPARE(shown(s->Rezerv_tabl, 1, 2), QStringLiteral("1381"));
}

void ResultStructureTest::closing_data()
{
    QTest::addColumn<QString>("closeBy");
    QTest::addColumn<bool>("coefficientsVisible");
    QTest::newRow("button, coefficient window visible") << "button" << true;
    QTest::newRow("button, coefficient window hidden") << "button" << false;
    QTest::newRow("Escape, coefficient window visible") << "escape" << true;
    QTest::newRow("Enter, coefficient window hidden") << "enter" << false;
}

void ResultStructureTest::closing()
{
    QFETCH(QString, closeBy);
    QFETCH(bool, coefficientsVisible);
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    TMainForm *m = p->main();
    if (!coefficientsVisible) {
        p->results()->close();
        s->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s));
    }
    QCOMPARE(p->results()->isVisible(), coefficientsVisible);
    QVERIFY(m->PopupStructureItem->isChecked());

    if (closeBy == "button")
        QTest::mouseClick(s->CloseBtn, Qt::LeftButton);
    else if (closeBy == "escape")
        QTest::keyClick(s->Nagruz_tabl, Qt::Key_Escape);
    else
        QTest::keyClick(s->Nagruz_tabl, Qt::Key_Return);

    QVERIFY(!s->isVisible());
    QCOMPARE(m->PopupKoefItem->isChecked(), coefficientsVisible);
    QCOMPARE(m->PopupMainItem->isChecked(), !coefficientsVisible);
    QVERIFY(!m->PopupStructureItem->isChecked());
    // The tables stay for the next look.
    QCOMPARE(cellText(p->state.structure.Zveno_tabl, 1, 2), QStringLiteral("7"));
}

void ResultStructureTest::failedComputationShowsNoWindow()
{
    TMainForm *m = p->main();
    QTest::mouseClick(m->KoefBtn, Qt::LeftButton);
    p->design().Emcost_tabl.setCell(2, 1, "");
    QTest::mouseClick(m->StructureBtn, Qt::LeftButton);
    QCOMPARE(p->errors, QStringList{"'' is not a valid integer value"});
    QVERIFY(!p->str()->isVisible());
    QVERIFY(m->PopupStructureItem->isChecked());

    // Mended, the command runs through and shows the window.
    p->design().Emcost_tabl.setCell(2, 1, "959");
    m->PopupStructureItem->trigger();
    QCOMPARE(p->errors.size(), 1);
    QVERIFY(p->str()->isVisible());
    QCOMPARE(shown(p->str()->Zveno_tabl, 1, 2), QStringLiteral("7"));
}

// The radio buttons work on the station count of the main window, which has grown since the
// computation: the new station's cells were never written.
void ResultStructureTest::linkCountsAfterTheStationCountGrew()
{
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    p->main()->UpDown14->step(+1);
    QCOMPARE(p->main()->Ntipestation->text(), QStringLiteral("10"));
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    p->errors.clear();
    s->PageControl1->setCurrentWidget(s->TabSheet4);
    clickRadio(s->UnRezRBtn);
    QVERIFY(s->UnRezRBtn->isChecked());
    QCOMPARE(p->errors, QStringList{"'' is not a valid integer value"});
    // The stations before the failing cell have their counts without reservation.
    QCOMPARE(shown(s->Zveno_tabl, 1, 2), QStringLiteral("2"));
}

void ResultStructureTest::failingLinkCountsShowOneRealBox()
{
    // The platform's own error box is not one of the program's windows: it takes the activation
    // for a while but does not leave this window, so the button the user chose stays selected
    // and its failure is shown once.
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    p->main()->UpDown14->step(+1);
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    s->PageControl1->setCurrentWidget(s->TabSheet4);
    setErrorBox({});
    QStringList boxes;
    QTimer closer;
    closer.setInterval(5);
    connect(&closer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("seen").toBool())
            return;
        box->setProperty("seen", true);
        boxes << box->text();
        QTimer::singleShot(20, box, &QMessageBox::accept);
    });
    closer.start();
    clickRadio(s->UnRezRBtn);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTest::qWait(100);
    closer.stop();
    QCOMPARE(boxes, QStringList{"'' is not a valid integer value"});
    QVERIFY(s->UnRezRBtn->isChecked());
    QCOMPARE(shown(s->Zveno_tabl, 1, 2), QStringLiteral("2"));
    QCOMPARE(p->main()->PopupStructureItem->isChecked(), true);
}

QTEST_MAIN(ResultStructureTest)
#include "forms_resultstructure_test.moc"
