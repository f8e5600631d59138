/*
 * Opens the program's windows one after another on a small simulated screen and checks that each
 * frame lies within the usable area. The steps build on each other: the coefficient results come
 * first, then a structure run on a full mesh, whose window leads to the two dialogs measured while
 * they are modal.
 */
#include "tests/support/fullmesh.h"
#include "tests/support/screen.h"
#include "tests/support/windowtest.h"

#include <QScreen>

// A screen of 933 x 666 pixels, what a 1400 x 1000 display shows at 1.5 times scaling: every
// window opens inside it, smaller than it would be on a larger screen where it must.
class SmallScreenTest : public WindowTest
{
    Q_OBJECT

private slots:
    void everyWindowInsideTheScreen();
};

namespace {

QString outside(QWidget *window)
{
    // An empty answer means the frame fits; otherwise the name and geometry come back, so a failed
    // comparison prints them. A frame at x 10 that is 950 wide ends past 933 and is reported.
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (area.contains(frame))
        return {};
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(window->objectName())
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height());
}

} // namespace

void SmallScreenTest::everyWindowInsideTheScreen()
{
    TMainForm *m = p->main();
    QVERIFY(QTest::qWaitForWindowExposed(m));
    // Guards the premise: on a wider screen the checks below would prove nothing.
    QCOMPARE(m->screen()->availableGeometry().width(), 933);
    QTest::qWait(50);
    QCOMPARE(outside(m), QString());

    QTest::mouseClick(child<QPushButton>(m, "KoefBtn"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(p->results()));
    QCOMPARE(outside(p->results()), QString());

    makeFullMesh(p->design());
    m->showDesignState();
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    QCOMPARE(outside(s), QString());

    // Stays in place if the dialog is never measured, so the comparison with an empty string
    // fails.
    QString optimal = QStringLiteral("not shown");
    const auto seen = whileModal(p->optimal(), [&] { optimal = outside(p->optimal()); });
    QTest::mouseClick(child<QPushButton>(s, "OptimalBtn"), Qt::LeftButton);
    QVERIFY(*seen);
    QCOMPARE(optimal, QString());

    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    child<QRadioButton>(s, "ZadRBtn")->setChecked(true);
    QString distances = QStringLiteral("not shown");
    const auto seenKm = whileModal(p->km(), [&] { distances = outside(p->km()); });
    QTest::mouseClick(child<QPushButton>(s, "ZapisBtn"), Qt::LeftButton);
    QVERIFY(*seenKm);
    QCOMPARE(distances, QString());

    QString about = QStringLiteral("not shown");
    const auto seenAbout = whileModal(p->about(), [&] { about = outside(p->about()); });
    child<QAction>(m, "AboutItem")->trigger();
    QVERIFY(*seenAbout);
    QCOMPARE(about, QString());
}

SS7_TEST_MAIN_ON_SCREEN(SmallScreenTest, 933, 666)
#include "forms_smallscreen_test.moc"
