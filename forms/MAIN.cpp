#include "forms/MAIN.h"

#include "compute/coefficients.h"
#include "compute/diagram.h"
#include "compute/fields.h"
#include "compute/format.h"
#include "compute/inputrules.h"
#include "compute/itucheck.h"
#include "compute/network.h"
#include "compute/schema.h"
#include "compute/texts.h"
#include "diagram/scene.h"
#include "forms/appstate.h"
#include "forms/designdocument.h"
#include "forms/gridmodel.h"
#include "forms/gridview.h"
#include "forms/handler.h"
#include "forms/history.h"
#include "forms/outputlibrary.h"
#include "forms/pagecontrol.h"
#include "forms/prompts.h"
#include "forms/switchedgroup.h"
#include "forms/updown.h"
#include "forms/windowmemory.h"
#include "forms/windowparts.h"
#include "io/designfile.h"
#include "report/csv.h"
#include "report/report.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

namespace {

// A field's caption, as the table of the fields gives it.
QString fieldCaption(std::string compute::Fields::*field)
{
    return QString::fromUtf8(compute::fieldEntry(field).caption);
}

QCheckBox *makeCheckBox(const QString &text, bool checked, QWidget *parent, const char *name)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

QPushButton *makeButton(const QString &text, const QString &hint, QWidget *parent, const char *name)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    return button;
}

// The undo step of a change of the field, named by its caption.
QString fieldStep(const QLineEdit *field)
{
    return QString::fromUtf8(compute::kFieldEditStep).arg(parts::fieldCaption(field));
}

// The field of a page as makeField sets it up, without its text and link to the design.
QLineEdit *newField(QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    edit->setMaximumWidth(56);
    return edit;
}

// One row of a field page: a label or check box, then the field and its arrow control.
void addFieldRow(QGridLayout *layout, QWidget *caption, QLineEdit *field, UpDown *arrows = nullptr)
{
    parts::setFieldCaption(field, caption);
    const int row = layout->rowCount();
    layout->addWidget(caption, row, 0);
    auto *box = new QHBoxLayout;
    box->setSpacing(0);
    box->addWidget(field);
    if (arrows)
        box->addWidget(arrows);
    else
        box->addSpacing(16);
    layout->addLayout(box, row, 1);
}

// A scroll area that asks for room for all of what it holds, where Qt's own would stop at a
// few dozen characters.
class WholeScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
    }
};

// Holds the place of a grid on a hidden page until the grid is built: the page's layout gets
// from it the sizes the grid will ask for, so that the window opens as with the grid there.
class GridStandIn : public QWidget
{
public:
    GridStandIn(const GridView *look, QSize hint, QWidget *parent)
        : QWidget(parent), m_hint(hint), m_least(look->minimumSizeHint())
    {
        setObjectName("GridStandIn");
        setSizePolicy(look->sizePolicy());
    }
    QSize sizeHint() const override { return m_hint; }
    QSize minimumSizeHint() const override { return m_least; }

private:
    QSize m_hint;
    QSize m_least;
};

// Holds the place of a widget that is not built yet in a layout of a hidden page: it answers
// as the layout's item of a widget of the same kind, text and font answered when measured.
class MeasuredItem : public QLayoutItem
{
public:
    explicit MeasuredItem(QWidget *like)
    {
        const QWidgetItem item(like);
        m_hint = item.sizeHint();
        m_least = item.minimumSize();
        m_most = item.maximumSize();
        m_expanding = item.expandingDirections();
        m_types = item.controlTypes();
    }
    // Another item answering as this one.
    MeasuredItem *copy() const { return new MeasuredItem(*this); }
    QSize sizeHint() const override { return m_hint; }
    QSize minimumSize() const override { return m_least; }
    QSize maximumSize() const override { return m_most; }
    Qt::Orientations expandingDirections() const override { return m_expanding; }
    QSizePolicy::ControlTypes controlTypes() const override { return m_types; }
    bool isEmpty() const override { return false; }
    void setGeometry(const QRect &rect) override { m_rect = rect; }
    QRect geometry() const override { return m_rect; }

private:
    MeasuredItem(const MeasuredItem &other) = default;

    QSize m_hint;
    QSize m_least;
    QSize m_most;
    Qt::Orientations m_expanding;
    QSizePolicy::ControlTypes m_types;
    QRect m_rect;
};

// The pair list is shown whole in width, beside its scroll bar.
int pairListWidth(const QWidget *window, const std::vector<int> &columns, int frameWidth)
{
    return columns.at(0) + columns.at(1) + columns.at(2) + 2 * frameWidth +
           window->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
}

constexpr int kPairColumnWidth = 100;

} // namespace

template <typename F> void TMainForm::runOnDesign(F &&handler, OpenEdits edits, const QString &step)
{
    // A command may show or rewrite any page, built or not.
    buildHiddenPages();
    runCommand(m_state, this, std::forward<F>(handler), edits, step);
    showDesignState();
}

void TMainForm::command(void (TMainForm::*handler)(), OpenEdits edits)
{
    runOnDesign([this, handler] { (this->*handler)(); }, edits, stepName(handler));
}

QString TMainForm::stepName(void (TMainForm::*handler)()) const
{
    const std::pair<void (TMainForm::*)(), const char *> names[] = {
        {&TMainForm::FormCreate, compute::kMainRestoreStep},
        {&TMainForm::ISHOD_tablExit, compute::kMainOutcomeCheckStep},
        {&TMainForm::NtipestationChange, compute::kMainStationCheckStep},
        {&TMainForm::Sviaznost_tablExit, compute::kMainConnectivityCheckStep},
        {&TMainForm::Rez_tablExit, compute::kMainReservationCheckStep},
        {&TMainForm::Sim1BtnClick, compute::kMainConnectivitySymmetryStep},
        {&TMainForm::SimBtnClick, compute::kMainReservationSymmetryStep},
        {&TMainForm::KoefBtnClick, compute::kStageCoefficients},
        {&TMainForm::StructureBtnClick, compute::kStageStructure},
    };
    for (const auto &[known, name] : names)
        if (known == handler)
            return QString::fromUtf8(name);
    return kEditStep;
}

template <typename Sender, typename Signal>
void TMainForm::connectCommand(Sender *sender, Signal signal, void (TMainForm::*handler)(),
                               OpenEdits edits)
{
    connect(sender, signal, this, [this, handler, edits] { command(handler, edits); });
}

GridView::KeyPressHook TMainForm::keyHook(void (TMainForm::*handler)(char32_t &key))
{
    // Runs while the user types: an open cell editor is left as it is.
    // What it changes belongs to the edit the key starts, recorded once the cell is stored.
    return [this, handler](char32_t key) {
        runCommand(
            m_state, this, [&] { (this->*handler)(key); }, OpenEdits::Leave, QString());
        showDesignState();
        return key;
    };
}

TMainForm::TMainForm(AppState &state) : m_state(state), m_design(state.design)
{
    setObjectName("MainForm");
    setWindowTitle(QString::fromUtf8(compute::kProgramTitle));

    auto *central = new QWidget(this);
    central->setObjectName("central");
    setCentralWidget(central);

    Label1 = parts::makeLabel(QString::fromUtf8(compute::kCoefficientInput), central, "Label1");
    Label2 = parts::makeLabel(QString::fromUtf8(compute::kNetworkInput), central, "Label2");
    PageControl1 = new PageControl(central, 110);
    PageControl1->setObjectName("PageControl1");
    PC2 = new PageControl(central, 80);
    PC2->setObjectName("PC2");

    const QList<QWidget *> left = PageControl1->addPages({
        {QString::fromUtf8(compute::kConstantsPage), "TabSheet1", u'К'},
        {QString::fromUtf8(compute::kServicesPage), "TabSheet2", u'Д'},
        {QString::fromUtf8(compute::kLengthsPage), "TabSheet3", u'л'},
        {QString::fromUtf8(compute::kStatisticsPage), "TabSheet4", u'т'},
    });
    TabSheet1 = left[0];
    TabSheet2 = left[1];
    TabSheet3 = left[2];
    TabSheet4 = left[3];
    const QList<QWidget *> right = PC2->addPages({
        {QString::fromUtf8(compute::kStationsPage), "TabSheet5", u'ц'},
        {QString::fromUtf8(compute::kConnectivityPage), "TabSheet6", u'з'},
        {QString::fromUtf8(compute::kCapacityPage), "TabSheet7", u'е'},
        {QString::fromUtf8(compute::kReservationPage), "TabSheet8", u'о'},
    });
    TabSheet5 = right[0];
    TabSheet6 = right[1];
    TabSheet7 = right[2];
    TabSheet8 = right[3];
    // The pages shown at start, and stand-ins of the widest ones, so that the window opens at
    // the size its pages need; the others follow in buildHiddenPages.
    buildConstantsPage();
    standInForServicesPage();
    buildStationsPage();
    standInForCapacityPage();
    PageControl1->setCurrentIndex(0);
    PC2->setCurrentIndex(0);
    // A page brought to the front before the idle turns came to it is built at once.
    for (PageControl *pages : {PageControl1, PC2})
        connect(pages, &QTabWidget::currentChanged, this, &TMainForm::buildHiddenPages);

    KoefBtn = makeButton(QString::fromUtf8(compute::kKoefBtnCaption),
                         QString::fromUtf8(compute::kKoefBtnHint), central, "KoefBtn");
    CloseBtn = makeButton(QString::fromUtf8(compute::kCloseBtnCaption),
                          QString::fromUtf8(compute::kCloseBtnHint), central, "CloseBtn");
    StructureBtn =
        makeButton(QString::fromUtf8(compute::kStructureBtnCaption),
                   QString::fromUtf8(compute::kStructureBtnHint), central, "StructureBtn");
    StructureBtn->setEnabled(false);
    connectCommand(KoefBtn, &QPushButton::clicked, &TMainForm::KoefBtnClick);
    connectCommand(CloseBtn, &QPushButton::clicked, &TMainForm::CloseBtnClick);
    connectCommand(StructureBtn, &QPushButton::clicked, &TMainForm::StructureBtnClick);
    // CloseBtn is the window's cancel button.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, CloseBtn, &QPushButton::click);

    // The two halves share the width as the user drags the border between them; more room
    // goes to the matrices on the right.
    Splitter1 = new QSplitter(Qt::Horizontal, central);
    Splitter1->setObjectName("Splitter1");
    Splitter1->setChildrenCollapsible(false);
    const auto addHalf = [this](QLabel *label, QTabWidget *pages, const char *name) {
        auto *half = new QWidget(Splitter1);
        half->setObjectName(name);
        auto *column = new QVBoxLayout(half);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(label);
        column->addWidget(pages, 1);
        Splitter1->addWidget(half);
    };
    addHalf(Label1, PageControl1, "LeftHalf");
    addHalf(Label2, PC2, "RightHalf");
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    auto *layout = new QVBoxLayout(central);
    layout->addWidget(Splitter1, 1);
    // "Выход" keeps the middle of the window, whatever its width.
    auto *buttons = new QGridLayout;
    for (int c = 0; c < 3; ++c)
        buttons->setColumnStretch(c, 1);
    buttons->addWidget(KoefBtn, 0, 0, Qt::AlignLeft);
    buttons->addWidget(CloseBtn, 0, 0, 1, 3, Qt::AlignHCenter);
    buttons->addWidget(StructureBtn, 0, 2, Qt::AlignRight);
    layout->addLayout(buttons);

    buildMenus();
    connectHistory();
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { emit popupRequested(mapToGlobal(at)); });

    TipeStation_tabl->fitColumnsToContents();
    // Every tab caption stays in sight, wrapped where the page control is narrow.
    for (PageControl *pages : {PageControl1, PC2})
        pages->setMinimumWidth(pages->narrowestWithCaptions());
    TipeStation_tabl->setWholeWidthHint(true);
    showDesignState();
    // Russian captions need more room than the classic 612 x 472 with the usual fonts.
    resize(sizeHint().expandedTo(QSize(612, 472)));
    parts::placeFirstTime(this);
    giveMatricesTheirWidth();
}

TMainForm::~TMainForm() = default;

void TMainForm::buildHiddenPages()
{
    while (buildNextHiddenPage()) {
    }
}

bool TMainForm::buildNextHiddenPage()
{
    if (m_complete)
        return false;
    // One page at a time, so that the user's input comes between them; each takes its place in
    // the Tab order as it comes.
    static constexpr void (TMainForm::*kPages[])() = {
        &TMainForm::buildServicesPage,    &TMainForm::buildLengthsPage,
        &TMainForm::buildStatisticsPage,  &TMainForm::buildConnectivityPage,
        &TMainForm::buildReservationPage, &TMainForm::buildCapacityPage};
    constexpr int kPageCount = static_cast<int>(std::size(kPages));
    if (m_pagesBuilt < kPageCount) {
        (this->*kPages[m_pagesBuilt++])();
        orderTabChain();
        return true;
    }
    if (m_pagesBuilt++ == kPageCount) {
        setNotesInItalics();
        return true;
    }
    m_complete = true;
    for (GridView *view : {Lenght_ISUP, ISHOD_tabl, DLIT_tabl, Sviaznost_tabl, Rez_tabl})
        view->fitColumnsToContents();
    // The matrices are shown whole where the screen has room for them.
    for (GridView *view : {Sviaznost_tabl, Rez_tabl})
        view->setWholeWidthHint(true);
    ISHOD_tabl->fitHeightToRows();
    DLIT_tabl->fitHeightToRows();
    showDesignState();
    // Grow, around the same centre, where a page now needs more room than the first two did;
    // once the new pages have been laid out.
    for (PageControl *pages : {PageControl1, PC2}) {
        pages->setMinimumWidth(pages->narrowestWithCaptions());
        pages->updateGeometry();
    }
    QMetaObject::invokeMethod(this, &TMainForm::growToContents, Qt::QueuedConnection);
    return true;
}

void TMainForm::growToContents()
{
    // A window the user sized and divided before keeps that, inside the screen.
    if (hasRememberedPlace(this)) {
        parts::keepOnScreen(this);
        return;
    }
    // The window's layout keeps the central widget's size hint from before the new pages;
    // ask it afresh.
    centralWidget()->updateGeometry();
    const QSize wanted = size().expandedTo(sizeHint());
    if (wanted != size()) {
        const QPoint centre = frameGeometry().center();
        resize(wanted);
        QRect frame = frameGeometry();
        frame.moveCenter(centre);
        move(frame.topLeft());
    }
    parts::keepOnScreen(this);
    giveMatricesTheirWidth();
}

void TMainForm::giveMatricesTheirWidth()
{
    QWidget *right = Splitter1->widget(1);
    const int total = Splitter1->width() - Splitter1->handleWidth();
    const int wanted = right->sizeHint().width();
    // What the left pages need to show their fields whole (the services page scrolls where it
    // must, but not at the start), beyond their captions' least width.
    const int leftLeast = std::max({Splitter1->widget(0)->minimumSizeHint().width(),
                                    PageControl1->minimumSizeHint().width(),
                                    Splitter1->widget(0)->sizeHint().width()});
    if (total <= 0)
        return;
    const int rightWidth = qMax(qMin(wanted, total - leftLeast), right->minimumSizeHint().width());
    Splitter1->setSizes({total - rightWidth, rightWidth});
}

void TMainForm::buildMenus()
{
    menuBar()->setObjectName("MainMenu1");
    FileItem = menuBar()->addMenu(QString::fromUtf8(compute::kFileItem));
    FileItem->setObjectName("FileItem");
    OpenItem = FileItem->addAction(QString::fromUtf8(compute::kOpenItem));
    OpenItem->setObjectName("OpenItem");
    OpenItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    SaveItem = FileItem->addAction(QString::fromUtf8(compute::kSaveItem));
    SaveItem->setObjectName("SaveItem");
    SaveItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveAsItem = FileItem->addAction(QString::fromUtf8(compute::kSaveAsItem));
    SaveAsItem->setObjectName("SaveAsItem");
    SaveAsItem->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    FileItem->addSeparator()->setObjectName("N4");
    ExportCsvItem = FileItem->addAction(QString::fromUtf8(compute::kExportCsvResultsItem));
    ExportCsvItem->setObjectName("ExportCsvItem");
    ReportPdfItem = FileItem->addAction(QString::fromUtf8(compute::kReportPdfItem));
    ReportPdfItem->setObjectName("ReportPdfItem");
    PrintItem = FileItem->addAction(QString::fromUtf8(compute::kPrintItem));
    PrintItem->setObjectName("PrintItem");
    PrintItem->setShortcut(QKeySequence::Print);
    // Another variant of the network set against this one; the design stays as it is.
    CompareItem = FileItem->addAction(QString::fromUtf8(compute::kCompareItem));
    CompareItem->setObjectName("CompareItem");
    FileItem->addSeparator()->setObjectName("N6");
    NewItem = FileItem->addAction(QString::fromUtf8(compute::kRestoreItem));
    NewItem->setObjectName("NewItem");
    FileItem->addSeparator()->setObjectName("N2");
    ExitItem = FileItem->addAction(QString::fromUtf8(compute::kExitItem));
    ExitItem->setObjectName("ExitItem");

    EditItem = menuBar()->addMenu(QString::fromUtf8(compute::kEditItem));
    EditItem->setObjectName("EditItem");
    UndoItem = EditItem->addAction(QString::fromUtf8(compute::kUndoItem));
    UndoItem->setObjectName("UndoItem");
    UndoItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    RedoItem = EditItem->addAction(QString::fromUtf8(compute::kRedoItem));
    RedoItem->setObjectName("RedoItem");
    RedoItem->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    RunItem = menuBar()->addMenu(QString::fromUtf8(compute::kRunItem));
    RunItem->setObjectName("RunItem");
    KoffItem = RunItem->addAction(QString::fromUtf8(compute::kKoefBtnCaption));
    KoffItem->setObjectName("KoffItem");
    StructureItem = RunItem->addAction(QString::fromUtf8(compute::kStructureBtnCaption));
    StructureItem->setObjectName("StructureItem");
    StructureItem->setEnabled(false);
    // The optimisation is the command of the structure results window; it can be run once that
    // window has results to start from.
    OptimalItem = RunItem->addAction(QString::fromUtf8(compute::kOptimalItem));
    OptimalItem->setObjectName("OptimalItem");
    OptimalItem->setEnabled(false);
    // The check of a computed structure by the ITU-T method.
    ItuCheckItem = RunItem->addAction(QString::fromUtf8(compute::kItuCheckItem));
    ItuCheckItem->setObjectName("ItuCheckItem");
    ItuCheckItem->setEnabled(false);
    // Every link set of a computed structure on one table.
    LinkSetsItem = RunItem->addAction(QString::fromUtf8(compute::kLinkSetsItem));
    LinkSetsItem->setObjectName("LinkSetsItem");
    LinkSetsItem->setEnabled(false);
    // The forecast runs the structure on the design as it stands, with the coefficients as
    // computed: it can be chosen once they have been.
    ForecastItem = RunItem->addAction(QString::fromUtf8(compute::kForecastMenuItem));
    ForecastItem->setObjectName("ForecastItem");
    ForecastItem->setEnabled(false);
    ForecastItem->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F9));
    ForecastItem->setShortcutContext(Qt::ApplicationShortcut);
    // The three computations in their order and the check, from any window of the program that
    // is not waiting for a modal one.
    const std::pair<QAction *, int> runKeys[] = {{KoffItem, Qt::Key_F5},
                                                 {StructureItem, Qt::Key_F6},
                                                 {OptimalItem, Qt::Key_F7},
                                                 {ItuCheckItem, Qt::Key_F8},
                                                 {LinkSetsItem, Qt::Key_F9}};
    for (const auto &[item, key] : runKeys) {
        item->setShortcut(QKeySequence(key));
        item->setShortcutContext(Qt::ApplicationShortcut);
    }
    DiagramItem = RunItem->addAction(QString::fromUtf8(compute::kDiagramItem));
    DiagramItem->setObjectName("DiagramItem");
    DiagramItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    DiagramItem->setShortcutContext(Qt::ApplicationShortcut);

    HelppItem = menuBar()->addMenu(QString::fromUtf8(compute::kHelpItem));
    HelppItem->setObjectName("HelppItem");
    ManualItem = HelppItem->addAction(QString::fromUtf8(compute::kManualItem));
    ManualItem->setObjectName("ManualItem");
    ManualItem->setShortcut(QKeySequence::HelpContents);
    // F1 opens the manual from whichever window of the program is in front.
    ManualItem->setShortcutContext(Qt::ApplicationShortcut);
    AboutItem = HelppItem->addAction(QString::fromUtf8(compute::kAboutItem));
    AboutItem->setObjectName("AboutItem");

    // Opening replaces the whole design or, failing, leaves everything as it was, an edit
    // still being typed included.
    connectCommand(OpenItem, &QAction::triggered, &TMainForm::OpenItemClick, OpenEdits::Leave);
    connectCommand(SaveItem, &QAction::triggered, &TMainForm::SaveItemClick);
    connectCommand(SaveAsItem, &QAction::triggered, &TMainForm::SaveAsItemClick);
    // An edit still open is the last step, so it is stored before it can be undone.
    connectCommand(UndoItem, &QAction::triggered, &TMainForm::UndoItemClick);
    connectCommand(RedoItem, &QAction::triggered, &TMainForm::RedoItemClick);
    connectCommand(ExportCsvItem, &QAction::triggered, &TMainForm::ExportCsvItemClick);
    connectCommand(ReportPdfItem, &QAction::triggered, &TMainForm::ReportPdfItemClick);
    connectCommand(PrintItem, &QAction::triggered, &TMainForm::PrintItemClick);
    connectCommand(NewItem, &QAction::triggered, &TMainForm::FormCreate);
    connectCommand(ExitItem, &QAction::triggered, &TMainForm::ExitItemClick);
    connectCommand(KoffItem, &QAction::triggered, &TMainForm::KoefBtnClick);
    connectCommand(StructureItem, &QAction::triggered, &TMainForm::StructureBtnClick);
    connectCommand(ItuCheckItem, &QAction::triggered, &TMainForm::ItuCheckItemClick);
    connectCommand(LinkSetsItem, &QAction::triggered, &TMainForm::LinkSetsItemClick);
    connectCommand(CompareItem, &QAction::triggered, &TMainForm::CompareItemClick);
    connectCommand(ForecastItem, &QAction::triggered, &TMainForm::ForecastItemClick);
    connectCommand(DiagramItem, &QAction::triggered, &TMainForm::DiagramItemClick);
    connectCommand(ManualItem, &QAction::triggered, &TMainForm::ManualItemClick);
    connectCommand(AboutItem, &QAction::triggered, &TMainForm::AboutItemClick);
    // The structure window runs it as its own command.
    connect(OptimalItem, &QAction::triggered, this, &TMainForm::optimisationRequested);
}

QLineEdit *TMainForm::makeField(const char *name, std::string compute::Fields::*text,
                                QWidget *parent, void (TMainForm::*handler)())
{
    QLineEdit *edit = newField(parent);
    edit->setObjectName(name);
    edit->setText(QString::fromStdString(m_design.fields.*text));
    m_fields.push_back({edit, text});
    connect(edit, &QLineEdit::textChanged, this, [this, edit, text, handler] {
        runOnDesign(
            [&] {
                m_design.fields.*text = edit->text().toStdString();
                if (handler)
                    (this->*handler)();
            },
            OpenEdits::Store, fieldStep(edit));
    });
    return edit;
}

UpDown *TMainForm::makeUpDown(const char *name, QLineEdit *field, QWidget *parent)
{
    const auto link = std::find_if(m_fields.begin(), m_fields.end(),
                                   [field](const FieldLink &l) { return l.edit == field; });
    const compute::FieldEntry &limits = compute::fieldEntry(link->text);
    auto *arrows = new UpDown(field, limits.min, limits.max, parent);
    arrows->setObjectName(name);
    arrows->setStepScope([this, field](const std::function<void()> &run) {
        const DesignHistory::StepScope scope(&m_state.history(), fieldStep(field));
        run();
    });
    return arrows;
}

GridView *TMainForm::makeGrid(const char *name, grid::TextGrid &grid, const QString &hint,
                              QWidget *parent)
{
    GridView *view =
        parts::createGridView(m_state.views(), this, name, grid, hint, parts::GridLook{}, parent);
    // Every edit of a cell through the grid is a step of its own; what handlers write there
    // runs inside their own step.
    recordCellEdits(m_state.history(), view);
    // The keys typed into the grid go through the filter its entry names.
    switch (compute::findGrid(name)->keys) {
    case compute::KeyFilter::Digits:
        view->setKeyPressHook(keyHook(&TMainForm::Emcost_tablKeyPress));
        break;
    case compute::KeyFilter::ResetsReserves:
        view->setKeyPressHook(keyHook(&TMainForm::TipeStation_tablKeyPress));
        break;
    case compute::KeyFilter::None:
        break;
    }
    // A grid of numbers holds numbers and its markers only, pasted or edited.
    parts::acceptCells(view, compute::findGrid(name)->cells);
    return view;
}

void TMainForm::buildConstantsPage()
{
    auto *layout = new QGridLayout(TabSheet1);
    layout->setColumnStretch(0, 1);
    using F = compute::Fields;

    Lenght_MTP = makeField("Lenght_MTP", &F::Lenght_MTP, TabSheet1);
    UpDown1 = makeUpDown("UpDown1", Lenght_MTP, TabSheet1);
    addFieldRow(layout,
                parts::makeLabel(fieldCaption(&compute::Fields::Lenght_MTP), TabSheet1, "Label3"),
                Lenght_MTP, UpDown1);
    Lenght_Chet = makeField("Lenght_Chet", &F::Lenght_Chet, TabSheet1);
    UpDown2 = makeUpDown("UpDown2", Lenght_Chet, TabSheet1);
    addFieldRow(layout,
                parts::makeLabel(fieldCaption(&compute::Fields::Lenght_Chet), TabSheet1, "Label4"),
                Lenght_Chet, UpDown2);
    Wisdn = makeField("Wisdn", &F::Wisdn, TabSheet1, &TMainForm::WisdnChange);
    UpDown4 = makeUpDown("UpDown4", Wisdn, TabSheet1);
    addFieldRow(layout,
                parts::makeLabel(fieldCaption(&compute::Fields::Wisdn), TabSheet1, "Label5"), Wisdn,
                UpDown4);
    CheckBox2 = makeCheckBox(fieldCaption(&compute::Fields::Wuser), false, TabSheet1, "CheckBox2");
    Wuser = makeField("Wuser", &F::Wuser, TabSheet1);
    UpDown5 = makeUpDown("UpDown5", Wuser, TabSheet1);
    addFieldRow(layout, CheckBox2, Wuser, UpDown5);
    CheckBox3 =
        makeCheckBox(fieldCaption(&compute::Fields::Wrouming), false, TabSheet1, "CheckBox3");
    Wrouming = makeField("Wrouming", &F::Wrouming, TabSheet1);
    UpDown6 = makeUpDown("UpDown6", Wrouming, TabSheet1);
    addFieldRow(layout, CheckBox3, Wrouming, UpDown6);
    CheckBox1 =
        makeCheckBox(fieldCaption(&compute::Fields::Wbitstafing), true, TabSheet1, "CheckBox1");
    Wbitstafing = makeField("Wbitstafing", &F::Wbitstafing, TabSheet1);
    addFieldRow(layout, CheckBox1, Wbitstafing);
    CheckBox4 = makeCheckBox(fieldCaption(&compute::Fields::Kdobav), true, TabSheet1, "CheckBox4");
    Kdobav = makeField("Kdobav", &F::Kdobav, TabSheet1);
    addFieldRow(layout, CheckBox4, Kdobav);
    Ymax = makeField("Ymax", &F::Ymax, TabSheet1);
    addFieldRow(layout, parts::makeLabel(fieldCaption(&compute::Fields::Ymax), TabSheet1, "Label6"),
                Ymax);
    layout->setRowStretch(layout->rowCount(), 1);

    QCheckBox *boxes[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4};
    for (int i = 0; i < 4; ++i)
        connect(boxes[i], &QCheckBox::clicked, this, [this, i, box = boxes[i]] {
            runOnDesign(
                [&] { CheckBoxClick(i + 1); }, OpenEdits::Store,
                QString::fromUtf8(compute::kSwitchStep).arg(box->text().remove(QLatin1Char('&'))));
        });
}

void TMainForm::standInForServicesPage()
{
    // The services page is the widest on the left: the window opens at the width it needs,
    // measured from the same layout with measured items in place of its captions and fields,
    // and the page itself follows with the hidden pages.
    layOutServicesPage(true);
}

void TMainForm::buildServicesPage()
{
    layOutServicesPage(false);
}

void TMainForm::layOutServicesPage(bool standIn)
{
    // Two groups side by side, each caption on one line: the page is as wide as they need and
    // scrolls rather than cuts them where the window is narrower (a small screen).
    auto *fieldsPage = new QWidget;
    auto *layout = new QGridLayout(fieldsPage);
    auto *scroll = new WholeScrollArea(TabSheet2);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(fieldsPage);
    if (!TabSheet2->layout())
        (new QVBoxLayout(TabSheet2))->setContentsMargins(0, 0, 0, 0);
    delete m_servicesStandIn;
    m_servicesStandIn = nullptr;
    TabSheet2->layout()->addWidget(scroll);
    if (standIn) {
        m_servicesStandIn = scroll;
        scroll->setFocusPolicy(Qt::NoFocus);
    } else {
        fieldsPage->setObjectName("ServicesFields");
        scroll->setObjectName("ServicesScroll");
    }
    using F = compute::Fields;

    struct ServiceField
    {
        const char *label;
        const char *field;
        std::string F::*text;
        const char *upDown;
        QLineEdit **edit;
        UpDown **arrows;
    };
    struct ServiceGroup
    {
        const char *title;
        const char *hint;
        const char *note;
        const char *group;
        const char *box;
        QGroupBox **groupBox;
        QCheckBox **checkBox;
        std::vector<ServiceField> fields;
    };
    const ServiceGroup groups[] = {
        {compute::kCheckBox5Caption,
         compute::kCheckBox5Hint,
         compute::kBothSidesNote,
         "GroupBox1",
         "CheckBox5",
         &GroupBox1,
         &CheckBox5,
         {{compute::fieldEntry(&F::Wsus).caption, "Wsus", &F::Wsus, "UpDown3", &Wsus, &UpDown3},
          {compute::fieldEntry(&F::Wres).caption, "Wres", &F::Wres, "UpDown8", &Wres, &UpDown8}}},
        {compute::kCheckBox6Caption,
         compute::kCheckBox6Hint,
         compute::kBothSidesNote,
         "GroupBox2",
         "CheckBox6",
         &GroupBox2,
         &CheckBox6,
         {{compute::fieldEntry(&F::Winf).caption, "Winf", &F::Winf, "UpDown9", &Winf, &UpDown9},
          {compute::fieldEntry(&F::Winr).caption, "Winr", &F::Winr, "UpDown10", &Winr, &UpDown10}}},
        {compute::kCheckBox7Caption,
         compute::kCheckBox7Hint,
         compute::kCallingSideNote,
         "GroupBox3",
         "CheckBox7",
         &GroupBox3,
         &CheckBox7,
         {{compute::fieldEntry(&F::Wcpg).caption, "Wcpg", &F::Wcpg, "UpDown11", &Wcpg, &UpDown11}}},
        {compute::kCheckBox8Caption,
         compute::kCheckBox8Hint,
         compute::kCalledSideNote,
         "GroupBox4",
         "CheckBox8",
         &GroupBox4,
         &CheckBox8,
         {{compute::fieldEntry(&F::Wcon).caption, "Wcon", &F::Wcon, "UpDown12", &Wcon, &UpDown12}}},
        {compute::kCheckBox9Caption,
         compute::kCheckBox9Hint,
         compute::kCalledSideNote,
         "GroupBox5",
         "CheckBox9",
         &GroupBox5,
         &CheckBox9,
         {{compute::fieldEntry(&F::Wccl).caption, "Wccl", &F::Wccl, "UpDown13", &Wccl, &UpDown13}}},
    };
    // The stand-in measures one caption, field and arrow control of the kind the page holds,
    // inside a group of its own, so that they take the fonts and style the page's own would.
    QLabel *caption = nullptr;
    QLineEdit *field = nullptr;
    UpDown *arrows = nullptr;
    // Each kind and text measured once: the notes repeat.
    std::map<QString, std::unique_ptr<MeasuredItem>> measures;
    const auto measured = [&](QWidget *like, const QString &text = QString()) {
        const QString key =
            QLatin1String(like->metaObject()->className()) + QLatin1Char('|') + text;
        std::unique_ptr<MeasuredItem> &known = measures[key];
        if (!known) {
            if (!text.isNull())
                static_cast<QLabel *>(like)->setText(text);
            known = std::make_unique<MeasuredItem>(like);
        }
        return known->copy();
    };
    int labelNumber = 7;
    int index = 0;
    for (const ServiceGroup &service : groups) {
        auto *switched = new SwitchedGroup(QString::fromUtf8(service.title), fieldsPage);
        QGroupBox *group = switched->group();
        auto *fields = new QGridLayout(group);
        fields->setColumnStretch(0, 1);
        if (standIn && !caption) {
            // A font the style or the groups' class is given reaches the group as it is
            // polished, and from it what the group holds.
            group->ensurePolished();
            caption = parts::makeLabel(QString(), group, "");
            caption->setWordWrap(false);
            field = newField(group);
            arrows = new UpDown(field, 0, 0, group);
        }
        for (const ServiceField &f : service.fields) {
            if (standIn) {
                const int row = fields->rowCount();
                fields->addItem(measured(caption, QString::fromUtf8(f.label)), row, 0);
                auto *box = new QHBoxLayout;
                box->setSpacing(0);
                box->addItem(measured(field));
                box->addItem(measured(arrows));
                fields->addLayout(box, row, 1);
                continue;
            }
            QLineEdit *edit = makeField(f.field, f.text, group);
            *f.edit = edit;
            *f.arrows = makeUpDown(f.upDown, edit, group);
            const QByteArray labelName = "Label" + QByteArray::number(labelNumber++);
            QLabel *label =
                parts::makeLabel(QString::fromUtf8(f.label), group, labelName.constData());
            // Two groups side by side: a wrapped caption would get the height of one line
            // only, so each caption keeps to one line and the page is as wide as they need.
            label->setWordWrap(false);
            addFieldRow(fields, label, edit, *f.arrows);
        }
        if (standIn) {
            fields->addItem(measured(caption, QString::fromUtf8(service.note)), fields->rowCount(),
                            0, 1, 2);
        } else {
            const QByteArray noteName = "Label" + QByteArray::number(labelNumber++);
            QLabel *note =
                parts::makeLabel(QString::fromUtf8(service.note), group, noteName.constData());
            // In italics once setNotesInItalics() has run: the italic face is loaded once the
            // window is up, as the page is not in front at start and its notes, shorter than
            // the captions and titles of their groups, do not set the page's size.
            note->setWordWrap(false);
            m_notes.push_back(note);
            fields->addWidget(note, fields->rowCount(), 0, 1, 2);
        }
        layout->addWidget(switched, index / 2, index % 2);
        const int box = 5 + index++;
        if (standIn)
            continue;
        switched->setObjectName(QByteArray(service.group) + "Switch");
        group->setObjectName(service.group);
        group->setToolTip(QString::fromUtf8(service.hint));
        switched->checkBox()->setObjectName(service.box);
        *service.groupBox = group;
        *service.checkBox = switched->checkBox();
        connect(switched->checkBox(), &QCheckBox::clicked, this,
                [this, box, check = switched->checkBox()] {
                    runOnDesign([&] { CheckBoxClick(box); }, OpenEdits::Store,
                                QString::fromUtf8(compute::kSwitchStep)
                                    .arg(check->text().remove(QLatin1Char('&'))));
                });
    }
    layout->setRowStretch(3, 1);
    // What was measured is held by the items.
    delete caption;
    delete arrows;
    delete field;
}

void TMainForm::setNotesInItalics()
{
    for (QLabel *note : m_notes) {
        QFont italic = note->font();
        italic.setItalic(true);
        note->setFont(italic);
    }
}

void TMainForm::buildLengthsPage()
{
    auto *layout = new QVBoxLayout(TabSheet3);
    Lenght_ISUP = makeGrid("Lenght_ISUP", m_design.Lenght_ISUP,
                           QString::fromUtf8(compute::kLenght_ISUPHint), TabSheet3);
    Lenght_ISUP->setColumnWidths(120);
    layout->addWidget(Lenght_ISUP);
}

void TMainForm::buildStatisticsPage()
{
    auto *layout = new QVBoxLayout(TabSheet4);

    auto *outcomes = new QGroupBox(QString::fromUtf8(compute::kOutcomesFrame), TabSheet4);
    outcomes->setObjectName("GroupBox6");
    ISHOD_tabl = makeGrid("ISHOD_tabl", m_design.ISHOD_tabl,
                          QString::fromUtf8(compute::kISHOD_tablHint), outcomes);
    ISHOD_tabl->setColumnWidths(76);
    (new QVBoxLayout(outcomes))->addWidget(ISHOD_tabl);

    auto *durations = new QGroupBox(QString::fromUtf8(compute::kDurationsFrame), TabSheet4);
    durations->setObjectName("GroupBox7");
    DLIT_tabl = makeGrid("DLIT_tabl", m_design.DLIT_tabl,
                         QString::fromUtf8(compute::kDLIT_tablHint), durations);
    DLIT_tabl->setColumnWidths(120);
    (new QVBoxLayout(durations))->addWidget(DLIT_tabl);

    auto *fields = new QGridLayout;
    fields->setColumnStretch(0, 1);
    Kisp = makeField("Kisp", &compute::Fields::Kisp, TabSheet4);
    UpDown7 = makeUpDown("UpDown7", Kisp, TabSheet4);
    addFieldRow(fields,
                parts::makeLabel(fieldCaption(&compute::Fields::Kisp), TabSheet4, "Label21"), Kisp,
                UpDown7);

    layout->addWidget(outcomes);
    layout->addWidget(durations);
    layout->addStretch(1);
    layout->addLayout(fields);

    ISHOD_tabl->setExitHook([this] { command(&TMainForm::ISHOD_tablExit); });
}

void TMainForm::buildStationsPage()
{
    auto *layout = new QVBoxLayout(TabSheet5);
    const QString hint = QString::fromUtf8(compute::kNtipestationHint);
    auto *count = new QGridLayout;
    count->setColumnStretch(0, 1);
    Ntipestation = makeField("Ntipestation", &compute::Fields::Ntipestation, TabSheet5,
                             &TMainForm::NtipestationChange);
    Ntipestation->setToolTip(hint);
    UpDown14 = makeUpDown("UpDown14", Ntipestation, TabSheet5);
    UpDown14->setToolTip(hint);
    addFieldRow(
        count, parts::makeLabel(fieldCaption(&compute::Fields::Ntipestation), TabSheet5, "Label22"),
        Ntipestation, UpDown14);
    layout->addLayout(count);
    TipeStation_tabl = makeGrid("TipeStation_tabl", m_design.TipeStation_tabl,
                                QString::fromUtf8(compute::kTipeStation_tablHint), TabSheet5);
    TipeStation_tabl->setColumnWidths(100);
    layout->addWidget(TipeStation_tabl, 1);

    UpDown14->setChangingHook(
        [this](bool &allow) { runOnDesign([&] { UpDown14Changing(allow); }); });
    // The reset before the step and the station list after it are one step of the user.
    UpDown14->setStepScope([this](const std::function<void()> &step) {
        const DesignHistory::StepScope scope(&m_state.history(),
                                             fieldCaption(&compute::Fields::Ntipestation));
        step();
    });
    TipeStation_tabl->setOffers([](int col, int) {
        return col == 2 ? QStringList{QString::fromUtf8(compute::kTypeTrunk),
                                      QString::fromUtf8(compute::kTypeLocal),
                                      QString::fromUtf8(compute::kTypeGsm),
                                      QString::fromUtf8(compute::kTypeNmt)}
                        : QStringList();
    });
    TipeStation_tabl->setExitHook([this] { command(&TMainForm::NtipestationChange); });
}

void TMainForm::buildConnectivityPage()
{
    auto *layout = new QVBoxLayout(TabSheet6);
    layout->addWidget(
        parts::makeLabel(QString::fromUtf8(compute::kConnectivityLabel), TabSheet6, "Label19"));
    Sviaznost_tabl = makeGrid("Sviaznost_tabl", m_design.Sviaznost_tabl,
                              QString::fromUtf8(compute::kSviaznost_tablHint), TabSheet6);
    layout->addWidget(Sviaznost_tabl, 1);
    Sim1Btn = makeButton(QString::fromUtf8(compute::kSymmetryBtnCaption),
                         QString::fromUtf8(compute::kSim1BtnHint), TabSheet6, "Sim1Btn");
    layout->addWidget(Sim1Btn, 0, Qt::AlignRight);

    Sviaznost_tabl->setOffers([this](int, int) {
        return QStringList{QString::fromUtf8(compute::kDirect), QString::fromUtf8(compute::kDash)} +
               stationIndices();
    });
    Sviaznost_tabl->setExitHook([this] { command(&TMainForm::Sviaznost_tablExit); });
    connectCommand(Sim1Btn, &QPushButton::clicked, &TMainForm::Sim1BtnClick);
}

void TMainForm::standInForCapacityPage()
{
    // The pair list is the widest page on the right: the window opens at the width it needs,
    // measured with the station list's look, and the list itself follows with the hidden pages.
    const std::vector<int> columns =
        TipeStation_tabl->fittedColumnWidths(m_design.Emcost_tabl, kPairColumnWidth);
    m_capacityStandIn = new GridStandIn(
        TipeStation_tabl, TipeStation_tabl->wholeSizeHint(columns, m_design.Emcost_tabl.rowCount()),
        TabSheet7);
    m_capacityStandIn->setMinimumWidth(
        pairListWidth(this, columns, TipeStation_tabl->frameWidth()));
    (new QVBoxLayout(TabSheet7))->addWidget(m_capacityStandIn);
}

void TMainForm::buildCapacityPage()
{
    Emcost_tabl = makeGrid("Emcost_tabl", m_design.Emcost_tabl,
                           QString::fromUtf8(compute::kEmcost_tablHint), TabSheet7);
    Emcost_tabl->setColumnWidths(kPairColumnWidth);
    Emcost_tabl->fitColumnsToContents();
    std::vector<int> columns;
    for (int c = 0; c < 3; ++c)
        columns.push_back(Emcost_tabl->columnWidth(c));
    Emcost_tabl->setMinimumWidth(pairListWidth(this, columns, Emcost_tabl->frameWidth()));
    Emcost_tabl->setWholeWidthHint(true);
    delete m_capacityStandIn;
    m_capacityStandIn = nullptr;
    TabSheet7->layout()->addWidget(Emcost_tabl);
}

void TMainForm::orderTabChain()
{
    const std::array<QWidget *, 8> pages = {TabSheet1, TabSheet2, TabSheet3, TabSheet4,
                                            TabSheet5, TabSheet6, TabSheet7, TabSheet8};
    // The controls each page holds, in the order they were made (the chain's order within a
    // page); what lies inside a grid (its cell editor) stays with the grid.
    std::array<std::vector<QWidget *>, pages.size()> onPage;
    QWidget *at = nextInFocusChain();
    do {
        if ((at->focusPolicy() & Qt::TabFocus) && at->window() == this) {
            const auto page = std::find_if(pages.begin(), pages.end(),
                                           [at](QWidget *p) { return p->isAncestorOf(at); });
            bool inGrid = false;
            for (QWidget *w = at->parentWidget(); w && w != this && !inGrid; w = w->parentWidget())
                inGrid = qobject_cast<GridView *>(w) != nullptr;
            if (page != pages.end() && !inGrid)
                onPage[static_cast<size_t>(page - pages.begin())].push_back(at);
        }
        at = at->nextInFocusChain();
    } while (at != this);
    std::vector<QWidget *> chain;
    for (const std::vector<QWidget *> &controls : onPage)
        chain.insert(chain.end(), controls.begin(), controls.end());
    chain.insert(chain.end(), {KoefBtn, CloseBtn, StructureBtn});
    for (size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void TMainForm::buildReservationPage()
{
    auto *layout = new QVBoxLayout(TabSheet8);
    layout->addWidget(
        parts::makeLabel(QString::fromUtf8(compute::kReservationLabel), TabSheet8, "Label20"));
    Rez_tabl = makeGrid("Rez_tabl", m_design.Rez_tabl, QString::fromUtf8(compute::kRez_tablHint),
                        TabSheet8);
    // Narrow columns by default: those of "не требуется" widen to it.
    Rez_tabl->setColumnWidths(64);
    layout->addWidget(Rez_tabl, 1);
    RezTablBtn = makeButton(QString::fromUtf8(compute::kRezTablBtnCaption),
                            QString::fromUtf8(compute::kRezTablBtnHint), TabSheet8, "RezTablBtn");
    SimBtn = makeButton(QString::fromUtf8(compute::kSymmetryReservationBtnCaption),
                        QString::fromUtf8(compute::kSimBtnHint), TabSheet8, "SimBtn");
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(RezTablBtn);
    buttons->addWidget(SimBtn);
    layout->addLayout(buttons);

    Rez_tabl->setExitHook([this] { command(&TMainForm::Rez_tablExit); });
    Rez_tabl->setOffers(
        [this](int, int) { return stationIndices() << QString::fromUtf8(compute::kNotRequired); });
    connect(RezTablBtn, &QPushButton::clicked, this, [this] {
        runOnDesign([this] { Rez_tablExit(); }, OpenEdits::Store,
                    QString::fromUtf8(compute::kAutoFillStep));
    });
    connectCommand(SimBtn, &QPushButton::clicked, &TMainForm::SimBtnClick);
}

void TMainForm::showDesignState()
{
    // The design already holds these texts: their change handlers are for the user's edits.
    for (const FieldLink &link : m_fields) {
        const QString text = QString::fromStdString(m_design.fields.*link.text);
        if (link.edit->text() != text) {
            const QSignalBlocker quiet(link.edit);
            link.edit->setText(text);
        }
    }
    const compute::CheckBoxes &b = m_design.checkBoxes;
    QCheckBox *boxes[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5,
                          CheckBox6, CheckBox7, CheckBox8, CheckBox9};
    for (int i = 0; i < 9; ++i)
        if (boxes[i])
            boxes[i]->setChecked(b[i + 1]);
    const compute::EnabledStates &e = m_design.enabled;
    Wbitstafing->setEnabled(e.Wbitstafing);
    Kdobav->setEnabled(e.Kdobav);
    Wuser->setEnabled(e.Wuser);
    Wrouming->setEnabled(e.Wrouming);
    CheckBox2->setEnabled(e.CheckBox2);
    const std::pair<QGroupBox *, bool> groups[] = {{GroupBox1, e.GroupBox1},
                                                   {GroupBox2, e.GroupBox2},
                                                   {GroupBox3, e.GroupBox3},
                                                   {GroupBox4, e.GroupBox4},
                                                   {GroupBox5, e.GroupBox5}};
    for (const auto &[group, enabled] : groups)
        if (group)
            group->setEnabled(enabled);
}

void TMainForm::FormCreate()
{
    // The open edit is stored by now, so that the restored text replaces it in the editor too.
    if (m_document->maybeSave())
        compute::writeDefaultTables(m_design);
}

void TMainForm::OpenItemClick()
{
    m_document->openCommand();
}

void TMainForm::openDesign(const QString &path)
{
    runOnDesign([&] { m_document->open(path); }, OpenEdits::Leave);
}

void TMainForm::openDesign(const QByteArray &nativePath)
{
    runOnDesign([&] { m_document->open(nativePath); }, OpenEdits::Leave);
}

report::ReportData TMainForm::reportData(const output::Library &library, bool withPicture) const
{
    // The check by E.733 at the ρ its window shows.
    const compute::RunState run = m_state.runState();
    report::ReportData out =
        library.reportData(m_state, run, m_state.links, m_state.criterion, m_state.ituRho,
                           m_state.ituCheck(), m_document->shownName());
    out.linkSets = m_state.linkSetSummaryIfAny();
    out.comparison = m_state.comparison;
    out.forecast = m_state.forecast;
    if (withPicture) {
        // As the picture window shows it: its hidden relations and picked station too.
        diagram::SceneOptions options;
        options.minLoad = m_state.pictureMinLoad;
        options.picked = m_state.pictureStation;
        out.picture.draw =
            library.pictureRoutine(compute::resultDiagram(m_state, run, m_state.links, out.itu),
                                   m_design.nodePositions, out.picture.size, options);
        // The forecast its window shows, with its chart.
        if (m_state.forecast)
            out.forecastChart.draw =
                library.forecastRoutine(*m_state.forecast, out.forecastChart.size);
    }
    return out;
}

QString TMainForm::suggestedPath(const QString &suffix) const
{
    if (m_document->path().isEmpty())
        return QStringLiteral("ss7plan") + suffix;
    const QFileInfo design(m_document->path());
    return design.dir().filePath(design.completeBaseName() + suffix);
}

void TMainForm::ExportCsvItemClick()
{
    grid::TextGrid ituTable;
    std::vector<report::NamedGrid> tables =
        report::csvTables(m_state, m_state.runState(), m_state.ituCheck(), ituTable);
    const std::optional<compute::LinkSetSummary> linkSets = m_state.linkSetSummaryIfAny();
    const grid::TextGrid linkSetTable =
        linkSets ? compute::linkSetTable(*linkSets) : grid::TextGrid();
    if (linkSets)
        tables.push_back({QString::fromUtf8(compute::kLinkSetCaption), &linkSetTable});
    const grid::TextGrid forecastTable =
        m_state.forecast ? compute::forecastTable(*m_state.forecast) : grid::TextGrid();
    if (m_state.forecast)
        tables.push_back({QString::fromUtf8(compute::kForecastCsvName), &forecastTable});
    if (tables.empty()) {
        m_state.prompts().showFileError(this, QString::fromUtf8(compute::kMsgNothingComputed));
        return;
    }
    const QString folder = m_state.prompts().askExportTarget(
        this, ExportTarget::CsvFolder,
        m_document->path().isEmpty() ? QString() : QFileInfo(m_document->path()).absolutePath());
    if (folder.isEmpty())
        return;
    const QString error = report::writeCsvFiles(tables, folder);
    if (!error.isEmpty())
        m_state.prompts().showFileError(this, error);
    else
        m_state.prompts().showDone(this, QString::fromStdString(compute::writtenFilesMessage(
                                             static_cast<int>(tables.size()),
                                             QDir::toNativeSeparators(folder).toStdString())));
}

void TMainForm::ReportPdfItemClick()
{
    QString path = m_state.prompts().askExportTarget(this, ExportTarget::PdfFile,
                                                     suggestedPath(QStringLiteral(".pdf")));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    const output::Library *library = output::library();
    if (!library) {
        m_state.prompts().showFileError(this, output::problem());
        return;
    }
    const QString error = library->writeReport(reportData(*library), path);
    if (!error.isEmpty())
        m_state.prompts().showFileError(this, error);
    else
        m_state.prompts().showDone(
            this, QString::fromUtf8(compute::kMsgWrittenFile).arg(QDir::toNativeSeparators(path)));
}

void TMainForm::PrintItemClick()
{
    const output::Library *library = output::library();
    if (!library) {
        m_state.prompts().showFileError(this, output::problem());
        return;
    }
    const report::ReportData shown = reportData(*library);
    library->previewReport(shown, QFileInfo(suggestedPath(QString())).fileName(), this,
                           [this](QDialog *dialog) { return m_state.runModal(dialog); });
}

void TMainForm::SaveItemClick()
{
    m_document->save();
}

void TMainForm::SaveAsItemClick()
{
    m_document->saveAs();
}

void TMainForm::UndoItemClick()
{
    m_state.history().undo();
}

void TMainForm::RedoItemClick()
{
    m_state.history().redo();
}

void TMainForm::connectHistory()
{
    DesignHistory &history = m_state.history();
    QUndoStack *stack = history.stack();
    const auto showSteps = [this, stack] {
        UndoItem->setEnabled(stack->canUndo());
        UndoItem->setText(stack->canUndo()
                              ? QString::fromUtf8(compute::kUndoItemNamed) + stack->undoText()
                              : QString::fromUtf8(compute::kUndoItem));
        RedoItem->setEnabled(stack->canRedo());
        RedoItem->setText(stack->canRedo()
                              ? QString::fromUtf8(compute::kRedoItemNamed) + stack->redoText()
                              : QString::fromUtf8(compute::kRedoItem));
    };
    connect(stack, &QUndoStack::indexChanged, this, showSteps);
    connect(stack, &QUndoStack::cleanChanged, this, showSteps);
    showSteps();
    // Undo puts the whole design back and runs no handler; the views follow, and the
    // thresholds of the structure window with them.
    connect(&history, &DesignHistory::restored, this, [this] {
        showDesignState();
        emit designOpened();
    });
    m_document = new DesignDocument(
        m_state, this, [this] { showDesignState(); }, this);
    connect(m_document, &DesignDocument::opened, this, &TMainForm::designOpened);
    m_document->attachRecentFiles(FileItem, ExitItem);
}

void TMainForm::FormActivate()
{
    emit activated();
}

void TMainForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // "Выход", Escape, the close box and the end of the desktop session all end here.
    if (!m_document->maybeSave()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

void TMainForm::KoefBtnClick()
{
    // The structure command is enabled before anything is computed, so a failing run leaves
    // it enabled.
    StructureBtn->setEnabled(true);
    StructureItem->setEnabled(true);
    ForecastItem->setEnabled(true);
    emit coefficientCommandStarted();
    AppState::recordRun(m_state.coefficientsRun, [this] { compute::runCoefficients(m_state); });
    emit coefficientsComputed();
}

void TMainForm::StructureBtnClick()
{
    emit structureRequested();
}

QStringList TMainForm::stationIndices() const
{
    QStringList indices;
    const grid::TextGrid &stations = m_design.TipeStation_tabl;
    for (int k = 1; k < stations.rowCount(); ++k)
        if (!stations.cell(0, k).empty())
            indices << QString::fromStdString(stations.cell(0, k));
    return indices;
}

void TMainForm::enableOptimisation()
{
    OptimalItem->setEnabled(true);
}

void TMainForm::CloseBtnClick()
{
    close();
}

void TMainForm::ExitItemClick()
{
    close();
}

void TMainForm::DiagramItemClick()
{
    emit diagramRequested();
}

void TMainForm::showConnectivityCell(int col, int row)
{
    PC2->setCurrentWidget(TabSheet6);
    Sviaznost_tabl->setCurrentIndex(Sviaznost_tabl->model()->index(row, col));
    raise();
    activateWindow();
}

void TMainForm::ManualItemClick()
{
    emit manualRequested();
}

void TMainForm::AboutItemClick()
{
    emit aboutRequested();
}

void TMainForm::ItuCheckItemClick()
{
    emit ituCheckRequested();
}

void TMainForm::LinkSetsItemClick()
{
    emit linkSetsRequested();
}

void TMainForm::CompareItemClick()
{
    const QString path = m_state.prompts().askDesignToOpen(this, m_document->path());
    if (!path.isEmpty())
        emit compareRequested(path);
}

void TMainForm::ForecastItemClick()
{
    emit forecastRequested();
}

void TMainForm::setItuCheckEnabled(bool enabled)
{
    ItuCheckItem->setEnabled(enabled);
    // The summary shows the same link sets.
    LinkSetsItem->setEnabled(enabled);
}

void TMainForm::Emcost_tablKeyPress(char32_t &key)
{
    key = compute::filterDigit(key, m_state.warnings());
}

void TMainForm::ISHOD_tablExit()
{
    compute::checkOutcomeShares(m_design, m_state.warnings());
}

void TMainForm::WisdnChange()
{
    compute::applyIsdnShare(m_design);
}

void TMainForm::UpDown14Changing(bool &)
{
    // Runs with the count before the step; the step itself always goes ahead.
    compute::resetForStationStep(m_design);
}

void TMainForm::NtipestationChange()
{
    compute::applyStationList(m_design, m_state.warnings());
}

void TMainForm::TipeStation_tablKeyPress(char32_t &)
{
    // The key itself is entered as typed.
    compute::markReservationNotSet(m_design);
}

void TMainForm::Sviaznost_tablExit()
{
    compute::checkConnectivity(m_design, m_state.warnings());
}

void TMainForm::Rez_tablExit()
{
    compute::checkReservation(m_design, m_state.warnings());
}

void TMainForm::Sim1BtnClick()
{
    compute::symmetrizeByLowerTriangle(m_design.Sviaznost_tabl, m_design.stationCount());
}

void TMainForm::SimBtnClick()
{
    compute::symmetrizeByLowerTriangle(m_design.Rez_tabl, m_design.stationCount());
}

void TMainForm::CheckBoxClick(int box)
{
    QCheckBox *boxes[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5,
                          CheckBox6, CheckBox7, CheckBox8, CheckBox9};
    compute::applyCheckBox(m_design, box, boxes[box - 1]->isChecked());
}
