/*
 * Shows the results of the structure computation on several pages and, from the last one, starts
 * the optimisation of the network. The grids are created over tables in the shared state; the
 * threshold fields are copied to and from the design's fields by their change handlers. User
 * actions pass through runCommand, which calls the handler that does the work, and other windows
 * are reached by signals. Leaving this window for another one of the program puts both pairs of
 * radio buttons back to their defaults, so code that may open a window has to read the selections
 * first. Much of the activation handling at the end serves to tell such leaving from a mere switch
 * to another program.
 */
#include "forms/ResultStructure.h"

#include "compute/fields.h"
#include "compute/session.h"
#include "compute/texts.h"
#include "forms/appstate.h"
#include "forms/gridmodel.h"
#include "forms/gridview.h"
#include "forms/handler.h"
#include "forms/history.h"
#include "forms/pagecontrol.h"
#include "forms/stalemark.h"
#include "forms/updown.h"
#include "forms/windowparts.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

namespace {

// Read-only stops typing but not setText, so the value can still be changed from code, and
// textChanged is emitted as usual.
QLineEdit *makeReadOnlyEdit(QWidget *parent, const char *name, const QString &hint)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setToolTip(hint);
    edit->setFixedWidth(40);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

} // namespace

// The window has no parent and keeps only a reference to the state, which must outlive it. The
// tabs appear in the order of the addPage calls, so the sheets stand as 1, 2, 4, 5, 3 whatever
// their names suggest.
TResultStrForm::TResultStrForm(AppState &state) : QWidget(nullptr, Qt::Window), m_state(state)
{
    setObjectName("ResultStrForm");
    setWindowTitle(QString::fromUtf8(compute::kStructureSection));
    compute::StructureResults &results = state.structure;

    PageControl1 = new PageControl(this);
    PageControl1->setObjectName("PageControl1");

    const QString loadCaption = QString::fromUtf8(compute::kLoadCaption);
    TabSheet1 = PageControl1->addPage(QString::fromUtf8(compute::kLoadPage), "TabSheet1");
    Label1 = parts::makeCentredLabel(loadCaption, TabSheet1, "Label1");
    Nagruz_tabl = makeGrid("Nagruz_tabl", results.Nagruz_tabl,
                           QString::fromUtf8(compute::kNagruzHint), TabSheet1);
    auto *page1 = new QVBoxLayout(TabSheet1);
    page1->addWidget(Label1);
    page1->addWidget(Nagruz_tabl, 1);

    TabSheet2 = PageControl1->addPage(QString::fromUtf8(compute::kWithReservation), "TabSheet2");
    Label2 = parts::makeCentredLabel(loadCaption, TabSheet2, "Label2");
    Rezerv_tabl = makeGrid("Rezerv_tabl", results.Rezerv_tabl,
                           QString::fromUtf8(compute::kRezervHint), TabSheet2);
    auto *page2 = new QVBoxLayout(TabSheet2);
    page2->addWidget(Label2);
    page2->addWidget(Rezerv_tabl, 1);

    TabSheet4 = PageControl1->addPage(QString::fromUtf8(compute::kLinksPage), "TabSheet4");
    Label3 =
        parts::makeCentredLabel(QString::fromUtf8(compute::kLinksCaption), TabSheet4, "Label3");
    Zveno_tabl = makeGrid("Zveno_tabl", results.Zveno_tabl, QString::fromUtf8(compute::kZvenoHint),
                          TabSheet4);
    UnRezRBtn = new QRadioButton(QString::fromUtf8(compute::kWithoutReservation), TabSheet4);
    UnRezRBtn->setObjectName("UnRezRBtn");
    RezRBtn = new QRadioButton(QString::fromUtf8(compute::kWithReservation), TabSheet4);
    RezRBtn->setObjectName("RezRBtn");
    // Checked before the handlers are connected, so choosing the default here does not run
    // RezRBtnClick and refill the link table during construction.
    RezRBtn->setChecked(true);
    onSelected(UnRezRBtn, &TResultStrForm::UnRezRBtnClick);
    onSelected(RezRBtn, &TResultStrForm::RezRBtnClick);
    auto *page4 = new QVBoxLayout(TabSheet4);
    page4->addWidget(Label3);
    page4->addWidget(Zveno_tabl, 1);
    auto *sources = new QHBoxLayout;
    sources->addWidget(UnRezRBtn);
    sources->addStretch(1);
    sources->addWidget(RezRBtn);
    page4->addLayout(sources);

    TabSheet5 = PageControl1->addPage(QString::fromUtf8(compute::kRoutesPage), "TabSheet5");
    Marshrut_tabl = makeGrid("Marshrut_tabl", results.Marshrut_tabl, QString(), TabSheet5);
    // The window opens with all six columns of the routing table in sight.
    Marshrut_tabl->setWholeWidthHint(true);
    (new QVBoxLayout(TabSheet5))->addWidget(Marshrut_tabl);

    TabSheet3 = PageControl1->addPage(QString::fromUtf8(compute::kOptimisationPage), "TabSheet3");
    buildOptimisationPage();

    CloseBtn = parts::makeCloseButton(this);
    CloseBtn->setDefault(true);
    connect(CloseBtn, &QPushButton::clicked, this,
            [this] { command(&TResultStrForm::CloseBtnClick); });
    // CloseBtn is the window's default and cancel button.
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        // Outside a QDialog the default flag does not make Enter press a button, so both Enter
        // keys are bound to pressDefault, which gives a focused button precedence over CloseBtn.
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, &TResultStrForm::pressDefault);
    }
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape goes straight to CloseBtn, whichever button has the focus.
    connect(escape, &QShortcut::activated, CloseBtn, &QPushButton::click);

    auto *layout = new QVBoxLayout(this);
    m_stale = new StaleMark(compute::Computation::Structure, state.design, state.history(), this);
    layout->addWidget(m_stale);
    layout->addWidget(PageControl1, 1);
    DiagramBtn = new QPushButton(QString::fromUtf8(compute::kPictureSection), this);
    DiagramBtn->setObjectName("DiagramBtn");
    DiagramBtn->setToolTip(QString::fromUtf8(compute::kDiagramBtnHint));
    connect(DiagramBtn, &QPushButton::clicked, this,
            [this] { command(&TResultStrForm::DiagramBtnClick); });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CloseBtn);
    buttons->addWidget(DiagramBtn);
    buttons->addStretch();
    layout->addLayout(buttons);

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { emit popupRequested(mapToGlobal(at)); });

    PageControl1->setCurrentIndex(0);
    // The fitting comes after the whole layout is filled, so that the pages and the button row are
    // counted.
    resize(parts::fittingSize(this, PageControl1, 10));

    // changeEvent hears only of this window's own activation. This application-wide signal also
    // tells when, after an absence, a different window of the program gets the focus.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TResultStrForm::focusWindowChanged);
}

// Needs TabSheet3 to exist. The order inside matters: widgets first, then the values from the
// design, and the signal connections last, so that filling the page does not start commands.
void TResultStrForm::buildOptimisationPage()
{
    GroupBox1 = new QGroupBox(TabSheet3);
    GroupBox1->setObjectName("GroupBox1");
    const QString minHint = QString::fromUtf8(compute::kMinHint);
    const QString maxHint = QString::fromUtf8(compute::kMaxHint);
    Label4 = parts::makeLabel(QString::fromUtf8(compute::fieldEntry(&compute::Fields::Min).caption),
                              GroupBox1, "Label4");
    Label5 = parts::makeLabel(QString::fromUtf8(compute::fieldEntry(&compute::Fields::Max).caption),
                              GroupBox1, "Label5");
    Label6 = parts::makeLabel(QString::fromUtf8(compute::kThresholdUnit), GroupBox1, "Label6");
    Label7 = parts::makeLabel(QString::fromUtf8(compute::kThresholdUnit), GroupBox1, "Label7");
    Label8 = parts::makeLabel(QString::fromUtf8(compute::kLinksUnit), GroupBox1, "Label8");
    Label9 = parts::makeLabel(QString::fromUtf8(compute::kLinksUnit), GroupBox1, "Label9");
    for (QLabel *unit : {Label6, Label7, Label8, Label9})
        unit->setWordWrap(false);
    Min = makeReadOnlyEdit(GroupBox1, "Min", minHint);
    MinLink = makeReadOnlyEdit(GroupBox1, "MinLink", minHint);
    Max = makeReadOnlyEdit(GroupBox1, "Max", maxHint);
    MaxLink = makeReadOnlyEdit(GroupBox1, "MaxLink", maxHint);
    const compute::FieldEntry &min = compute::fieldEntry(&compute::Fields::Min);
    const compute::FieldEntry &max = compute::fieldEntry(&compute::Fields::Max);
    // The limits come from the field entries. The lower limit of UpDown2 is only a starting value,
    // as MinChange replaces it with one that depends on Min.
    UpDown1 = new UpDown(Min, min.min, min.max, GroupBox1);
    UpDown1->setObjectName("UpDown1");
    UpDown2 = new UpDown(Max, max.min, max.max, GroupBox1);
    // The thresholds are part of the design: each step (Max raised with Min included) is one
    // undo step.
    for (UpDown *arrows : {UpDown1, UpDown2})
        arrows->setStepScope([this](const std::function<void()> &step) {
            // The scope must live until step returns. The text changes run MinChange and MaxChange
            // within that call, so everything they write to the design falls inside it.
            const DesignHistory::StepScope scope(&m_state.history(),
                                                 QString::fromUtf8(compute::kThresholdsFrame));
            step();
        });
    UpDown2->setObjectName("UpDown2");

    auto *thresholds = new QGridLayout(GroupBox1);
    thresholds->setColumnStretch(0, 1);
    const auto addRow = [thresholds](int row, QLabel *caption, QLineEdit *field, UpDown *arrows,
                                     QLabel *unit, QLineEdit *links, QLabel *linksUnit) {
        thresholds->addWidget(caption, row, 0);
        auto *box = new QHBoxLayout;
        // Without spacing the arrows sit directly against the field they change.
        box->setSpacing(0);
        box->addWidget(field);
        box->addWidget(arrows);
        thresholds->addLayout(box, row, 1);
        thresholds->addWidget(unit, row, 2);
        thresholds->addWidget(links, row, 3);
        thresholds->addWidget(linksUnit, row, 4);
    };
    addRow(0, Label4, Min, UpDown1, Label6, MinLink, Label8);
    addRow(1, Label5, Max, UpDown2, Label7, MaxLink, Label9);

    GroupBox2 = new QGroupBox(TabSheet3);
    GroupBox2->setObjectName("GroupBox2");
    ZadRBtn = new QRadioButton(GroupBox2);
    ZadRBtn->setObjectName("ZadRBtn");
    UnZadRBtn = new QRadioButton(GroupBox2);
    UnZadRBtn->setObjectName("UnZadRBtn");
    UnZadRBtn->setChecked(true);
    Label10 =
        parts::makeLabel(QString::fromUtf8(compute::kDelayCriterionLabel), GroupBox2, "Label10");
    Label11 = parts::makeLabel(QString::fromUtf8(compute::kLoadCriterion), GroupBox2, "Label11");
    ZapisBtn = new QPushButton(QString::fromUtf8(compute::kZapisBtnCaption), GroupBox2);
    ZapisBtn->setObjectName("ZapisBtn");
    ZapisBtn->setToolTip(QString::fromUtf8(compute::kZapisBtnHint));
    // Matches the load criterion checked above. The handlers that switch this button are connected
    // later, so the first state is set by hand.
    ZapisBtn->setEnabled(false);
    auto *criterion = new QGridLayout(GroupBox2);
    criterion->setColumnStretch(1, 1);
    criterion->addWidget(ZadRBtn, 0, 0, Qt::AlignTop);
    criterion->addWidget(Label10, 0, 1);
    criterion->addWidget(ZapisBtn, 1, 1, Qt::AlignRight);
    criterion->addWidget(UnZadRBtn, 2, 0, Qt::AlignTop);
    criterion->addWidget(Label11, 2, 1);

    // The "ignore" glyph where the style has one, else the nearest in meaning: skip.
    QIcon ignore = style()->standardIcon(QStyle::SP_DialogIgnoreButton);
    if (ignore.isNull())
        ignore = style()->standardIcon(QStyle::SP_MediaSkipForward);
    OptimalBtn = new QPushButton(ignore, QString::fromUtf8(compute::kStageOptimisation), TabSheet3);
    OptimalBtn->setObjectName("OptimalBtn");
    OptimalBtn->setToolTip(QString::fromUtf8(compute::kOptimalBtnHint));

    auto *page = new QVBoxLayout(TabSheet3);
    page->addWidget(GroupBox1);
    page->addWidget(GroupBox2);
    page->addWidget(OptimalBtn);
    page->addStretch(1);

    // Nothing is connected to the change handlers yet; showThresholds calls them itself, so the
    // link counts are still filled in.
    showThresholds();

    connect(Min, &QLineEdit::textChanged, this, [this] { command(&TResultStrForm::MinChange); });
    connect(Max, &QLineEdit::textChanged, this, [this] { command(&TResultStrForm::MaxChange); });
    onSelected(ZadRBtn, &TResultStrForm::ZadRBtnClick);
    onSelected(UnZadRBtn, &TResultStrForm::UnZadRBtnClick);
    connect(ZapisBtn, &QPushButton::clicked, this,
            [this] { command(&TResultStrForm::ZapisBtnClick); });
    connect(OptimalBtn, &QPushButton::clicked, this,
            [this] { command(&TResultStrForm::OptimalBtnClick); });
}

// Copies the thresholds from the design into the fields, then runs both handlers once to derive
// what depends on them. Being called directly and not through the signals, they run even when the
// texts have not changed.
void TResultStrForm::showThresholds()
{
    // Both texts are in place before MinChange sets the links and the lower limit of Max.
    const compute::Fields &fields = m_state.design.fields;
    {
        // With signals on, setting Min would run MinChange while Max still showed its old text.
        // The blockers end with this block, so the handlers below work with signals on again.
        const QSignalBlocker quietMin(Min);
        const QSignalBlocker quietMax(Max);
        Min->setText(QString::fromStdString(fields.Min));
        Max->setText(QString::fromStdString(fields.Max));
    }
    runHandler(m_state, errorParent(), [this] {
        // Min goes first because it can raise Max in the design and in the field; MaxChange then
        // reads the text that results.
        MinChange();
        MaxChange();
    });
}

GridView *TResultStrForm::makeGrid(const char *name, grid::TextGrid &grid, const QString &hint,
                                   QWidget *parent)
{
    GridView *view = parts::createGridView(m_state.views(), this, name, grid, hint,
                                           parts::GridLook{true, 60, 18, true}, parent);
    return view;
}

void TResultStrForm::reloadGrids()
{
    // The views show the new texts through their models, as after any command.
    // No text is cut: the routing table's headers are long phrases.
    for (GridView *view : {Nagruz_tabl, Rezerv_tabl, Zveno_tabl, Marshrut_tabl})
        view->fitColumnsToContents();
}

// Asking one button is enough: radio buttons with the same parent exclude each other, so when
// RezRBtn is off, UnRezRBtn is the one selected.
compute::LinkSource TResultStrForm::linkSource() const
{
    return RezRBtn->isChecked() ? compute::LinkSource::WithReservation
                                : compute::LinkSource::WithoutReservation;
}

// Messages are tied to this window only while it can be seen; a computation can be started before
// it has ever been shown.
QWidget *TResultStrForm::errorParent()
{
    // nullptr shows it over the main window.
    return isVisible() ? this : nullptr;
}

// Lets a connection name just the member function. The parent for messages is worked out at each
// call, since the window may have been hidden or shown in between.
void TResultStrForm::command(void (TResultStrForm::*handler)())
{
    runCommand(m_state, errorParent(), [this, handler] { (this->*handler)(); });
}

// Uses toggled and not clicked, so a selection made by setChecked runs the handler too. Each
// change toggles both buttons of a pair, one off and one on; the test on the flag runs only the
// handler of the newly selected one. Selecting a button that is already on emits nothing.
void TResultStrForm::onSelected(QRadioButton *button, void (TResultStrForm::*handler)())
{
    // Also selected from code (leaving the window selects the defaults again), so an open cell
    // editor elsewhere is left as it is.
    connect(button, &QRadioButton::toggled, this, [this, handler](bool on) {
        if (on)
            runCommand(
                m_state, errorParent(), [this, handler] { (this->*handler)(); }, OpenEdits::Leave);
    });
}

// Runs the computation and, if it succeeds, announces it, refits the grids and brings the window
// to the front. A failed run is still noted in the state, but the window is neither refreshed nor
// shown.
void TResultStrForm::runStructure()
{
    bool completed = false;
    // Kept outside the handler body, because the note on the run below needs it even when that
    // body is cut short. It is the source at the start, not the one a warning box may have
    // switched to.
    const compute::LinkSource picked = linkSource();
    runHandler(m_state, errorParent(), [&] {
        const compute::LinkSource source = linkSource();
        m_state.links = source;
        AppState::recordRun(m_state.structureRun,
                            [&] { compute::runStructure(m_state, source, m_state.warnings()); });
        // A warning box shown during the computation takes the activation away from this window,
        // which selects RezRBtn again; the link counts follow the button selected now.
        if (linkSource() != source)
            fillLinkCounts(linkSource());
        // The last statement of the body, so an exception anywhere before it leaves the flag
        // false.
        completed = true;
    });
    m_state.noteStructureRun(picked, completed);
    if (!completed)
        return;
    emit structureComputed();
    reloadGrids();
    // Until the first showing the window may grow to fit the results: 600 by 400 with a hint of
    // 700 by 350 becomes 700 by 400. Later the size is left to the user.
    if (!m_shownBefore)
        resize(size().expandedTo(sizeHint()));
    markComputed();
    parts::showInFront(this, m_shownBefore);
}

void TResultStrForm::showLinkCell(int col, int row)
{
    PageControl1->setCurrentWidget(TabSheet4);
    // The model takes the row first, the reverse of this method's arguments: cell [2, 5] is
    // index(5, 2).
    Zveno_tabl->setCurrentIndex(Zveno_tabl->model()->index(row, col));
    parts::showInFront(this, m_shownBefore);
}

void TResultStrForm::DiagramBtnClick()
{
    emit diagramRequested();
}

void TResultStrForm::FormActivate()
{
    emit activated();
}

// Where a selection really changes, setChecked triggers the handler through onSelected. The link
// table is then filled again with the counts for reservation, and ZapisBtn is disabled. Where the
// defaults are already selected, nothing runs.
void TResultStrForm::FormDeactivate()
{
    RezRBtn->setChecked(true);
    UnZadRBtn->setChecked(true);
}

void TResultStrForm::CloseBtnClick()
{
    // Sent before close, while the window is still visible to directly connected receivers.
    emit closeRequested();
    close();
}

// Rewrites the link counts for the given source and records that source in the state, so the two
// stay in step. Both radio buttons and a finished structure run come through here.
void TResultStrForm::fillLinkCounts(compute::LinkSource source)
{
    compute::fillLinkCounts(m_state.structure, m_state.design.stationCount(), source);
    m_state.links = source;
}

void TResultStrForm::RezRBtnClick()
{
    fillLinkCounts(compute::LinkSource::WithReservation);
}

void TResultStrForm::UnRezRBtnClick()
{
    fillLinkCounts(compute::LinkSource::WithoutReservation);
}

// Writes Min to the design and lets the rule between the thresholds follow from it. If the rule
// changes Max in the design, the new text goes into its field, whose textChanged signal runs
// MaxChange once connected.
void TResultStrForm::MinChange()
{
    compute::Fields &fields = m_state.design.fields;
    fields.Min = Min->text().toStdString();
    // Called only after the new Min is stored, since the rule works from the fields. Its result is
    // used twice: for the link count beside Min and as the lower limit of Max.
    const int lowest = compute::thresholdRule(fields);
    MinLink->setText(QString::number(compute::thresholdLinks(lowest)));
    UpDown2->setMin(lowest);
    // Raised with Min: the field shows it and MaxChange follows.
    const QString max = QString::fromStdString(fields.Max);
    // The text is replaced only when it differs, so a Min that leaves Max alone does not disturb
    // that field.
    if (Max->text() != max)
        Max->setText(max);
}

// Stores the text in the design and shows its link count. It does not look at Min; the lower limit
// is kept by MinChange through UpDown2.
void TResultStrForm::MaxChange()
{
    compute::Fields &fields = m_state.design.fields;
    fields.Max = Max->text().toStdString();
    MaxLink->setText(QString::number(compute::thresholdLinks(grid::toInt(fields.Max))));
}

void TResultStrForm::ZadRBtnClick()
{
    // The button belongs to the delay criterion, so it is available only while that one is
    // selected.
    ZapisBtn->setEnabled(true);
}

void TResultStrForm::UnZadRBtnClick()
{
    ZapisBtn->setEnabled(false);
}

void TResultStrForm::ZapisBtnClick()
{
    emit distancesRequested();
    // A directly connected receiver finishes before emit returns, so the activation is taken back
    // after its work is done.
    returnFromModal();
}

// Runs the optimisation with the current selections. Unlike runStructure it has no handler of its
// own around the work: exceptions pass on to the runCommand call that started it.
void TResultStrForm::OptimalBtnClick()
{
    // The selections are read before the results window opens over this one, which resets
    // them.
    const compute::LinkSource source = linkSource();
    const compute::Criterion criterion =
        ZadRBtn->isChecked() ? compute::Criterion::Delay : compute::Criterion::Load;
    // Stored before the run, so the state holds the chosen criterion even if the computation
    // fails.
    m_state.criterion = criterion;
    try {
        AppState::recordRun(m_state.optimisationRun,
                            [&] { compute::runOptimisation(m_state, source, criterion); });
    } catch (...) {
        // The failed run is noted before the exception travels on. Rethrowing also skips the
        // signal below, so no results are announced.
        m_state.noteOptimisationRun(source, false);
        throw;
    }
    m_state.noteOptimisationRun(source, true);
    emit optimisationComputed();
    returnFromModal();
}

void TResultStrForm::returnFromModal()
{
    // The window that opened a modal one is the active window again once it closes, whatever
    // the window manager does with a window that has no owner.
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

// With the focus on OptimalBtn, Enter starts the optimisation; with it on a radio button or a
// field, the cast gives null and Enter closes the window. A button in another window or a disabled
// one does not count either.
void TResultStrForm::pressDefault()
{
    auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
    if (focused && focused->window() == this && focused->isEnabled())
        focused->click();
    else
        CloseBtn->click();
}

// Sorts activation changes into entering, leaving and being away. Switching to another program
// leaves no active window here, so the flag is set and the selections stay; on return the flag is
// cleared and FormActivate is skipped. Moving to another ordinary window of the program runs
// FormDeactivate at once.
void TResultStrForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow()) {
        // Coming back from another program activates nothing within this one.
        if (!std::exchange(m_activeWhileAway, false))
            FormActivate();
    } else if (QApplication::activeWindow() && !isErrorBox(QApplication::activeWindow())) {
        // This can happen in the middle of a computation, when a warning box that is not an error
        // box becomes active; runStructure compares the sources afterwards for that reason.
        FormDeactivate();
    } else {
        // Another program, or the platform's error box, took the focus: this window stays the
        // one the user works in, and is left only when another window of this program becomes
        // active.
        m_activeWhileAway = true;
    }
}

// Completes a leaving that changeEvent had put off. This window is already inactive by then, so it
// gets no second ActivationChange when the user comes back to a different window of the program. A
// return to this window itself is left to changeEvent, and an error box keeps the absence going.
void TResultStrForm::focusWindowChanged()
{
    QWidget *now = QApplication::activeWindow();
    if (m_activeWhileAway && now && now != this && !isErrorBox(now)) {
        // Cleared before the handler runs, so further focus changes do not repeat the leaving, and
        // the next activation counts as a real one.
        m_activeWhileAway = false;
        FormDeactivate();
    }
}

void TResultStrForm::markComputed()
{
    m_stale->computed();
}
