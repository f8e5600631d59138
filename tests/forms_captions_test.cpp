#include "tests/support/screen.h"
#include "tests/support/windowtest.h"

#include "forms/ItuCheck.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

// The captions of every window as the user first sees them, at each window's default size.
class CaptionsTest : public WindowTest
{
    Q_OBJECT

private slots:
    void noTextIsCut();
};

namespace {

// The labels, check boxes, radio buttons and buttons of window that show less than their whole
// text, named with their page; every page of every page control is looked at in turn.
QStringList cutTexts(QWidget *window)
{
    QStringList cut;
    const auto look = [&](const QString &page) {
        QApplication::processEvents();
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (!label->isVisible() || label->text().isEmpty() || label->pixmap().isNull() == false)
                continue;
            const bool whole = label->wordWrap()
                                   ? label->height() >= label->heightForWidth(label->width())
                                   : label->width() >= label->minimumSizeHint().width() &&
                                         label->height() >= label->minimumSizeHint().height();
            if (!whole)
                cut << page + QStringLiteral(": ") + label->text();
        }
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (!button->isVisible() || button->text().isEmpty() ||
                !(qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button) ||
                  qobject_cast<QPushButton *>(button)))
                continue;
            if (button->width() < button->sizeHint().width())
                cut << page + QStringLiteral(": ") + button->text();
        }
    };
    const QList<QTabWidget *> controls = window->findChildren<QTabWidget *>();
    if (controls.isEmpty())
        look(window->objectName());
    for (QTabWidget *pages : controls) {
        const int before = pages->currentIndex();
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            look(window->objectName() + QLatin1Char('/') + pages->tabText(i));
        }
        pages->setCurrentIndex(before);
    }
    cut.removeDuplicates();
    return cut;
}

} // namespace

void CaptionsTest::noTextIsCut()
{
    TMainForm *m = p->main();
    QVERIFY(QTest::qWaitForWindowExposed(m));
    QCOMPARE(cutTexts(m), QStringList());
    QTest::mouseClick(child<QPushButton>(m, "KoefBtn"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(p->results()));
    QCOMPARE(cutTexts(p->results()), QStringList());
    QVERIFY(p->runStructure());
    TResultStrForm *s = p->str();
    QCOMPARE(cutTexts(s), QStringList());

    child<PageControl>(s, "PageControl1")->setCurrentWidget(child<QWidget>(s, "TabSheet3"));
    QStringList optimal{QStringLiteral("not shown")};
    const auto seen = whileModal(p->optimal(), [&] { optimal = cutTexts(p->optimal()); });
    QTest::mouseClick(child<QPushButton>(s, "OptimalBtn"), Qt::LeftButton);
    QVERIFY(*seen);
    QCOMPARE(optimal, QStringList());

    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    child<QRadioButton>(s, "ZadRBtn")->setChecked(true);
    QStringList distances{QStringLiteral("not shown")};
    const auto seenKm = whileModal(p->km(), [&] { distances = cutTexts(p->km()); });
    QTest::mouseClick(child<QPushButton>(s, "ZapisBtn"), Qt::LeftButton);
    QVERIFY(*seenKm);
    QCOMPARE(distances, QStringList());

    child<QAction>(m, "ItuCheckItem")->trigger();
    TItuCheckForm *itu = p->windows.ituCheckForm();
    QVERIFY(QTest::qWaitForWindowExposed(itu));
    QCOMPARE(cutTexts(itu), QStringList());

    QStringList about{QStringLiteral("not shown")};
    const auto seenAbout = whileModal(p->about(), [&] { about = cutTexts(p->about()); });
    child<QAction>(m, "AboutItem")->trigger();
    QVERIFY(*seenAbout);
    QCOMPARE(about, QStringList());
}

// A screen larger than any window's default size, so that none is made smaller to fit.
SS7_TEST_MAIN_ON_SCREEN(CaptionsTest, 1920, 1080)
#include "forms_captions_test.moc"
