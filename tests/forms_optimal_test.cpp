#include "forms_results_fixture.h"

#include <QLabel>

// The page "Оптимизация" of the structure results window and the optimisation results window.
class OptimalTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pageAtStart();
    void minRaisedAboveMax();
    void minLoweredLetsMaxBelowTen();
    void thresholdLinks_data();
    void thresholdLinks();
    void thresholdsOfAnOpenedDesign();
    void criterionSwitchesZapisBtn();
    void resultsWindowLayout();
    void optimisationOnDefaultDesign_data();
    void optimisationOnDefaultDesign();
    void delayCriterionReachesTheOptimisation();
    void enterOnOptimalBtnRunsIt();
    void closingTheResultsWindow_data();
    void closingTheResultsWindow();
    void failedOptimisationShowsNoWindow();
    void optimisationSeesTextStillInEditor();

private:
    std::unique_ptr<ResultsProgram> p;
};

void OptimalTest::init()
{
    p = std::make_unique<ResultsProgram>();
    QVERIFY(QTest::qWaitForWindowActive(p->main()));
}

void OptimalTest::cleanup()
{
    p.reset();
}

void OptimalTest::pageAtStart()
{
    TResultStrForm *s = p->str();
    QCOMPARE(s->Min->text(), QStringLiteral("10"));
    QCOMPARE(s->MinLink->text(), QStringLiteral("1"));
    QCOMPARE(s->Max->text(), QStringLiteral("60"));
    QCOMPARE(s->MaxLink->text(), QStringLiteral("3"));
    for (QLineEdit *edit : {s->Min, s->MinLink, s->Max, s->MaxLink})
        QVERIFY(edit->isReadOnly());
    QCOMPARE(s->Min->toolTip(), QStringLiteral("Нижний порог оптимизации"));
    QCOMPARE(s->MinLink->toolTip(), QStringLiteral("Нижний порог оптимизации"));
    QCOMPARE(s->Max->toolTip(), QStringLiteral("Верхний порог оптимизации"));
    QCOMPARE(s->MaxLink->toolTip(), QStringLiteral("Верхний порог оптимизации"));
    QCOMPARE(s->UpDown1->min(), 1);
    QCOMPARE(s->UpDown1->max(), 320);
    QCOMPARE(s->UpDown2->min(), 10);
    QCOMPARE(s->UpDown2->max(), 320);
    QCOMPARE(s->Label4->text(),
             QStringLiteral("Минимально допустимая сингнальная нагрузка на направление:"));
    QCOMPARE(s->Label5->text(),
             QStringLiteral("Максимально допустимая оптимизируемая сигнальная нагрузка:"));
    for (QLabel *unit : {s->Label6, s->Label7})
        QCOMPARE(unit->text(), QStringLiteral("0.01 Эрл"));
    for (QLabel *unit : {s->Label8, s->Label9})
        QCOMPARE(unit->text(), QStringLiteral("Линков"));
    QCOMPARE(s->Label10->text(),
             QStringLiteral("Оптимизировать по минимуму задержки распостранения сигнальной "
                            "информации (требует заполнения матрицы расстояний между станциями)"));
    QCOMPARE(s->Label11->text(), QStringLiteral("Не использовать критерий минимума задержки "
                                                "распостранения сигнальной информации"));
    QVERIFY(s->ZadRBtn->text().isEmpty());
    QVERIFY(s->UnZadRBtn->text().isEmpty());
    QVERIFY(!s->ZadRBtn->isChecked());
    QVERIFY(s->UnZadRBtn->isChecked());
    QCOMPARE(s->ZapisBtn->text(), QStringLiteral("Заполнить матрицу расстояний"));
    QCOMPARE(s->ZapisBtn->toolTip(),
             QStringLiteral("Перейти к заполнению матрицы расстояний между станциями"));
    QVERIFY(!s->ZapisBtn->isEnabled());
    QCOMPARE(s->OptimalBtn->text(), QStringLiteral("Показать результат оптимизации"));
    QCOMPARE(s->OptimalBtn->toolTip(),
             QStringLiteral("Показать результаты оптимизирования сети ОКС №7"));
    QVERIFY(!s->OptimalBtn->icon().isNull());

    // OptimalBtn spans the page under both groups.
    s->show();
    s->PageControl1->setCurrentWidget(s->TabSheet3);
    QVERIFY(QTest::qWaitForWindowExposed(s));
    QCOMPARE(s->OptimalBtn->width(), s->GroupBox1->width());
    QVERIFY(s->OptimalBtn->y() > s->GroupBox2->geometry().bottom());
    QVERIFY(s->GroupBox2->y() > s->GroupBox1->geometry().bottom());
}

void OptimalTest::minRaisedAboveMax()
{
    TResultStrForm *s = p->str();
    stepTimes(s->UpDown1, +1, 51);
    QCOMPARE(s->Min->text(), QStringLiteral("61"));
    QCOMPARE(s->MinLink->text(), QStringLiteral("4"));
    QCOMPARE(s->Max->text(), QStringLiteral("61"));
    QCOMPARE(s->MaxLink->text(), QStringLiteral("4"));
    QCOMPARE(p->design().fields.Min, std::string("61"));
    QCOMPARE(p->design().fields.Max, std::string("61"));
    // Max cannot go below Min now; Min going down leaves Max where it is.
    stepTimes(s->UpDown2, -1, 1);
    QCOMPARE(s->Max->text(), QStringLiteral("61"));
    stepTimes(s->UpDown1, -1, 2);
    QCOMPARE(s->Min->text(), QStringLiteral("59"));
    QCOMPARE(s->MinLink->text(), QStringLiteral("3"));
    QCOMPARE(s->Max->text(), QStringLiteral("61"));
    QCOMPARE(s->MaxLink->text(), QStringLiteral("4"));
    QCOMPARE(p->design().fields.Min, std::string("59"));
    QVERIFY(p->errors.isEmpty());
}

void OptimalTest::minLoweredLetsMaxBelowTen()
{
    TResultStrForm *s = p->str();
    stepTimes(s->UpDown1, -1, 5);
    QCOMPARE(s->Min->text(), QStringLiteral("5"));
    QCOMPARE(s->MinLink->text(), QStringLiteral("1"));
    QCOMPARE(s->Max->text(), QStringLiteral("60"));
    stepTimes(s->UpDown2, -1, 60);
    QCOMPARE(s->Max->text(), QStringLiteral("5"));
    QCOMPARE(s->MaxLink->text(), QStringLiteral("1"));
    QCOMPARE(p->design().fields.Max, std::string("5"));
    // The keyboard's arrows step the field as well, down to Min and no further; Min stops at 1.
    s->Max->setFocus();
    QTest::keyClick(s->Max, Qt::Key_Down);
    QCOMPARE(s->Max->text(), QStringLiteral("5"));
    stepTimes(s->UpDown1, -1, 10);
    QCOMPARE(s->Min->text(), QStringLiteral("1"));
    QTest::keyClick(s->Max, Qt::Key_Down);
    QCOMPARE(s->Max->text(), QStringLiteral("4"));
    QCOMPARE(p->design().fields.Max, std::string("4"));
}

void OptimalTest::thresholdLinks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("links");
    QTest::newRow("Min 20") << "Min" << 10 << "20"
                            << "1";
    QTest::newRow("Min 21") << "Min" << 11 << "21"
                            << "2";
    QTest::newRow("Min 1") << "Min" << -9 << "1"
                           << "1";
    QTest::newRow("Min stops at 320") << "Min" << 320 << "320"
                                      << "16";
    QTest::newRow("Max 320") << "Max" << 260 << "320"
                             << "16";
    QTest::newRow("Max stops at 320") << "Max" << 300 << "320"
                                      << "16";
    QTest::newRow("Max 40") << "Max" << -20 << "40"
                            << "2";
    QTest::newRow("Max 41") << "Max" << -19 << "41"
                            << "3";
}

void OptimalTest::thresholdLinks()
{
    QFETCH(QString, field);
    QFETCH(int, steps);
    QFETCH(QString, value);
    QFETCH(QString, links);
    TResultStrForm *s = p->str();
    const bool min = field == "Min";
    stepTimes(min ? s->UpDown1 : s->UpDown2, steps > 0 ? +1 : -1, std::abs(steps));
    QCOMPARE((min ? s->Min : s->Max)->text(), value);
    QCOMPARE((min ? s->MinLink : s->MaxLink)->text(), links);
}

void OptimalTest::thresholdsOfAnOpenedDesign()
{
    TResultStrForm *s = p->str();
    p->design().fields.Min = "30";
    p->design().fields.Max = "200";
    emit p->main()->designOpened();
    QCOMPARE(s->Min->text(), QStringLiteral("30"));
    QCOMPARE(s->MinLink->text(), QStringLiteral("2"));
    QCOMPARE(s->Max->text(), QStringLiteral("200"));
    QCOMPARE(s->MaxLink->text(), QStringLiteral("10"));
    QCOMPARE(s->UpDown2->min(), 30);
    QCOMPARE(p->design().fields.Min, std::string("30"));
    QCOMPARE(p->design().fields.Max, std::string("200"));
}

void OptimalTest::criterionSwitchesZapisBtn()
{
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    s->PageControl1->setCurrentWidget(s->TabSheet3);
    clickRadio(s->ZadRBtn);
    QVERIFY(s->ZadRBtn->isChecked());
    QVERIFY(!s->UnZadRBtn->isChecked());
    QVERIFY(s->ZapisBtn->isEnabled());
    clickRadio(s->UnZadRBtn);
    QVERIFY(!s->ZapisBtn->isEnabled());
    clickRadio(s->ZadRBtn);
    QVERIFY(s->ZapisBtn->isEnabled());

    // The distance window opens modally; closing it leaves the load criterion selected.
    auto seen = whileModal(p->km(), [this] {
        QVERIFY(p->km()->isModal());
        QVERIFY(!p->str()->isActiveWindow());
    });
    QTest::mouseClick(s->ZapisBtn, Qt::LeftButton);
    QVERIFY(*seen);
    QVERIFY(!p->km()->isVisible());
    QVERIFY(s->UnZadRBtn->isChecked());
    QVERIFY(!s->ZadRBtn->isChecked());
    QVERIFY(!s->ZapisBtn->isEnabled());
    // The thresholds stay.
    QCOMPARE(s->Min->text(), QStringLiteral("10"));
    QCOMPARE(s->Max->text(), QStringLiteral("60"));
}

void OptimalTest::resultsWindowLayout()
{
    TOptimalForm *o = p->optimal();
    QCOMPARE(o->windowTitle(), QStringLiteral("Результат оптимизации сети ОКС №7"));
    const QStringList captions = {"Матрица связности", "Матрица резервирования",
                                  "Сигнальная нагрузка",
                                  "Оптимальное количество звеньев сигнализации"};
    const QList<QWidget *> sheets = {o->TabSheet1, o->TabSheet2, o->TabSheet4, o->TabSheet3};
    QCOMPARE(o->PageControl1->count(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(o->PageControl1->tabText(i), captions[i]);
        QCOMPARE(o->PageControl1->widget(i), sheets[i]);
    }
    QCOMPARE(o->PageControl1->currentWidget(), o->TabSheet1);
    QCOMPARE(o->Label23->text(), QStringLiteral("Транзитные пункты сигнализации (при наличии):"));
    QCOMPARE(o->Label24->text(), QStringLiteral("Транзитные пункты сигнализации для "
                                                "резервирования прямых маршрутов:"));
    QCOMPARE(o->Label1->text(), QStringLiteral("Сигнальная нагрузка между пунктами "
                                               "сигнализации   Y *10^3, Эрл"));
    QCOMPARE(o->Label3->text(), QStringLiteral("Количество звеньев сигнализации, необходимых для "
                                               "построения сети ОКС №7:"));
    QCOMPARE(o->OpSviaz_tabl->toolTip(), QStringLiteral("Транзитные пункты сигнализации между "
                                                        "пунктами не имеющими сигнальное "
                                                        "отношение"));
    QCOMPARE(o->OpRez_tabl->toolTip(), QStringLiteral("Транзитные пункты сигнализации для "
                                                      "организации путей второго выбора"));
    QCOMPARE(o->OpNagruz_tabl->toolTip(), QStringLiteral("Сигнальная нагрузка между пунктами "
                                                         "сигнализации после проведения "
                                                         "оптимизации"));
    QCOMPARE(o->OpZveno_tabl->toolTip(), QStringLiteral("Оптимальное количество каналов "
                                                        "сигнализации между пунктами "
                                                        "сигнализации"));
    for (GridView *view : {o->OpSviaz_tabl, o->OpRez_tabl, o->OpNagruz_tabl, o->OpZveno_tabl}) {
        QCOMPARE(view->model()->columnCount(), 10);
        QCOMPARE(view->model()->rowCount(), 10);
        QCOMPARE(view->columnWidth(3), 60);
        QCOMPARE(view->rowHeight(3), 18);
        QVERIFY(!(view->model()->flags(view->model()->index(2, 2)) & Qt::ItemIsEditable));
    }
    QCOMPARE(o->CloseBtn->text(), QStringLiteral("Выход"));
    QCOMPARE(o->CloseBtn->toolTip(), QStringLiteral("Закончить"));
    QVERIFY(o->CloseBtn->isDefault());
    QCOMPARE(o->PopupMenu1->actions(), QList<QAction *>{o->CloseItem});
    QCOMPARE(o->CloseItem->text(), QStringLiteral("&Закрыть"));
}

void OptimalTest::optimisationOnDefaultDesign_data()
{
    QTest::addColumn<bool>("withReservation");
    QTest::newRow("with reservation") << true;
    QTest::newRow("without reservation") << false;
}

void OptimalTest::optimisationOnDefaultDesign()
{
    QFETCH(bool, withReservation);
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    TOptimalForm *o = p->optimal();
    if (!withReservation) {
        s->PageControl1->setCurrentWidget(s->TabSheet4);
        clickRadio(s->UnRezRBtn);
    }
    s->PageControl1->setCurrentWidget(s->TabSheet3);

    QStringList cells;
    auto seen = whileModal(o, [&] {
        cells << shown(o->OpNagruz_tabl, 1, 6) << shown(o->OpZveno_tabl, 1, 6)
              << shown(o->OpSviaz_tabl, 1, 6) << shown(o->OpSviaz_tabl, 1, 8)
              << shown(o->OpRez_tabl, 1, 8) << shown(o->OpSviaz_tabl, 1, 4)
              << shown(o->OpRez_tabl, 1, 4) << shown(o->OpNagruz_tabl, 1, 4)
              << shown(o->OpZveno_tabl, 1, 4);
        QCOMPARE(o->OpNagruz_tabl->model()->rowCount(), 10);
        QCOMPARE(o->OpZveno_tabl->model()->columnCount(), 10);
        QCOMPARE(shown(o->OpZveno_tabl, 0, 9), QStringLiteral("АМТС-7"));
        QVERIFY(o->isModal());
    });
    QTest::mouseClick(s->OptimalBtn, Qt::LeftButton);
    QVERIFY(*seen);
    if (withReservation)
        QCOMPARE(cells, (QStringList{"245", "2", "прямой(изм.)", "АМТС-4", "не требуется", "прямой",
                                     "АМТС-2", "84", "1"}));
    else
        // The first move takes 1–4 (24) through station 2.
        QCOMPARE(cells.mid(5), (QStringList{"АМТС-2", "не требуется", "-", "-"}));
    QVERIFY(p->errors.isEmpty());
    // Leaving the window for the results brought the link counts back to reservation.
    QVERIFY(s->RezRBtn->isChecked());
    QCOMPARE(shown(s->Zveno_tabl, 1, 2), QStringLiteral("7"));
    // The inputs are not touched.
    QCOMPARE(cellText(p->design().Sviaznost_tabl, 1, 8), QStringLiteral("прямой"));
    QCOMPARE(cellText(p->state.structure.Rezerv_tabl, 1, 8), QStringLiteral("82"));
}

void OptimalTest::delayCriterionReachesTheOptimisation()
{
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    s->PageControl1->setCurrentWidget(s->TabSheet3);
    clickRadio(s->ZadRBtn);
    // With every distance 0 the first transit with two plain direct legs wins: station 1 for
    // the lightest relation 8-9, where the load criterion takes station 6.
    QString transit;
    auto seen =
        whileModal(p->optimal(), [&] { transit = shown(p->optimal()->OpSviaz_tabl, 8, 9); });
    QTest::mouseClick(s->OptimalBtn, Qt::LeftButton);
    QVERIFY(*seen);
    QCOMPARE(transit, QStringLiteral("МнТС-1"));
    QVERIFY(s->UnZadRBtn->isChecked());
    QVERIFY(p->errors.isEmpty());
}

void OptimalTest::enterOnOptimalBtnRunsIt()
{
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    s->PageControl1->setCurrentWidget(s->TabSheet3);
    s->OptimalBtn->setFocus();
    auto seen = whileModal(p->optimal(), [] {});
    QTest::keyClick(s->OptimalBtn, Qt::Key_Return);
    QVERIFY(*seen);
    // The default button was not pressed: the window is still there.
    QVERIFY(s->isVisible());
}

void OptimalTest::closingTheResultsWindow_data()
{
    QTest::addColumn<QString>("closeBy");
    QTest::newRow("button") << "button";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("context item") << "item";
    QTest::newRow("close box") << "close box";
}

void OptimalTest::closingTheResultsWindow()
{
    QFETCH(QString, closeBy);
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    TOptimalForm *o = p->optimal();
    s->PageControl1->setCurrentWidget(s->TabSheet3);

    bool closedInside = false;
    auto seen = whileModal(o, [&] {
        o->PageControl1->setCurrentWidget(o->TabSheet4);
        if (closeBy == "button") {
            QTest::mouseClick(o->CloseBtn, Qt::LeftButton);
        } else if (closeBy == "enter") {
            o->OpNagruz_tabl->setFocus();
            QTest::keyClick(o->OpNagruz_tabl, Qt::Key_Return);
        } else if (closeBy == "escape") {
            QTest::keyClick(o->OpNagruz_tabl, Qt::Key_Escape);
        } else if (closeBy == "item") {
            QWidget *page = o->OpNagruz_tabl->viewport();
            QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 20),
                                    page->mapToGlobal(QPoint(20, 20)));
            QApplication::sendEvent(page, &click);
            QTRY_VERIFY(o->PopupMenu1->isVisible());
            // The results window has a menu of its own, not the main window's.
            QVERIFY(!p->main()->PopupMenu1->isVisible());
            o->PopupMenu1->close();
            o->CloseItem->trigger();
        } else {
            o->windowHandle()->close();
        }
        closedInside = !o->isVisible();
    });
    QTest::mouseClick(s->OptimalBtn, Qt::LeftButton);
    QVERIFY(*seen);
    QVERIFY(closedInside);
    QVERIFY(!o->isVisible());
    QVERIFY(s->isVisible());
    QTRY_VERIFY(s->isActiveWindow());
    QVERIFY(p->main()->PopupStructureItem->isChecked());

    // Shown again, it keeps the page the user chose last and the results.
    QString page;
    auto again =
        whileModal(o, [&] { page = o->PageControl1->tabText(o->PageControl1->currentIndex()); });
    QTest::mouseClick(s->OptimalBtn, Qt::LeftButton);
    QVERIFY(*again);
    QCOMPARE(page, QStringLiteral("Сигнальная нагрузка"));
    QCOMPARE(shown(o->OpNagruz_tabl, 1, 6), QStringLiteral("245"));
}

void OptimalTest::failedOptimisationShowsNoWindow()
{
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    TMainForm *m = p->main();
    // One more station than the structure was computed for: its load cells are empty.
    m->UpDown14->step(+1);
    QCOMPARE(m->Ntipestation->text(), QStringLiteral("10"));
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    p->errors.clear();
    s->PageControl1->setCurrentWidget(s->TabSheet3);
    auto seen = whileModal(p->optimal(), [] {});
    QTest::mouseClick(s->OptimalBtn, Qt::LeftButton);
    QVERIFY(!*seen);
    QCOMPARE(p->errors, QStringList{"'' is not a valid integer value"});
    QVERIFY(!p->optimal()->isVisible());
}

QTEST_MAIN(OptimalTest)
// The optimisation copies the main window's connectivity matrix, also a cell whose editor is
// still open there when the user turns to the structure window.
void OptimalTest::optimisationSeesTextStillInEditor()
{
    QVERIFY(p->runStructure());
    TMainForm *m = p->main();
    m->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m));
    showPageOf(m->Sviaznost_tabl);
    Program::typeInto(m->Sviaznost_tabl, 1, 9, "X", false);
    QVERIFY(m->Sviaznost_tabl->isEditing());

    TResultStrForm *s = p->str();
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    s->PageControl1->setCurrentWidget(s->TabSheet3);
    TOptimalForm *o = p->optimal();
    QString copied;
    auto seen = whileModal(o, [&] { copied = shown(o->OpSviaz_tabl, 1, 9); });
    QTest::mouseClick(s->OptimalBtn, Qt::LeftButton);
    QVERIFY(*seen);
    QCOMPARE(copied, QStringLiteral("X"));
    QCOMPARE(cellText(p->design().Sviaznost_tabl, 1, 9), QStringLiteral("X"));
}

#include "forms_optimal_test.moc"
