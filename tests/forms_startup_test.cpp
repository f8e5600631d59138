#include "tests/support/screen.h"
#include "tests/support/windowtest.h"

#include "compute/texts.h"
#include "forms/Compare.h"
#include "forms/Diagram.h"
#include "forms/Forecast.h"
#include "forms/ItuCheck.h"
#include "forms/LinkSets.h"
#include "forms/Manual.h"
#include "forms/pagecontrol.h"
#include "io/designfile.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>

// The program as it starts: the main window first, the others one by one while the user can
// already type.
class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void outputLibraryOnFirstUse();
    void typingAtOnceThenEveryWindow();
    void aCommandBeforeTheWindowsCreatesThem();
    void aPageInFrontBeforeItsTurnIsBuiltAtOnce_data();
    void aPageInFrontBeforeItsTurnIsBuiltAtOnce();
    void theServiceNotesAreInItalicsWhenSeen_data();
    void thePairListAsksForItsSizesBeforeItIsBuilt();
    void theServicesPageAsksForItsSizesBeforeItIsBuilt_data();
    void theServicesPageAsksForItsSizesBeforeItIsBuilt();
    void thePairListKeepsItsPlaceInTheTabOrder();
    void tabGoesFromPageToPageAsInAWindowBuiltAtOnce_data();
    void tabGoesFromPageToPageAsInAWindowBuiltAtOnce();
    void thePairListInFrontAtFirstPaintIsBuiltAtOnce();
    void theServiceNotesAreInItalicsWhenSeen();

private:
    // Starts the program as the window program does; firstShown runs once the main window has
    // been painted.
    void start(std::function<void()> firstShown);
    bool everyWindowExists() const;

    std::unique_ptr<QTemporaryDir> m_settings;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<RecordingPrompts> m_prompts;
    std::unique_ptr<Coordinator> m_windows;
};

void StartupTest::init()
{
    QStandardPaths::setTestModeEnabled(true);
    m_settings = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings->path());
    m_prompts = std::make_unique<RecordingPrompts>();
    m_state = std::make_unique<AppState>();
    m_state->setPrompts(m_prompts.get());
    m_windows = std::make_unique<Coordinator>(*m_state);
}

void StartupTest::cleanup()
{
    m_windows.reset();
    m_state.reset();
    m_prompts.reset();
    m_settings.reset();
}

void StartupTest::start(std::function<void()> firstShown)
{
    m_windows->start(std::move(firstShown));
    QVERIFY(QTest::qWaitForWindowExposed(m_windows->mainForm()));
}

bool StartupTest::everyWindowExists() const
{
    return m_windows->resultKoefForm() && m_windows->resultStrForm() && m_windows->optimalForm() &&
           m_windows->kmForm() && m_windows->aboutForm() && m_windows->ituCheckForm() &&
           m_state->windowPrompts().warningBox();
}

namespace {

// The libraries of Qt Charts and Print Support and the windows' output library that this
// process has loaded, by name. (Svg is left out: Qt's image plugin for SVG icons brings it in.)
QStringList outputLibrariesLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("/proc/self/maps unreadable")};
    const QString text = QString::fromLocal8Bit(maps.readAll());
    QStringList loaded;
    for (const char *name : {"libQt6Charts.so", "libQt6PrintSupport.so", "ss7plan-output.so"})
        if (text.contains(QLatin1String(name)))
            loaded << QString::fromLatin1(name);
    return loaded;
}

} // namespace

void StartupTest::outputLibraryOnFirstUse()
{
    // The program starts, and builds its hidden windows, without Qt Charts and Print Support;
    // the output library brings them in when the forecast's chart is first shown. (The
    // first test of this process, so that no earlier one has loaded them.)
    QStringList atFirstPaint{QStringLiteral("not painted")};
    start([&] { atFirstPaint = outputLibrariesLoaded(); });
    QTRY_VERIFY(atFirstPaint != QStringList{QStringLiteral("not painted")});
    QCOMPARE(atFirstPaint, QStringList());
    QTRY_VERIFY(everyWindowExists());
    QCOMPARE(outputLibrariesLoaded(), QStringList());

    TMainForm *main = m_windows->mainForm();
    child<QAction>(main, "KoffItem")->trigger();
    child<QAction>(main, "StructureItem")->trigger();
    child<QAction>(main, "ForecastItem")->trigger();
    QTRY_VERIFY(m_windows->forecastForm() && m_windows->forecastForm()->isVisible());
    const QStringList loaded = outputLibrariesLoaded();
    for (const char *name : {"libQt6Charts.so", "libQt6PrintSupport.so", "ss7plan-output.so"})
        QVERIFY2(loaded.contains(QLatin1String(name)), name);
    QVERIFY(child<QWidget>(m_windows->forecastForm(), "ForecastChart")->inherits("QChartView"));
    QVERIFY(m_prompts->errors.isEmpty());
}

void StartupTest::typingAtOnceThenEveryWindow()
{
    // The keys go in as soon as the main window is painted, some at once and some queued among
    // the windows still being created; each reaches the station list as typed.
    bool typed = false;
    bool hiddenAtFirst = false;
    start([&] {
        hiddenAtFirst = !m_windows->resultKoefForm() && !m_windows->ituCheckForm();
        auto *stations = child<GridView>(m_windows->mainForm(), "TipeStation_tabl");
        stations->setFocus(Qt::OtherFocusReason);
        stations->setCurrentIndex(stations->model()->index(1, 1));
        QTest::keyClick(stations, Qt::Key_Q);
        for (const auto &[key, text] : {std::pair{Qt::Key_W, "w"}, std::pair{Qt::Key_7, "7"}}) {
            QApplication::postEvent(QApplication::focusWidget(),
                                    new QKeyEvent(QEvent::KeyPress, key, {}, text));
            QApplication::postEvent(QApplication::focusWidget(),
                                    new QKeyEvent(QEvent::KeyRelease, key, {}, text));
        }
        typed = true;
    });
    QTRY_VERIFY(typed);
    QVERIFY(hiddenAtFirst);
    QTRY_VERIFY(everyWindowExists());
    auto *stations = child<GridView>(m_windows->mainForm(), "TipeStation_tabl");
    QVERIFY(stations->isEditing());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!stations->isEditing());
    QCOMPARE(QString::fromStdString(m_state->design.TipeStation_tabl.cell(1, 1)),
             QStringLiteral("qw7"));
    QVERIFY(m_windows->mainForm()->windowTitle().contains(QLatin1Char('*')));
    QVERIFY(m_prompts->errors.isEmpty());

    // Every window, from the main window's menus; the modal ones closed as soon as they are up.
    TMainForm *main = m_windows->mainForm();
    child<QAction>(main, "KoffItem")->trigger();
    QTRY_VERIFY(m_windows->resultKoefForm()->isVisible());
    child<QAction>(main, "StructureItem")->trigger();
    QTRY_VERIFY(m_windows->resultStrForm()->isVisible());
    // The new name heads the structure's matrices.
    QCOMPARE(QString::fromStdString(m_state->structure.Nagruz_tabl.cell(0, 1)),
             QString::fromStdString(m_state->design.TipeStation_tabl.cell(0, 1)));
    child<QAction>(main, "ItuCheckItem")->trigger();
    QTRY_VERIFY(m_windows->ituCheckForm()->isVisible());
    child<QAction>(main, "DiagramItem")->trigger();
    QTRY_VERIFY(m_windows->diagramForm() && m_windows->diagramForm()->isVisible());
    child<QAction>(main, "LinkSetsItem")->trigger();
    QTRY_VERIFY(m_windows->linkSetsForm()->isVisible());
    // The design compared with itself, as saved.
    const QString other = m_settings->filePath(QStringLiteral("other.json"));
    QCOMPARE(io::saveDesign(m_state->design, other), QString());
    m_prompts->openAnswer = other;
    child<QAction>(main, "CompareItem")->trigger();
    QTRY_VERIFY(m_windows->compareForm()->isVisible());
    child<QAction>(main, "ManualItem")->trigger();
    QTRY_VERIFY(m_windows->manualForm() && m_windows->manualForm()->isVisible());
    const auto modal = [&](QDialog *dialog, const char *item) {
        auto seen = whileModal(dialog, [] {});
        child<QAction>(main, item)->trigger();
        return *seen;
    };
    QVERIFY(modal(m_windows->aboutForm(), "AboutItem"));
    QVERIFY(modal(m_windows->optimalForm(), "OptimalItem"));
    TResultStrForm *str = m_windows->resultStrForm();
    str->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(str));
    clickRadio(child<QRadioButton>(str, "ZadRBtn"));
    auto seen = whileModal(m_windows->kmForm(), [] {});
    QTest::mouseClick(child<QPushButton>(str, "ZapisBtn"), Qt::LeftButton);
    QVERIFY(*seen);
    QVERIFY(m_prompts->errors.isEmpty());
}

void StartupTest::aCommandBeforeTheWindowsCreatesThem()
{
    // The coefficient command, given before the idle turns came to the results windows, creates
    // them and shows its results.
    start([&] {
        QVERIFY(!m_windows->resultKoefForm());
        child<QPushButton>(m_windows->mainForm(), "KoefBtn")->click();
        QVERIFY(everyWindowExists());
        QVERIFY(m_windows->resultKoefForm()->isVisible());
    });
    QTRY_VERIFY(m_windows->resultKoefForm() && m_windows->resultKoefForm()->isVisible());
    QVERIFY(child<QPushButton>(m_windows->mainForm(), "StructureBtn")->isEnabled());
    QCOMPARE(QString::fromStdString(m_state->coefficients.Nrc), QStringLiteral("586"));
}

void StartupTest::aPageInFrontBeforeItsTurnIsBuiltAtOnce_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("control");
    QTest::newRow("services, held by a stand-in") << 1 << "Wsus";
    QTest::newRow("lengths") << 2 << "Lenght_ISUP";
}

void StartupTest::aPageInFrontBeforeItsTurnIsBuiltAtOnce()
{
    // At first paint the pages in front are built, and stand-ins of the widest pages (services,
    // capacities) give the window the size they need; a page brought to the front before its
    // turn is built at once. Once every page is there the window has grown to what they need,
    // within the screen.
    QFETCH(int, page);
    QFETCH(QString, control);
    QSize first;
    QWidget *atFirst = nullptr;
    QWidget *inFront = nullptr;
    start([&] {
        TMainForm *main = m_windows->mainForm();
        first = main->size();
        atFirst = main->findChild<QWidget *>(control);
        child<QTabWidget>(main, "PageControl1")->setCurrentIndex(page);
        inFront = main->findChild<QWidget *>(control);
    });
    QTRY_VERIFY(everyWindowExists());
    QVERIFY(!atFirst);
    QVERIFY(inFront);
    QVERIFY(inFront->isVisible());
    QCOMPARE(child<QLineEdit>(m_windows->mainForm(), "Wsus")->text(),
             QString::fromStdString(m_state->design.fields.Wsus));
    QVERIFY(child<GridView>(m_windows->mainForm(), "Emcost_tabl"));
    TMainForm *main = m_windows->mainForm();
    QTRY_COMPARE(main->size(), main->sizeHint().expandedTo(first).boundedTo(
                                   main->screen()->availableGeometry().size() -
                                   (main->frameGeometry().size() - main->size())));
    QVERIFY(m_prompts->errors.isEmpty());
}

void StartupTest::theServiceNotesAreInItalicsWhenSeen_data()
{
    QTest::addColumn<bool>("inFrontAtOnce");
    QTest::newRow("brought to the front at first paint") << true;
    QTest::newRow("after the idle turns") << false;
}

void StartupTest::theServiceNotesAreInItalicsWhenSeen()
{
    // The notes under the service groups are set in italics, whether the services page comes to
    // the front before the hidden pages were built or after.
    QFETCH(bool, inFrontAtOnce);
    const char *notes[] = {"Label9", "Label12", "Label14", "Label16", "Label18"};
    QStringList upright{QStringLiteral("not painted")};
    const auto notInItalics = [&] {
        QStringList found;
        for (const char *name : notes)
            if (!child<QLabel>(m_windows->mainForm(), name)->font().italic())
                found << QString::fromLatin1(name);
        return found;
    };
    start([&] {
        if (!inFrontAtOnce)
            return;
        child<QTabWidget>(m_windows->mainForm(), "PageControl1")->setCurrentIndex(1);
        upright = notInItalics();
    });
    QTRY_VERIFY(everyWindowExists());
    if (inFrontAtOnce)
        QCOMPARE(upright, QStringList());
    QCOMPARE(notInItalics(), QStringList());
    // Each note reads as the page shows it, beside the normal captions.
    auto *note = child<QLabel>(m_windows->mainForm(), "Label9");
    QCOMPARE(note->text(), QString::fromUtf8(compute::kBothSidesNote));
    QVERIFY(!child<QLabel>(m_windows->mainForm(), "Label7")->font().italic());
    QVERIFY(m_prompts->errors.isEmpty());
}

namespace {

// Whether a page asks for the same size before and once it is built; says what differs.
bool sameSize(const char *what, QSize before, QSize built)
{
    if (before != built)
        qWarning("%s: %dx%d before, %dx%d built", what, before.width(), before.height(),
                 built.width(), built.height());
    return before == built;
}

} // namespace

void StartupTest::thePairListAsksForItsSizesBeforeItIsBuilt()
{
    // The capacity page's grid follows with the hidden pages; until then the page asks its
    // layout for what it asks for with the grid there, so that the window opens at the size it
    // keeps.
    QSize hintAtFirst;
    QSize leastAtFirst;
    bool builtAtFirst = true;
    QSize first;
    start([&] {
        TMainForm *main = m_windows->mainForm();
        builtAtFirst = main->findChild<GridView *>("Emcost_tabl") != nullptr;
        QWidget *page = child<QWidget>(main, "TabSheet7");
        hintAtFirst = page->sizeHint();
        leastAtFirst = page->minimumSizeHint();
        first = main->size();
    });
    QTRY_VERIFY(everyWindowExists());
    QVERIFY(!builtAtFirst);
    TMainForm *main = m_windows->mainForm();
    auto *pairs = child<GridView>(main, "Emcost_tabl");
    QVERIFY(!main->findChild<QWidget *>("GridStandIn"));
    QWidget *page = child<QWidget>(main, "TabSheet7");
    QVERIFY(sameSize("hint", hintAtFirst, page->sizeHint()));
    QVERIFY(sameSize("least", leastAtFirst, page->minimumSizeHint()));
    // The list itself: its columns fitted to the pairs' names and counts, the hint as wide as
    // all of them beside the scroll bar.
    QVERIFY(pairs->columnWidth(0) > 100 || pairs->columnWidth(2) > 100);
    QCOMPARE(pairs->sizeHint().width(),
             2 * pairs->frameWidth() +
                 pairs->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, pairs) +
                 pairs->columnWidth(0) + pairs->columnWidth(1) + pairs->columnWidth(2));
    QVERIFY(m_prompts->errors.isEmpty());
}

void StartupTest::theServicesPageAsksForItsSizesBeforeItIsBuilt_data()
{
    // The stand-in measures the page's kinds of caption, field and arrow control as the page
    // would hold them: in its fonts (a font of the groups' own reaches what they hold) and style.
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("groupPointSize");
    QTest::newRow("the usual look") << QString() << 0 << false << 0;
    QTest::newRow("a large font") << QString() << 15 << false << 0;
    QTest::newRow("a small bold font") << QString() << 7 << true << 0;
    QTest::newRow("a larger font in the groups") << QString() << 0 << false << 13;
    QTest::newRow("the Windows style") << QStringLiteral("Windows") << 0 << false << 0;
}

void StartupTest::theServicesPageAsksForItsSizesBeforeItIsBuilt()
{
    // The services page follows with the hidden pages; until then the page asks its layout for
    // what it asks for with its groups, captions and fields there, so that the window opens at
    // the size it keeps.
    QFETCH(QString, style);
    QFETCH(int, pointSize);
    QFETCH(bool, bold);
    QFETCH(int, groupPointSize);
    const QFont usualFont = QApplication::font();
    const QString usualStyle = QApplication::style()->name();
    const auto restore = qScopeGuard([&] {
        // Also drops the groups' own font.
        QApplication::setFont(usualFont);
        QApplication::setStyle(usualStyle);
    });
    if (!style.isEmpty())
        QApplication::setStyle(style);
    QFont font = usualFont;
    if (pointSize)
        font.setPointSize(pointSize);
    font.setBold(bold);
    QApplication::setFont(font);
    if (groupPointSize) {
        QFont groups = font;
        groups.setPointSize(groupPointSize);
        QApplication::setFont(groups, "QGroupBox");
    }

    QSize hintAtFirst;
    QSize leastAtFirst;
    bool builtAtFirst = true;
    start([&] {
        TMainForm *main = m_windows->mainForm();
        builtAtFirst = main->findChild<QLineEdit *>("Wsus") != nullptr;
        QWidget *page = child<QWidget>(main, "TabSheet2");
        hintAtFirst = page->sizeHint();
        leastAtFirst = page->minimumSizeHint();
    });
    QTRY_VERIFY(everyWindowExists());
    QVERIFY(!builtAtFirst);
    TMainForm *main = m_windows->mainForm();
    QVERIFY(child<QLineEdit>(main, "Wccl")->isVisibleTo(main->findChild<QWidget *>("TabSheet2")));
    QWidget *page = child<QWidget>(main, "TabSheet2");
    QVERIFY(sameSize("hint", hintAtFirst, page->sizeHint()));
    QVERIFY(sameSize("least", leastAtFirst, page->minimumSizeHint()));
    QVERIFY(m_prompts->errors.isEmpty());
}

void StartupTest::thePairListKeepsItsPlaceInTheTabOrder()
{
    // Ctrl+Tab leaves the pair list for the command buttons, as it did when the page was built
    // with the station list: the pages' controls follow each other, then the buttons below.
    start({});
    QTRY_VERIFY(everyWindowExists());
    TMainForm *main = m_windows->mainForm();
    QStringList order;
    QWidget *stations = child<GridView>(main, "TipeStation_tabl");
    QWidget *pairs = child<GridView>(main, "Emcost_tabl");
    QWidget *at = stations;
    do {
        const bool inside = (at != stations && stations->isAncestorOf(at)) ||
                            (at != pairs && pairs->isAncestorOf(at));
        if ((at->focusPolicy() & Qt::TabFocus) && !inside)
            order << at->objectName();
        at = at->nextInFocusChain();
    } while (order.size() < 8 && at != stations);
    QCOMPARE(order,
             (QStringList{QStringLiteral("TipeStation_tabl"), QStringLiteral("Sviaznost_tabl"),
                          QStringLiteral("Sim1Btn"), QStringLiteral("Emcost_tabl"),
                          QStringLiteral("Rez_tabl"), QStringLiteral("RezTablBtn"),
                          QStringLiteral("SimBtn"), QStringLiteral("KoefBtn")}));

    // And the keys take that way: from the list's page in front to "Нахождение коэффициентов".
    child<QTabWidget>(main, "PC2")->setCurrentIndex(2);
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    pairs->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), pairs);
    QTest::keyClick(pairs, Qt::Key_Tab, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>(main, "KoefBtn"));
    QVERIFY(m_prompts->errors.isEmpty());
}

void StartupTest::tabGoesFromPageToPageAsInAWindowBuiltAtOnce_data()
{
    // The last control of a page built after the first paint, the pages in front, and where
    // Tab (Ctrl+Tab out of a grid) goes from it: to the next page's controls, then the buttons.
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("lengths to the station count") << 2 << 0 << "Lenght_ISUP"
                                                  << "Ntipestation";
    QTest::newRow("services to the station count") << 1 << 0 << "Wccl"
                                                   << "Ntipestation";
    QTest::newRow("statistics to the station count") << 3 << 0 << "Kisp"
                                                     << "Ntipestation";
    QTest::newRow("connectivity to the buttons") << 0 << 1 << "Sim1Btn"
                                                 << "KoefBtn";
    QTest::newRow("reservation to the buttons") << 0 << 3 << "SimBtn"
                                                << "KoefBtn";
    QTest::newRow("pair list to the buttons") << 0 << 2 << "Emcost_tabl"
                                              << "KoefBtn";
    // "Вычисление структуры" is not enabled before the coefficients.
    QTest::newRow("the last button round to the tabs") << 0 << 0 << "CloseBtn"
                                                       << "TabBar";
}

void StartupTest::tabGoesFromPageToPageAsInAWindowBuiltAtOnce()
{
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(QString, from);
    QFETCH(QString, to);
    start({});
    QTRY_VERIFY(everyWindowExists());
    TMainForm *main = m_windows->mainForm();

    // The whole chain, page by page in the order of the tabs, then the buttons below.
    QStringList order;
    QWidget *first = child<QWidget>(main, "Lenght_MTP");
    QWidget *at = first;
    do {
        bool inGrid = false;
        for (QWidget *w = at->parentWidget(); w && !inGrid; w = w->parentWidget())
            inGrid = qobject_cast<GridView *>(w) != nullptr;
        if ((at->focusPolicy() & Qt::TabFocus) && !inGrid)
            order << at->objectName();
        at = at->nextInFocusChain();
    } while (at != first && order.size() < 60);
    order = order.mid(0, order.indexOf(QStringLiteral("StructureBtn")) + 1);
    QCOMPARE(order.join(QLatin1Char(' ')),
             QStringLiteral("Lenght_MTP Lenght_Chet Wisdn CheckBox2 Wuser CheckBox3 Wrouming "
                            "CheckBox1 Wbitstafing CheckBox4 Kdobav Ymax ServicesScroll CheckBox5 "
                            "Wsus Wres CheckBox6 Winf Winr CheckBox7 Wcpg CheckBox8 Wcon "
                            "CheckBox9 Wccl Lenght_ISUP ISHOD_tabl DLIT_tabl Kisp Ntipestation "
                            "TipeStation_tabl Sviaznost_tabl Sim1Btn Emcost_tabl Rez_tabl "
                            "RezTablBtn SimBtn KoefBtn CloseBtn StructureBtn"));

    // And the keys take that way.
    child<QTabWidget>(main, "PageControl1")->setCurrentIndex(left);
    child<QTabWidget>(main, "PC2")->setCurrentIndex(right);
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    QWidget *origin = child<QWidget>(main, qPrintable(from));
    origin->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), origin);
    const Qt::KeyboardModifiers keys =
        qobject_cast<GridView *>(origin) ? Qt::ControlModifier : Qt::NoModifier;
    QTest::keyClick(origin, Qt::Key_Tab, keys);
    QTRY_VERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
    if (to == QLatin1String("TabBar"))
        QCOMPARE(QApplication::focusWidget()->parentWidget(), child<QWidget>(main, "PageControl1"));
    QVERIFY(m_prompts->errors.isEmpty());
}

void StartupTest::thePairListInFrontAtFirstPaintIsBuiltAtOnce()
{
    // The capacity page brought to the front before its turn shows its grid at once.
    GridView *inFront = nullptr;
    start([&] {
        child<QTabWidget>(m_windows->mainForm(), "PC2")->setCurrentIndex(2);
        inFront = m_windows->mainForm()->findChild<GridView *>("Emcost_tabl");
    });
    QTRY_VERIFY(inFront);
    QTRY_VERIFY(inFront->isVisible());
    QCOMPARE(inFront->model()->rowCount(), m_state->design.Emcost_tabl.rowCount());
    QVERIFY(!m_windows->mainForm()->findChild<QWidget *>("GridStandIn"));
    QTRY_VERIFY(everyWindowExists());
    QVERIFY(m_prompts->errors.isEmpty());
}

SS7_TEST_MAIN_ON_SCREEN(StartupTest, 1400, 1000)
#include "forms_startup_test.moc"
