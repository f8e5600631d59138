#include "forms_fixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QToolButton>

// The input rules of the main window, driven through its widgets.
class InputRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void digitFilter_data();
    void digitFilter();
    void outcomeRuleOnLeaving_data();
    void outcomeRuleOnLeaving();
    void outcomeRuleSeesTextStillInEditor();
    void outcomeRuleStopsAtEmptyCell();
    void clearingAndSettingCheckBox6();
    void clearingCheckBox8();
    void clearedServiceCaptionLooksEnabled();
    void steppingWisdnToZeroAndBack();
    void checkBox4();
    void restoreWithServiceSwitchedOff();

private:
    std::unique_ptr<Program> p;
};

void InputRulesTest::init()
{
    p = std::make_unique<Program>();
    QVERIFY(QTest::qWaitForWindowActive(p->main()));
}

void InputRulesTest::cleanup()
{
    p.reset();
}

void InputRulesTest::digitFilter_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<int>("warnings");

    QTest::newRow("1.5 into a channel count") << "Emcost_tabl" << 2 << 3 << "1.5"
                                              << "105" << 1;
    QTest::newRow("minus sign into a duration") << "DLIT_tabl" << 1 << 2 << "-"
                                                << "0" << 1;
    QTest::newRow("letters into a message length") << "Lenght_ISUP" << 2 << 1 << "a7b"
                                                   << "070" << 2;
    QTest::newRow("digits into an outcome share") << "ISHOD_tabl" << 1 << 1 << "51"
                                                  << "51" << 0;
}

void InputRulesTest::digitFilter()
{
    QFETCH(QString, grid);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, keys);
    QFETCH(QString, entered);
    QFETCH(int, warnings);
    auto *view = p->main()->findChild<GridView *>(grid);
    QVERIFY(view);
    showPageOf(view);
    Program::typeInto(view, col, row, keys);
    QCOMPARE(cellText(view->gridModel()->grid(), col, row), entered);
    QStringList expected;
    for (int i = 0; i < warnings; ++i)
        expected << "Допускается ввод только числовых значений";
    QCOMPARE(p->warnings.texts, expected);
}

void InputRulesTest::outcomeRuleOnLeaving_data()
{
    QTest::addColumn<QStringList>("typed"); // the nine shares, column by column
    QTest::addColumn<QStringList>("atEachWarning");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("fixed network sums to 110")
        << QStringList{"50", "30", "30", "75", "6", "19", "87", "4", "9"}
        << QStringList{"|ТфОП, %|GSM, %|NMT-450, %;Норма|50|75|87;Занят|25|6|4;Неответ|25|19|9"}
        << QStringList{"|ТфОП, %|GSM, %|NMT-450, %", "Норма|50|75|87", "Занят|25|6|4",
                       "Неответ|25|19|9"};
    QTest::newRow("all three columns wrong")
        << QStringList{"1", "1", "1", "2", "2", "2", "3", "3", "3"}
        << QStringList{"|ТфОП, %|GSM, %|NMT-450, %;Норма|50|2|3;Занят|25|2|3;Неответ|25|2|3",
                       "|ТфОП, %|GSM, %|NMT-450, %;Норма|50|50|3;Занят|25|25|3;Неответ|25|25|3",
                       "|ТфОП, %|GSM, %|NMT-450, %;Норма|50|50|50;Занят|25|25|25;Неответ|25|25|25"}
        << QStringList{"|ТфОП, %|GSM, %|NMT-450, %", "Норма|50|50|50", "Занят|25|25|25",
                       "Неответ|25|25|25"};
}

void InputRulesTest::outcomeRuleOnLeaving()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, atEachWarning);
    QFETCH(QStringList, after);
    TMainForm *m = p->main();
    m->PageControl1->setCurrentWidget(m->TabSheet4);
    for (int i = 0; i < 9; ++i)
        Program::typeInto(m->ISHOD_tabl, 1 + i / 3, 1 + i % 3, typed[i]);
    QVERIFY(p->warnings.texts.isEmpty());
    QStringList seen;
    p->warnings.onShow = [&] {
        seen << QString::fromStdString([&] {
            std::string rows;
            for (const std::string &r : p->design().ISHOD_tabl.visibleRows())
                rows += (rows.empty() ? "" : ";") + r;
            return rows;
        }());
    };
    m->DLIT_tabl->setFocus(Qt::MouseFocusReason);
    QCOMPARE(seen, atEachWarning);
    QCOMPARE(p->warnings.texts.size(), atEachWarning.size());
    QCOMPARE(p->warnings.texts.first(),
             QStringLiteral("Сумма по всем исходностям должна быть равна 100%"));
    QStringList rows;
    for (const std::string &r : p->design().ISHOD_tabl.visibleRows())
        rows << QString::fromStdString(r);
    QCOMPARE(rows, after);
}

void InputRulesTest::outcomeRuleSeesTextStillInEditor()
{
    TMainForm *m = p->main();
    m->PageControl1->setCurrentWidget(m->TabSheet4);
    Program::typeInto(m->ISHOD_tabl, 2, 2, "7", false);
    QVERIFY(m->ISHOD_tabl->isEditing());
    m->KoefBtn->setFocus(Qt::MouseFocusReason);
    QCOMPARE(p->warnings.texts, QStringList{"Сумма по всем исходностям должна быть равна 100%"});
    QCOMPARE(cellText(p->design().ISHOD_tabl, 2, 2), QStringLiteral("25"));
}

void InputRulesTest::outcomeRuleStopsAtEmptyCell()
{
    TMainForm *m = p->main();
    m->PageControl1->setCurrentWidget(m->TabSheet4);
    Program::typeInto(m->ISHOD_tabl, 1, 1, "9");
    clearCell(m->ISHOD_tabl, 2, 2);
    QCOMPARE(cellText(p->design().ISHOD_tabl, 2, 2), QString());
    m->DLIT_tabl->setFocus(Qt::MouseFocusReason);
    QCOMPARE(p->errors, QStringList{"'' is not a valid integer value"});
    // The first column was corrected before the rule stopped; the third was not examined.
    QCOMPARE(cellText(p->design().ISHOD_tabl, 1, 1), QStringLiteral("50"));
    QCOMPARE(p->warnings.texts.size(), 1);
    QCOMPARE(cellText(p->design().ISHOD_tabl, 3, 1), QStringLiteral("87"));
}

void InputRulesTest::clearingAndSettingCheckBox6()
{
    TMainForm *m = p->main();
    m->PageControl1->setCurrentWidget(m->TabSheet2);
    const grid::TextGrid &lengths = p->design().Lenght_ISUP;
    clickBox(m->CheckBox6);
    QVERIFY(!m->CheckBox6->isChecked());
    for (auto [c, r] : {std::pair{1, 8}, {1, 9}, {2, 8}, {2, 9}})
        QCOMPARE(cellText(lengths, c, r), QStringLiteral("Отключено"));
    QCOMPARE(m->Winf->text(), QStringLiteral("0"));
    QCOMPARE(m->Winr->text(), QStringLiteral("0"));
    QVERIFY(!m->GroupBox2->isEnabled());
    QVERIFY(!m->UpDown9->isEnabled());
    QVERIFY(m->CheckBox6->isEnabled());

    clickBox(m->CheckBox6);
    for (auto [c, r] : {std::pair{1, 8}, {1, 9}, {2, 8}, {2, 9}})
        QCOMPARE(cellText(lengths, c, r), QStringLiteral("4"));
    QCOMPARE(m->Winf->text(), QStringLiteral("3"));
    QCOMPARE(m->Winr->text(), QStringLiteral("2"));
    QVERIFY(m->GroupBox2->isEnabled());
    QCOMPARE(p->design().fields.Winf, std::string("3"));
}

void InputRulesTest::clearingCheckBox8()
{
    TMainForm *m = p->main();
    m->PageControl1->setCurrentWidget(m->TabSheet2);
    clickBox(m->CheckBox8);
    QCOMPARE(cellText(p->design().Lenght_ISUP, 1, 11), QStringLiteral("Не поддерживается"));
    QCOMPARE(cellText(p->design().Lenght_ISUP, 2, 11), QStringLiteral("Отключено"));
    QCOMPARE(m->Wcon->text(), QStringLiteral("0"));
    QVERIFY(!m->GroupBox4->isEnabled());
    QVERIFY(m->GroupBox3->isEnabled());
}

void InputRulesTest::steppingWisdnToZeroAndBack()
{
    TMainForm *m = p->main();
    clickBox(m->CheckBox2);
    QVERIFY(m->Wuser->isEnabled());
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(m->UpDown5->upButton(), Qt::LeftButton);
    QCOMPARE(m->Wuser->text(), QStringLiteral("3"));

    m->Wisdn->setFocus();
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(m->Wisdn, Qt::Key_Down);
    QCOMPARE(m->Wisdn->text(), QStringLiteral("0"));
    QCOMPARE(m->Wuser->text(), QStringLiteral("0"));
    QCOMPARE(p->design().fields.Wuser, std::string("0"));
    QVERIFY(!m->CheckBox2->isEnabled());
    QVERIFY(m->CheckBox2->isChecked());
    QVERIFY(m->Wuser->isEnabled());

    // At the limit the arrow control does nothing.
    QTest::keyClick(m->Wisdn, Qt::Key_Down);
    QCOMPARE(m->Wisdn->text(), QStringLiteral("0"));

    QTest::mouseClick(m->UpDown4->upButton(), Qt::LeftButton);
    QCOMPARE(m->Wisdn->text(), QStringLiteral("1"));
    QCOMPARE(p->design().fields.Wisdn, std::string("1"));
    QVERIFY(m->CheckBox2->isEnabled());
    QCOMPARE(m->Wuser->text(), QStringLiteral("0"));
}

void InputRulesTest::checkBox4()
{
    TMainForm *m = p->main();
    clickBox(m->CheckBox4);
    QCOMPARE(m->Kdobav->text(), QStringLiteral("1"));
    QVERIFY(!m->Kdobav->isEnabled());
    clickBox(m->CheckBox4);
    QCOMPARE(m->Kdobav->text(), QStringLiteral("1.5"));
    QVERIFY(m->Kdobav->isEnabled());
}

void InputRulesTest::restoreWithServiceSwitchedOff()
{
    TMainForm *m = p->main();
    m->PageControl1->setCurrentWidget(m->TabSheet2);
    clickBox(m->CheckBox5);
    QCOMPARE(cellText(p->design().Lenght_ISUP, 2, 6), QStringLiteral("Отключено"));
    Program::typeInto(m->Emcost_tabl, 2, 1, "7");
    m->NewItem->trigger();
    QCOMPARE(cellText(p->design().Lenght_ISUP, 2, 6), QStringLiteral("3"));
    QCOMPARE(cellText(p->design().Lenght_ISUP, 2, 7), QStringLiteral("3"));
    QCOMPARE(cellText(p->design().Emcost_tabl, 2, 1), QStringLiteral("959"));
    QCOMPARE(m->Emcost_tabl->model()->index(1, 2).data().toString(), QStringLiteral("959"));
    QVERIFY(!m->CheckBox5->isChecked());
    QVERIFY(!m->GroupBox1->isEnabled());
    QCOMPARE(m->Wsus->text(), QStringLiteral("0"));
    QCOMPARE(m->Wres->text(), QStringLiteral("0"));
}

void InputRulesTest::clearedServiceCaptionLooksEnabled()
{
    // The caption belongs to the switch, which stays usable; only the fields below are disabled.
    TMainForm *m = p->main();
    showPageOf(m->GroupBox2);
    QTRY_VERIFY(m->GroupBox2->isVisible());
    QStyleOptionGroupBox option;
    option.initFrom(m->GroupBox2);
    option.text = m->GroupBox2->title();
    option.textAlignment = m->GroupBox2->alignment();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect caption = m->GroupBox2->style()->subControlRect(
        QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, m->GroupBox2);
    QVERIFY(caption.width() > 20);
    const QImage before = m->GroupBox2->grab(caption).toImage();
    const QImage field = m->Winf->grab().toImage();
    clickBox(m->CheckBox6);
    QVERIFY(!m->GroupBox2->isEnabled());
    QCOMPARE(m->GroupBox2->grab(caption).toImage(), before);
    QVERIFY(m->Winf->grab().toImage() != field);
}

QTEST_MAIN(InputRulesTest)
#include "forms_inputrules_test.moc"
