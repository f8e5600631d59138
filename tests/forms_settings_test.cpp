/*
 * Checks that window geometry, the selected page, splitter sizes, recent files and the last folder
 * survive in QSettings, and that damaged values fall back to defaults. init() gives each test
 * function and data row an empty temporary folder and points QSettings there, after initTestCase()
 * has set the names that form the file path. Tests write through one QSettings object, let it go
 * out of scope, and read through another into a new sample window. The last test instead asks
 * findSettingsPlace() for a place it must refuse and checks that nothing is written.
 */
#include "forms/recentfiles.h"
#include "forms/settingsplace.h"
#include "forms/windowmemory.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

namespace {

// A window with what the program's windows have: pages and a splitter, found by name.
std::unique_ptr<QWidget> sampleWindow()
{
    // The object names are part of the settings keys, such as SampleForm/pos, page/Pages and
    // splitter/Splitter, so a renamed widget would no longer find its value.
    auto window = std::make_unique<QWidget>();
    window->setObjectName("SampleForm");
    auto *layout = new QVBoxLayout(window.get());
    auto *pages = new QTabWidget;
    pages->setObjectName("Pages");
    for (const char *caption : {"Первая", "Вторая", "Третья"})
        pages->addTab(new QLabel(caption), caption);
    auto *splitter = new QSplitter;
    splitter->setObjectName("Splitter");
    splitter->addWidget(new QLabel("слева"));
    splitter->addWidget(new QLabel("справа"));
    // Adding the pages and the splitter to the layout makes the window their parent, so the
    // returned pointer owns everything created here.
    layout->addWidget(pages);
    layout->addWidget(splitter);
    // These are the defaults, 300 by 200 at (40, 30), that the tests for unreadable values compare
    // with. Change them together.
    window->resize(300, 200);
    window->move(40, 30);
    return window;
}

QTabWidget *pagesOf(QWidget *w)
{
    return w->findChild<QTabWidget *>("Pages");
}

QSplitter *splitterOf(QWidget *w)
{
    return w->findChild<QSplitter *>("Splitter");
}

} // namespace

// Windows, recent files and the last folder kept in the user's settings between runs.
class SettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void windowComesBackAsItWasLeft();
    void unreadableValuesGiveTheDefaults_data();
    void unreadableValuesGiveTheDefaults();
    void brokenSettingsFileGivesTheDefaults();
    void positionOffEveryScreenIsBroughtBack_data();
    void positionOffEveryScreenIsBroughtBack();
    void recentFilesNewestFirstAtMostEight();
    void recentFilesFromABrokenFile();
    void unusableHomeKeepsNoSettings_data();
    void unusableHomeKeepsNoSettings();

private:
    QString settingsFile() const { return QSettings().fileName(); }
    // Replaced by init() before each test; the old folder is deleted with its contents when the
    // pointer lets go of it.
    std::unique_ptr<QTemporaryDir> dir;
};

void SettingsTest::initTestCase()
{
    // Test mode and both names have to be set before the first QSettings object, because the
    // default constructor takes its file path from the names.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("ss7plan-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("forms_settings_test"));
}

void SettingsTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    // Set again for each test, as the folder is new each time. The check that follows stops a test
    // whose settings would land outside it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir->path());
    QVERIFY(settingsFile().startsWith(dir->path()));
}

void SettingsTest::windowComesBackAsItWasLeft()
{
    {
        auto window = sampleWindow();
        // The window is shown before its state is changed, because a splitter has real sizes only
        // after it has been laid out.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->resize(420, 310);
        window->move(120, 90);
        pagesOf(window.get())->setCurrentIndex(2);
        splitterOf(window.get())->setSizes({60, 300});
        QSettings settings;
        saveWindowState(settings, window.get());
    }
    // The block above has ended, so its QSettings object has been destroyed and has written its
    // values to the disk.
    QVERIFY(QFile::exists(settingsFile()));

    auto window = sampleWindow();
    QSettings settings;
    // Size, position and page are compared while the window is still hidden, which shows that they
    // are restored before the first show. The splitter has to wait until it is laid out.
    restoreWindowState(settings, window.get());
    QCOMPARE(window->size(), QSize(420, 310));
    QCOMPARE(window->pos(), QPoint(120, 90));
    QCOMPARE(pagesOf(window.get())->currentIndex(), 2);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QList<int> sizes = splitterOf(window.get())->sizes();
    // Compares a proportion and not pixels, since the splitter spreads the sizes over the width it
    // gets. Saved as 60 to 300, the left part is a fifth of the right one; an untouched splitter
    // would not come below half.
    QVERIFY2(sizes.at(0) < sizes.at(1) / 2, qPrintable(QString::number(sizes.at(0))));
}

void SettingsTest::unreadableValuesGiveTheDefaults_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("position as a text") << "pos" << QVariant(QStringLiteral("слева вверху"));
    QTest::newRow("size as a number") << "size" << QVariant(500);
    QTest::newRow("size negative") << "size" << QVariant(QSize(-5, 200));
    QTest::newRow("size empty") << "size" << QVariant(QSize(0, 0));
    // The sample window has three pages, numbered 0 to 2, so 3 is the first number past the end
    // and -1 the first before the start.
    QTest::newRow("page beyond the last") << "page/Pages" << QVariant(3);
    QTest::newRow("page negative") << "page/Pages" << QVariant(-1);
    QTest::newRow("page as a text") << "page/Pages" << QVariant(QStringLiteral("вторая"));
    QTest::newRow("splitter garbage") << "splitter/Splitter" << QVariant(QByteArray("\x01\x02"));
    QTest::newRow("splitter as a text") << "splitter/Splitter" << QVariant(QStringLiteral("1,2"));
}

void SettingsTest::unreadableValuesGiveTheDefaults()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    {
        QSettings settings;
        // Plants a single bad value and leaves the other keys absent, so a wrong result points to
        // the key named in the data row.
        settings.setValue(QStringLiteral("SampleForm/") + key, value);
    }
    auto window = sampleWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The default splitter sizes depend on the layout, so they are measured in this same window
    // just before the restore.
    const QList<int> defaultSizes = splitterOf(window.get())->sizes();
    QSettings settings;
    restoreWindowState(settings, window.get());
    QCOMPARE(window->size(), QSize(300, 200));
    QCOMPARE(window->pos(), QPoint(40, 30));
    QCOMPARE(pagesOf(window.get())->currentIndex(), 0);
    QCOMPARE(splitterOf(window.get())->sizes(), defaultSizes);
}

void SettingsTest::brokenSettingsFileGivesTheDefaults()
{
    QFile file(settingsFile());
    // No QSettings object has written anything yet, so the folder for the file has to be made
    // here.
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The length is passed because the text contains a zero byte inside the group name; without it
    // the write would end there.
    file.write("[SampleForm\x00\xff\xfe]\npos=@Point(\nsize=@Size(1 2 3 4 5\n\x01\x02page/Pages=",
               60);
    file.close();
    auto window = sampleWindow();
    QSettings settings;
    restoreWindowState(settings, window.get());
    QCOMPARE(window->size(), QSize(300, 200));
    QCOMPARE(window->pos(), QPoint(40, 30));
    QCOMPARE(pagesOf(window.get())->currentIndex(), 0);
    QCOMPARE(recentfiles::list(), QStringList());
}

void SettingsTest::positionOffEveryScreenIsBroughtBack_data()
{
    // The rows are built from the real screen, so the expected places hold whatever its size or
    // origin.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("expected");
    // QRect::right() is the last column inside the rectangle, hence 299 and not 300: with a right
    // edge of 799 a window of 300 starts at 500 and ends at 799.
    QTest::newRow("far right") << QPoint(screen.right() + 2000, 100) << QSize(300, 200)
                               << QRect(screen.right() - 299, 100, 300, 200);
    QTest::newRow("far left and up")
        << QPoint(-5000, -4000) << QSize(300, 200) << QRect(screen.left(), screen.top(), 300, 200);
    // The lower 50 rows of this window would still be visible, 200 - 150, yet it is moved down,
    // because a title bar out of reach leaves nothing to drag it by.
    QTest::newRow("title bar above the screen")
        << QPoint(100, screen.top() - 150) << QSize(300, 200) << QRect(100, screen.top(), 300, 200);
    // A window larger than the screen is also shrunk, so the expected rectangle is the available
    // area itself.
    QTest::newRow("larger than the screen, off it")
        << QPoint(screen.right() + 10, screen.bottom() + 10)
        << QSize(screen.width() + 500, screen.height() + 500) << screen;
    // Being partly outside is allowed: this window keeps its place, which guards against pulling
    // back every window that crosses an edge.
    QTest::newRow("half on the screen stays")
        << QPoint(screen.right() - 150, 100) << QSize(300, 200)
        << QRect(screen.right() - 150, 100, 300, 200);
}

void SettingsTest::positionOffEveryScreenIsBroughtBack()
{
    QFETCH(QPoint, pos);
    QFETCH(QSize, size);
    QFETCH(QRect, expected);
    {
        QSettings settings;
        settings.setValue(QStringLiteral("SampleForm/pos"), pos);
        settings.setValue(QStringLiteral("SampleForm/size"), size);
    }
    auto window = sampleWindow();
    QSettings settings;
    restoreWindowState(settings, window.get());
    QCOMPARE(QRect(window->pos(), window->size()), expected);
}

void SettingsTest::recentFilesNewestFirstAtMostEight()
{
    QCOMPARE(recentfiles::list(), QStringList());
    QCOMPARE(recentfiles::lastFolder(), QString());
    QStringList paths;
    // The files are never created; the list is expected to hold paths whether or not they exist.
    for (int i = 1; i <= 9; ++i)
        paths << dir->filePath(QStringLiteral("plan%1.json").arg(i));
    for (const QString &path : paths)
        recentfiles::add(path);
    QStringList expected;
    // Nine paths go in and eight stay: the list runs from plan9 down to plan2, and plan1, the
    // oldest, drops out. Index i - 1 is needed because paths starts at plan1.
    for (int i = 9; i >= 2; --i)
        expected << paths.at(i - 1);
    QCOMPARE(recentfiles::list(), expected);

    // Opening one again brings it to the front, spelt either way.
    recentfiles::add(dir->path() + QStringLiteral("/./plan4.json"));
    // Index 3 is plan4. The path added with /./ must come back in its plain form, move to the
    // front and replace the earlier entry, so the size stays 8 and the count 1.
    QCOMPARE(recentfiles::list().first(), paths.at(3));
    QCOMPARE(recentfiles::list().size(), 8);
    QCOMPARE(recentfiles::list().count(paths.at(3)), 1);
    QCOMPARE(recentfiles::lastFolder(), dir->path());

    recentfiles::remove(paths.at(8));
    QVERIFY(!recentfiles::list().contains(paths.at(8)));
    QCOMPARE(recentfiles::list().size(), 7);

    // Kept in the settings file for the next run.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir->path());
    // Reads the key directly and not through recentfiles, so the check covers what is stored:
    // eight entries less the removed plan9.
    QCOMPARE(QSettings().value(QStringLiteral("recentFiles")).toStringList().size(), 7);
}

void SettingsTest::recentFilesFromABrokenFile()
{
    {
        QSettings settings;
        // Of the four entries the number, the empty text and the repeated path are dropped, which
        // leaves /a.json once.
        settings.setValue(QStringLiteral("recentFiles"),
                          QVariantList{QVariant(5), QString(), QStringLiteral("/a.json"),
                                       QStringLiteral("/a.json")});
        settings.setValue(QStringLiteral("lastFolder"), QSize(1, 2));
    }
    QCOMPARE(recentfiles::list(), QStringList{QStringLiteral("/a.json")});
    QCOMPARE(recentfiles::lastFolder(), QString());
}

void SettingsTest::unusableHomeKeepsNoSettings_data()
{
    // HERE stands for the test's own folder.
    QTest::addColumn<QByteArray>("configHome");
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QString>("problem");
    QTest::newRow("a FIFO in place of the settings file")
        << QByteArray("HERE/config") << QByteArray()
        << QStringLiteral("файл настроек «HERE/config/ss7plan-tests/forms_settings_test.conf» — "
                          "это не обычный файл, а именованный канал (FIFO): расположение окон и "
                          "последние файлы не сохраняются");
    QTest::newRow("HOME unset") << QByteArray() << QByteArray()
                                << QStringLiteral("домашний каталог не задан (HOME): расположение "
                                                  "окон и последние файлы не сохраняются");
    // Relative paths count as not set, so this row expects the same message as the one with both
    // values empty.
    QTest::newRow("HOME relative") << QByteArray("config") << QByteArray("home")
                                   << QStringLiteral("домашний каталог не задан (HOME): "
                                                     "расположение окон и последние файлы не "
                                                     "сохраняются");
    QTest::newRow("HOME missing")
        << QByteArray() << QByteArray("HERE/nonexistent/home")
        << QStringLiteral("домашнего каталога «HERE/nonexistent/home» нет: расположение окон и "
                          "последние файлы не сохраняются");
}

// Without a usable home the windows start with their defaults, nothing is read (a FIFO would
// hold the program) and nothing is created anywhere.
void SettingsTest::unusableHomeKeepsNoSettings()
{
    QFETCH(QByteArray, configHome);
    QFETCH(QByteArray, home);
    QFETCH(QString, problem);
    configHome.replace("HERE", QFile::encodeName(dir->path()));
    home.replace("HERE", QFile::encodeName(dir->path()));
    problem.replace(QStringLiteral("HERE"), dir->path());
    QVERIFY(QDir().mkpath(dir->filePath("config/ss7plan-tests")));
    // The FIFO is made for each data row, but only the first row's configHome leads to it. Opening
    // a FIFO for reading waits for a writer, so code that tried to read it would hang here and not
    // just fail.
    QCOMPARE(
        ::mkfifo(QFile::encodeName(dir->filePath("config/ss7plan-tests/forms_settings_test.conf"))
                     .constData(),
                 0600),
        0);
    // The listing is taken after the test's own folder and FIFO exist, so any later difference
    // comes from the code under test.
    const QStringList before = QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const SettingsPlace place = findSettingsPlace(
        configHome, home, QStringLiteral("ss7plan-tests/forms_settings_test.conf"));
    QCOMPARE(place.problem, problem);
    QVERIFY(place.folder.isEmpty());
    useSettingsPlace(place);
    auto window = sampleWindow();
    {
        QSettings settings;
        restoreWindowState(settings, window.get());
        QCOMPARE(pagesOf(window.get())->currentIndex(), 0);
        saveWindowState(settings, window.get());
    }
    // Restoring, saving and adding a recent file are all tried with the refused place in use,
    // since each could create a settings file.
    recentfiles::add(dir->filePath("a.json"));
    QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(!QFileInfo::exists(QStringLiteral("/dev/null/ss7plan")));

    // A home that is there, with the settings file not yet written, keeps them.
    const SettingsPlace usable = findSettingsPlace({}, QFile::encodeName(dir->path()),
                                                   QStringLiteral("ss7plan/ss7plan.conf"));
    // An empty configHome falls back to .config below the home folder. That folder does not exist
    // yet, as the one made above is config without the dot, so an existing home is enough.
    QCOMPARE(usable.problem, QString());
    QCOMPARE(usable.folder, dir->path() + QStringLiteral("/.config"));
}

QTEST_MAIN(SettingsTest)
#include "forms_settings_test.moc"
