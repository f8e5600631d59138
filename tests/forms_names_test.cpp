#include "tests/support/windowtest.h"

#include <QAbstractScrollArea>
#include <QMenuBar>
#include <QTabBar>

// Tests and the windows' own code find each widget by its name: every widget a window builds
// has one, unique in its window.
class NamesTest : public WindowTest
{
    Q_OBJECT

private slots:
    void everyWidgetHasItsOwnName_data();
    void everyWidgetHasItsOwnName();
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

QTEST_MAIN(NamesTest)
#include "forms_names_test.moc"
