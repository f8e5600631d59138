#include "tests/support/screen.h"
#include "tests/support/windowtest.h"

#include "forms/ItuCheck.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>

// The captions of every window as the user first sees them, at each window's default size.
class CaptionsTest : public WindowTest
{
    Q_OBJECT

private slots:
    void noTextIsCut();
    void mnemonicsAreCyrillicAndUnique();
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

// The letter after the mnemonic mark, or a null character where the text has none.
QChar mnemonicOf(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i; // "&&" is an ampersand
    }
    return {};
}

// The faults of one group of captions that Alt reaches together: a mnemonic that is no Cyrillic
// letter (a Russian keyboard layout has no Latin letters; digits, as the recent files have,
// are on every layout) or that another caption of the group has as well.
QStringList mnemonicFaults(const QString &group, const QStringList &captions)
{
    QStringList faults;
    QHash<QChar, QString> taken;
    for (const QString &caption : captions) {
        const QChar letter = mnemonicOf(caption);
        if (letter.isNull())
            continue;
        const bool cyrillic = letter.script() == QChar::Script_Cyrillic && letter.isLetter();
        if (!cyrillic && !letter.isDigit())
            faults << group + QStringLiteral(": ") + caption + QStringLiteral(" is not Cyrillic");
        if (taken.contains(letter))
            faults << group + QStringLiteral(": ") + caption + QStringLiteral(" and ") +
                          taken[letter];
        taken.insert(letter, caption);
    }
    return faults;
}

// Every menu of the window on its own; the window's buttons, tab pages, menu bar titles and
// labels together; and every tab page has a mnemonic.
QStringList mnemonicFaults(QWidget *window)
{
    QStringList faults;
    QStringList windowWide;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (!qobject_cast<QTabBar *>(button->parentWidget()))
            windowWide << button->text();
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->buddy())
            windowWide << label->text();
    for (QGroupBox *group : window->findChildren<QGroupBox *>())
        windowWide << group->title();
    for (QMenuBar *bar : window->findChildren<QMenuBar *>())
        for (QAction *title : bar->actions())
            windowWide << title->text();
    for (QTabWidget *pages : window->findChildren<QTabWidget *>())
        for (int i = 0; i < pages->count(); ++i) {
            windowWide << pages->tabText(i);
            if (mnemonicOf(pages->tabText(i)).isNull())
                faults << window->objectName() + QStringLiteral(": page ") + pages->tabText(i) +
                              QStringLiteral(" has no mnemonic");
        }
    faults << mnemonicFaults(window->objectName(), windowWide);
    for (QMenu *menu : window->findChildren<QMenu *>()) {
        QStringList items;
        for (QAction *item : menu->actions())
            items << item->text();
        faults << mnemonicFaults(window->objectName() + QLatin1Char('/') + menu->objectName(),
                                 items);
    }
    return faults;
}

} // namespace

void CaptionsTest::mnemonicsAreCyrillicAndUnique()
{
    // Every window built, the recent files listed, the undo items named by a step.
    p->windows.createHiddenWindows();
    QTemporaryDir dir;
    p->prompts.saveAnswer = dir.filePath(QStringLiteral("plan.json"));
    child<QAction>(p->main(), "SaveAsItem")->trigger();
    Program::typeInto(child<GridView>(p->main(), "Emcost_tabl"), 2, 1, "1000");
    QVERIFY(p->runStructure());
    child<QAction>(p->main(), "DiagramItem")->trigger();
    child<QAction>(p->main(), "ItuCheckItem")->trigger();
    QStringList faults;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (!window->objectName().isEmpty() && !qobject_cast<QMenu *>(window))
            faults << mnemonicFaults(window);
    QCOMPARE(faults, QStringList());
    // The pages are reached from the keyboard too.
    QTabWidget *pages = child<QTabWidget>(p->main(), "PC2");
    QCOMPARE(pages->tabText(3), QStringLiteral("Матрица резервир&ования"));
}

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
