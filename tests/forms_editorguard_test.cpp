#include "tests/support/windowtest.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

// A key filter that shows a warning box hands control to whatever the user does meanwhile.
class EditorGuardTest : public WindowTest
{
    Q_OBJECT

private slots:
    void editorClosedWhileTheWarningIsUp();
};

// The warning of the digit filter is up while the user moves the focus elsewhere in the window:
// the cell editor stores its text and closes, and the refused key goes nowhere.
void EditorGuardTest::editorClosedWhileTheWarningIsUp()
{
    TMainForm *m = p->main();
    auto *view = child<GridView>(m, "Emcost_tabl");
    showPageOf(view);
    Program::typeInto(view, 2, 3, "7", false);
    QVERIFY(view->isEditing());
    const QPointer<QWidget> editor = QApplication::focusWidget();
    QVERIFY(editor && view->isAncestorOf(editor));
    p->prompts.onWarning = [&] {
        child<QLineEdit>(m, "Ntipestation")->setFocus(Qt::MouseFocusReason);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Only the press: the release would go to an editor that no longer exists.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(editor, &press);
    QVERIFY(!editor);
    QVERIFY(!view->isEditing());
    QCOMPARE(p->prompts.warnings,
             QStringList{QStringLiteral("Допускается ввод только числовых значений")});
    QCOMPARE(cellText(p->design().Emcost_tabl, 2, 3), QStringLiteral("7"));
}

QTEST_MAIN(EditorGuardTest)
#include "forms_editorguard_test.moc"
