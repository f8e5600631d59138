/*
 * Opens the user's manual by key and by menu, walks through it and closes it again, and also reads
 * the about box. The manual's window does not exist until it is first asked for; after that the
 * same window is hidden and shown again. The tests therefore fetch it anew through manual() and
 * wait for it to become visible before using its browser and buttons. The manual's links and
 * pictures are checked against its HTML source in the resources, not by clicking through the
 * pages.
 */
#include "tests/support/windowtest.h"

#include "forms/Manual.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

// The user's manual: F1 and the help menu open it from any window; its links and pictures are
// all in the program's resources.
class ManualTest : public WindowTest
{
    Q_OBJECT

private slots:
    void f1OpensTheManual_data();
    void f1OpensTheManual();
    void helpMenuItemOpensTheManual();
    void everyLinkAndPictureIsThere();
    void backAndContentsButtons();
    void escapeClosesTheManual();
    void aboutBoxShowsTheReleaseBelowItsTexts();

private:
    // Null until the manual has been opened once, so look at the result before using browser() or
    // button().
    TManualForm *manual() const { return p->windows.manualForm(); }
    QTextBrowser *browser() const { return child<QTextBrowser>(manual(), "ManualBrowser"); }
    QPushButton *button(const char *name) const { return child<QPushButton>(manual(), name); }
    // Opens the manual from the help menu.
    void openManual() { child<QAction>(p->main(), "ManualItem")->trigger(); }
    static QString manualSource();
};

// An unreadable resource gives an empty string, which the caller must check: without text there
// are no links or pictures to fail on.
QString ManualTest::manualSource()
{
    QFile file(QStringLiteral(":/manual/manual.html"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

void ManualTest::f1OpensTheManual_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "main";
    QTest::newRow("coefficient results in front") << "coefficients";
    QTest::newRow("structure results in front") << "structure";
}

void ManualTest::f1OpensTheManual()
{
    QFETCH(QString, window);
    QWidget *front = p->main();
    if (window == QLatin1String("coefficients")) {
        QTest::mouseClick(child<QPushButton>(p->main(), "KoefBtn"), Qt::LeftButton);
        front = p->results();
        QVERIFY(QTest::qWaitForWindowActive(front));
    } else if (window == QLatin1String("structure")) {
        QVERIFY(p->runStructure());
        front = p->str();
    }
    // Whatever window is in front, nothing may have created the manual before the key.
    QVERIFY(!manual());

    QWidget *focus = QApplication::focusWidget();
    // The key goes to the widget that has the focus, as a user's would, so F1 must work from
    // inside the front window and not just on the window itself.
    QVERIFY(focus && focus->window() == front);
    QTest::keyClick(focus, Qt::Key_F1);

    // The window must exist as soon as the key is handled; only its showing may take a while.
    QVERIFY(manual());
    QTRY_VERIFY(manual() && manual()->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(manual()));
    QCOMPARE(manual()->windowTitle(), QStringLiteral("Руководство пользователя"));
    QCOMPARE(browser()->source(), QUrl(QStringLiteral("qrc:/manual/manual.html")));
    const QString text = browser()->toPlainText();
    QVERIFY2(text.contains(QStringLiteral("1. Порядок работы")), qPrintable(text.left(200)));
    QVERIFY(text.contains(QStringLiteral("Проверки исходных данных и предупреждения")));
    QVERIFY(p->prompts.errors.isEmpty());
    QVERIFY(p->prompts.warnings.isEmpty());
    // The window the user came from stays open behind the manual.
    QVERIFY(front->isVisible());
}

void ManualTest::helpMenuItemOpensTheManual()
{
    TMainForm *m = p->main();
    auto *help = child<QMenu>(m, "HelppItem");
    QCOMPARE(help->title(), QStringLiteral("&Справка"));
    QAction *item = nullptr;
    // The item is looked up by the text the user reads, so a renamed entry fails at the check
    // below.
    for (QAction *action : help->actions())
        if (action->text() == QStringLiteral("&Руководство пользователя"))
            item = action;
    QVERIFY(item);
    // Above "О программе", with F1 beside it.
    QCOMPARE(help->actions().indexOf(item) + 1,
             help->actions().indexOf(child<QAction>(m, "AboutItem")));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F1));

    // The menu is opened and the item chosen with Return, so that the path through an open menu is
    // tested, not only the action's trigger.
    m->menuBar()->setActiveAction(help->menuAction());
    QTRY_VERIFY(help->isVisible());
    help->setActiveAction(item);
    QTest::keyClick(help, Qt::Key_Return);
    QTRY_VERIFY(manual() && manual()->isVisible());
    QVERIFY(!help->isVisible());
    // Asked for again, the one manual window comes to the front.
    TManualForm *first = manual();
    // Closing must only hide the window: the same pointer is used again below, and a second window
    // or a deleted one would fail there.
    first->close();
    item->trigger();
    QVERIFY(!help->isVisible());
    QTRY_VERIFY(first->isVisible());
    QCOMPARE(manual(), first);
}

void ManualTest::everyLinkAndPictureIsThere()
{
    const QString html = manualSource();
    QVERIFY(!html.isEmpty());
    // All anchors are gathered before any link is checked, because a link may point to a place
    // further down the text.
    QStringList anchors;
    for (const QRegularExpressionMatch &match :
         QRegularExpression(QStringLiteral("<a name=\"([^\"]+)\"")).globalMatch(html))
        anchors << match.captured(1);
    int links = 0;
    for (const QRegularExpressionMatch &match :
         QRegularExpression(QStringLiteral("href=\"#([^\"]+)\"")).globalMatch(html)) {
        ++links;
        QVERIFY2(anchors.contains(match.captured(1)), qPrintable(match.captured(1)));
    }
    // A lower bound, so that a pattern that no longer matches the source cannot pass with no links
    // at all.
    QVERIFY(links >= 11);
    int pictures = 0;
    // The window has to be open because the pictures are also loaded through its browser's
    // document, by the path the page itself uses.
    openManual();
    QTextDocument *document = browser()->document();
    for (const QRegularExpressionMatch &match :
         QRegularExpression(QStringLiteral("<img src=\"([^\"]+)\"")).globalMatch(html)) {
        ++pictures;
        const QString name = match.captured(1);
        QVERIFY2(QFile::exists(QStringLiteral(":/manual/") + name), qPrintable(name));
        const QVariant image = document->resource(QTextDocument::ImageResource,
                                                  QUrl(QStringLiteral("qrc:/manual/") + name));
        // The document may hand back an image, a pixmap or the raw bytes; one that is not empty is
        // enough.
        QVERIFY2(!image.value<QImage>().isNull() || !image.value<QPixmap>().isNull() ||
                     !image.toByteArray().isEmpty(),
                 qPrintable(name));
    }
    QCOMPARE(pictures, 7);
}

void ManualTest::backAndContentsButtons()
{
    openManual();
    QTRY_VERIFY(manual() && manual()->isVisible());
    QVERIFY(!button("BackBtn")->isEnabled());
    // Moving to an anchor of the same page counts as a step in the history, which is what enables
    // the button.
    browser()->setSource(QUrl(QStringLiteral("qrc:/manual/manual.html#checks")));
    QVERIFY(button("BackBtn")->isEnabled());
    QTest::mouseClick(button("BackBtn"), Qt::LeftButton);
    QCOMPARE(browser()->source(), QUrl(QStringLiteral("qrc:/manual/manual.html")));
    QVERIFY(!button("BackBtn")->isEnabled());

    browser()->setSource(QUrl(QStringLiteral("qrc:/manual/manual.html#cli")));
    QTest::mouseClick(button("ContentsBtn"), Qt::LeftButton);
    // The contents are the page's address without an anchor, so the "#cli" part has to be gone.
    QCOMPARE(browser()->source(), QUrl(QStringLiteral("qrc:/manual/manual.html")));
}

void ManualTest::escapeClosesTheManual()
{
    QTest::keyClick(p->main(), Qt::Key_F1);
    QTRY_VERIFY(manual() && manual()->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(manual()));
    // Escape is sent to the browser inside the window, so the text view must not keep the key to
    // itself.
    QTest::keyClick(browser(), Qt::Key_Escape);
    QTRY_VERIFY(!manual()->isVisible());
    // The program goes on; the main window stays.
    QVERIFY(p->main()->isVisible());
}

void ManualTest::aboutBoxShowsTheReleaseBelowItsTexts()
{
    TAboutForm *about = p->about();
    QString version;
    QString title;
    // These starting values fail the comparison below if the box was never seen, as -1 is not
    // greater than 0.
    int versionTop = -1;
    int commentsBottom = 0;
    // Set up before the trigger, which does not return while the box is open. The texts and
    // positions are copied while it is up, and the click on its button ends the wait.
    const auto seen = whileModal(about, [&] {
        const auto *label = child<QLabel>(about, "Version");
        version = label->text();
        versionTop = label->geometry().top();
        commentsBottom = child<QLabel>(about, "Comments")->geometry().bottom();
        title = child<QLabel>(about, "Title")->text();
        QTest::mouseClick(child<QPushButton>(about, "BitBtn1"), Qt::LeftButton);
    });
    child<QAction>(p->main(), "AboutItem")->trigger();
    QVERIFY(*seen);
    QCOMPARE(version, QStringLiteral("Версия 1.1.0"));
    // A label's geometry is measured in its parent widget, with y growing downwards, so a greater
    // top means lower in the box.
    QVERIFY2(versionTop > commentsBottom, qPrintable(QString::number(versionTop)));
    QCOMPARE(title, QStringLiteral("Разработка междугородней сигнальной сети ОКС №7"));
}

QTEST_MAIN(ManualTest)
#include "forms_manual_test.moc"
