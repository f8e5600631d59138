#include "tests/support/windowtest.h"

#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QTabBar>
#include <QTemporaryDir>

// Tests and the windows' own code find each widget by its name: every widget a window builds
// has one, unique in its window.
class NamesTest : public WindowTest
{
    Q_OBJECT

private slots:
    void everyWidgetHasItsOwnName_data();
    void everyWidgetHasItsOwnName();
    void mnemonicsAreCyrillicAndUnique();
};

namespace {

// The parts Qt builds inside a composite widget (scroll bars, headers, the tabs of a page
// control, the buttons of an arrow control) are not the window's.
bool insideComposite(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QMenuBar *>(w) ||
            qobject_cast<const QTabBar *>(w) || qobject_cast<const UpDown *>(w))
            return true;
    return false;
}

} // namespace

void NamesTest::everyWidgetHasItsOwnName_data()
{
    QTest::addColumn<QString>("window");
    for (const char *name : {"MainForm", "ResultKoefForm", "ResultStrForm", "OptimalForm", "KmForm",
                             "AboutForm", "Mistake", "ItuCheckForm"})
        QTest::newRow(name) << name;
}

void NamesTest::everyWidgetHasItsOwnName()
{
    QFETCH(QString, window);
    QWidget *w = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == window)
            w = top;
    QVERIFY(w);
    QStringList unnamed;
    QStringList names;
    for (QWidget *child : w->findChildren<QWidget *>()) {
        if (insideComposite(child, w))
            continue;
        const QString name = child->objectName();
        if (name.isEmpty())
            unnamed << QString::fromLatin1(child->metaObject()->className()) + " in " +
                           child->parentWidget()->objectName();
        // Qt's own parts of a page control, a scroll area or a group.
        else if (!name.startsWith(QLatin1String("qt_")) && name != QLatin1String("TabBar"))
            names << name;
    }
    QCOMPARE(unnamed, QStringList());
    QStringList twice;
    for (const QString &name : names)
        if (names.count(name) > 1 && !twice.contains(name))
            twice << name;
    QCOMPARE(twice, QStringList());
}

namespace {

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

void NamesTest::mnemonicsAreCyrillicAndUnique()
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

QTEST_MAIN(NamesTest)
#include "forms_names_test.moc"
