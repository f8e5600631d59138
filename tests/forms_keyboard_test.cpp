#include "tests/support/windowtest.h"

#include <QMenuBar>

// Working the program by keyboard: mnemonics, the function keys of the computations and the
// way out of a grid.
class KeyboardTest : public WindowTest
{
    Q_OBJECT

private slots:
    void mnemonicsInEveryMenu();
    void mnemonicsOnMainButtons();
    void mnemonicReachesItsButton();
    void functionKeysRunTheComputations();
    void ctrlTabLeavesGridThroughItsCheck();
};

namespace {

// The Alt+letter of a caption, or "" when it has none.
QString mnemonic(const QString &caption)
{
    return QKeySequence::mnemonic(caption).toString();
}

// Every caption of the menu has a mnemonic of its own.
void checkMenu(QMenu *menu)
{
    QStringList seen;
    for (QAction *item : menu->actions()) {
        if (item->isSeparator())
            continue;
        const QString key = mnemonic(item->text());
        QVERIFY2(!key.isEmpty(), qPrintable(item->objectName()));
        QVERIFY2(!seen.contains(key), qPrintable(item->objectName() + QLatin1Char(' ') + key));
        seen << key;
    }
}

// Alt and a Cyrillic letter, which QTest::keyClick cannot type, to the widget with the focus.
void altLetter(QWidget *widget, char16_t letter)
{
    const auto key = Qt::Key(letter);
    QTest::sendKeyEvent(QTest::Press, widget, key, QString(QChar(letter)), Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Release, widget, key, QString(QChar(letter)), Qt::AltModifier);
}

} // namespace

void KeyboardTest::mnemonicsInEveryMenu()
{
    TMainForm *m = p->main();
    QStringList titles;
    for (QAction *menu : m->menuBar()->actions()) {
        const QString key = mnemonic(menu->text());
        QVERIFY2(!key.isEmpty(), qPrintable(menu->text()));
        QVERIFY(!titles.contains(key));
        titles << key;
        checkMenu(menu->menu());
    }
    QCOMPARE(titles, (QStringList{"Alt+Ф", "Alt+Р", "Alt+П", "Alt+С"}));
    checkMenu(child<QMenu>(m, "PopupMenu1"));
    checkMenu(child<QMenu>(p->optimal(), "PopupMenu1"));
    checkMenu(child<QMenu>(p->warningBox(), "PopupMenu1"));
    QCOMPARE(mnemonic(child<QAction>(m, "KoffItem")->text()), QStringLiteral("Alt+Н"));
}

void KeyboardTest::mnemonicsOnMainButtons()
{
    TMainForm *m = p->main();
    // The buttons below the pages share the window with the menu bar's titles.
    QStringList keys = {"Alt+Ф", "Alt+Р", "Alt+П", "Alt+С"};
    for (const char *name : {"KoefBtn", "CloseBtn", "StructureBtn"}) {
        auto *button = child<QPushButton>(m, name);
        const QString key = mnemonic(button->text());
        QVERIFY2(!key.isEmpty(), qPrintable(button->objectName()));
        QVERIFY2(!keys.contains(key), qPrintable(button->objectName()));
        keys << key;
    }
    for (const char *name : {"Sim1Btn", "RezTablBtn", "SimBtn"}) {
        auto *button = child<QPushButton>(m, name);
        QVERIFY2(!mnemonic(button->text()).isEmpty(), qPrintable(button->objectName()));
    }
}

void KeyboardTest::mnemonicReachesItsButton()
{
    // A mnemonic presses its button as a click would, a moment later.
    TMainForm *m = p->main();
    altLetter(QApplication::focusWidget(), u'Н');
    QTRY_VERIFY(p->results()->isVisible());
    m->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m));
    altLetter(QApplication::focusWidget(), u'В');
    QTRY_VERIFY(p->str()->isVisible());
    QVERIFY(p->prompts.errors.isEmpty());
}

void KeyboardTest::functionKeysRunTheComputations()
{
    TMainForm *m = p->main();
    auto *optimalItem = child<QAction>(m, "OptimalItem");
    QCOMPARE(child<QAction>(m, "KoffItem")->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(child<QAction>(m, "StructureItem")->shortcut(), QKeySequence(Qt::Key_F6));
    QCOMPARE(optimalItem->shortcut(), QKeySequence(Qt::Key_F7));
    QCOMPARE(optimalItem->text(), QStringLiteral("&Показать результат оптимизации"));
    QVERIFY(child<QMenu>(m, "RunItem")->actions().contains(optimalItem));
    QVERIFY(!optimalItem->isEnabled());

    // Nothing to optimise yet, no structure to compute before the coefficients.
    QTest::keyClick(m, Qt::Key_F7);
    QTest::keyClick(m, Qt::Key_F6);
    QVERIFY(!p->str()->isVisible());
    QTest::keyClick(m, Qt::Key_F5);
    QVERIFY(QTest::qWaitForWindowActive(p->results()));
    // From the coefficient results window, as from any other.
    QTest::keyClick(p->results(), Qt::Key_F6);
    QVERIFY(QTest::qWaitForWindowActive(p->str()));
    QVERIFY(optimalItem->isEnabled());
    const auto seen = whileModal(p->optimal(), [] {});
    QTest::keyClick(p->str(), Qt::Key_F7);
    QVERIFY(*seen);
    QCOMPARE(shown(child<GridView>(p->optimal(), "OpZveno_tabl"), 1, 0),
             shown(child<GridView>(p->str(), "Zveno_tabl"), 1, 0));
    QVERIFY(!shown(child<GridView>(p->optimal(), "OpNagruz_tabl"), 1, 2).isEmpty());
    QVERIFY(p->prompts.errors.isEmpty());
}

void KeyboardTest::ctrlTabLeavesGridThroughItsCheck()
{
    TMainForm *m = p->main();
    GridView *links = child<GridView>(m, "Sviaznost_tabl");
    auto *symmetry = child<QPushButton>(m, "Sim1Btn");
    showPageOf(links);
    QTRY_VERIFY(links->isVisible());
    // Tab itself moves between the cells.
    links->setFocus(Qt::TabFocusReason);
    links->setCurrentIndex(links->model()->index(1, 2));
    QTest::keyClick(links, Qt::Key_Tab);
    QCOMPARE(links->currentIndex(), links->model()->index(1, 3));
    QVERIFY(links->hasFocus());

    // A text still being typed is stored, then the connectivity check runs as the grid is left.
    Program::typeInto(links, 2, 1, "x", false);
    QVERIFY(links->isEditing());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(symmetry));
    QCoreApplication::processEvents(); // the leaving check runs once the move is complete
    QCOMPARE(cellText(p->design().Sviaznost_tabl, 2, 1), QStringLiteral("?прямой?"));
    QCOMPARE(p->prompts.warnings.size(), 1);

    // And back into the grid, then out the other way.
    QTest::keyClick(symmetry, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(links));
    QTest::keyClick(links, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(QApplication::focusWidget() != links);
    QVERIFY(!links->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(p->prompts.warnings.size(), 1);
}

QTEST_MAIN(KeyboardTest)
#include "forms_keyboard_test.moc"
