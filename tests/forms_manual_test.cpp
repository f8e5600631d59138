#include "forms_fixture.h"

#include "forms/About.h"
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
class ManualTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void f1OpensTheManual_data();
    void f1OpensTheManual();
    void helpMenuItemOpensTheManual();
    void everyLinkAndPictureIsThere();
    void backAndContentsButtons();
    void escapeClosesTheManual();
    void aboutBoxShowsTheReleaseBelowItsTexts();

private:
    TManualForm *manual() { return p->state.manualForm(); }
    static QString manualSource();

    std::unique_ptr<Program> p;
};

void ManualTest::init()
{
    p = std::make_unique<Program>();
    QVERIFY(QTest::qWaitForWindowActive(p->main()));
}

void ManualTest::cleanup()
{
    p.reset();
}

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
    TMainForm *m = p->main();
    QWidget *front = m;
    if (window != QLatin1String("main")) {
        m->KoefBtn->click();
        front = p->results();
        if (window == QLatin1String("structure")) {
            m->StructureBtn->click();
            front = p->state.resultStrForm();
        }
        QVERIFY(QTest::qWaitForWindowActive(front));
    }
    QVERIFY(!p->state.manualForm()->isVisible());

    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : front, Qt::Key_F1);

    QTRY_VERIFY(manual()->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(manual()));
    QCOMPARE(manual()->windowTitle(), QStringLiteral("Руководство пользователя"));
    QCOMPARE(manual()->ManualBrowser->source(), QUrl(QStringLiteral("qrc:/manual/manual.html")));
    const QString text = manual()->ManualBrowser->toPlainText();
    QVERIFY2(text.contains(QStringLiteral("1. Порядок работы")), qPrintable(text.left(200)));
    QVERIFY(text.contains(QStringLiteral("Проверки исходных данных и предупреждения")));
    QVERIFY(p->errors.isEmpty());
    QVERIFY(p->warnings.texts.isEmpty());
}

void ManualTest::helpMenuItemOpensTheManual()
{
    TMainForm *m = p->main();
    auto *help = m->menuBar()->findChild<QMenu *>("HelppItem");
    QVERIFY(help);
    QCOMPARE(help->title(), QStringLiteral("Справка"));
    QAction *item = nullptr;
    for (QAction *action : help->actions())
        if (action->text() == QStringLiteral("Руководство пользователя"))
            item = action;
    QVERIFY(item);
    // Above "О программе", with F1 beside it.
    QCOMPARE(help->actions().indexOf(item) + 1, help->actions().indexOf(m->AboutItem));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F1));

    m->menuBar()->setActiveAction(help->menuAction());
    QTRY_VERIFY(help->isVisible());
    help->setActiveAction(item);
    QTest::keyClick(help, Qt::Key_Return);
    QTRY_VERIFY(manual()->isVisible());
    QVERIFY(!help->isVisible());
    // Asked for again, the one manual window comes to the front.
    TManualForm *first = manual();
    first->close();
    item->trigger();
    QTRY_VERIFY(first->isVisible());
    QCOMPARE(manual(), first);
}

void ManualTest::everyLinkAndPictureIsThere()
{
    const QString html = manualSource();
    QVERIFY(!html.isEmpty());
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
    QVERIFY(links >= 11);
    int pictures = 0;
    QTextDocument *document = manual()->ManualBrowser->document();
    for (const QRegularExpressionMatch &match :
         QRegularExpression(QStringLiteral("<img src=\"([^\"]+)\"")).globalMatch(html)) {
        ++pictures;
        const QString name = match.captured(1);
        QVERIFY2(QFile::exists(QStringLiteral(":/manual/") + name), qPrintable(name));
        const QVariant image = document->resource(QTextDocument::ImageResource,
                                                  QUrl(QStringLiteral("qrc:/manual/") + name));
        QVERIFY2(!image.value<QImage>().isNull() || !image.value<QPixmap>().isNull() ||
                     !image.toByteArray().isEmpty(),
                 qPrintable(name));
    }
    QCOMPARE(pictures, 5);
}

void ManualTest::backAndContentsButtons()
{
    p->main()->ManualItem->trigger();
    QTRY_VERIFY(manual()->isVisible());
    QTextBrowser *browser = manual()->ManualBrowser;
    QVERIFY(!manual()->BackBtn->isEnabled());
    browser->setSource(QUrl(QStringLiteral("qrc:/manual/manual.html#checks")));
    QVERIFY(manual()->BackBtn->isEnabled());
    QTest::mouseClick(manual()->BackBtn, Qt::LeftButton);
    QCOMPARE(browser->source(), QUrl(QStringLiteral("qrc:/manual/manual.html")));
    QVERIFY(!manual()->BackBtn->isEnabled());

    browser->setSource(QUrl(QStringLiteral("qrc:/manual/manual.html#cli")));
    QTest::mouseClick(manual()->ContentsBtn, Qt::LeftButton);
    QCOMPARE(browser->source(), QUrl(QStringLiteral("qrc:/manual/manual.html")));
}

void ManualTest::escapeClosesTheManual()
{
    QTest::keyClick(p->main(), Qt::Key_F1);
    QTRY_VERIFY(manual()->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(manual()));
    QTest::keyClick(manual()->ManualBrowser, Qt::Key_Escape);
    QTRY_VERIFY(!manual()->isVisible());
    // The program goes on; the main window stays.
    QVERIFY(p->main()->isVisible());
}

void ManualTest::aboutBoxShowsTheReleaseBelowItsTexts()
{
    TAboutForm *about = p->state.aboutForm();
    QString version;
    int versionTop = -1;
    int commentsBottom = 0;
    QTimer::singleShot(0, about, [&] {
        auto *label = about->findChild<QLabel *>("Version");
        if (label) {
            version = label->text();
            versionTop = label->geometry().top();
        }
        commentsBottom = about->Comments->geometry().bottom();
        QTest::mouseClick(about->BitBtn1, Qt::LeftButton);
    });
    p->main()->AboutItem->trigger();
    QCOMPARE(version, QStringLiteral("Версия 1.1.0"));
    QVERIFY2(versionTop > commentsBottom, qPrintable(QString::number(versionTop)));
    QCOMPARE(about->Title->text(),
             QStringLiteral("Разработка междугородней сигнальной сети ОКС №7"));
}

QTEST_MAIN(ManualTest)
#include "forms_manual_test.moc"
