/*
 * Builds a modal dialog that edits the distance matrix beside a grid of coordinates and a route
 * factor, from which the distances can be filled. Both grids are views over the design's own
 * tables, while the factor is kept in the design as text and copied to and from its field.
 * Filtered keys, a new factor and the buttons pass through runCommand into small handlers.
 * Activation and showing both prepare the two tables, and showing does so before the coordinate
 * grid is measured.
 */
#include "forms/Km.h"

#include "compute/coordinates.h"
#include "compute/distances.h"
#include "compute/inputrules.h"
#include "compute/schema.h"
#include "compute/texts.h"
#include "forms/appstate.h"
#include "forms/gridmodel.h"
#include "forms/gridview.h"
#include "forms/handler.h"
#include "forms/history.h"
#include "forms/windowparts.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QString uiText(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

TKmForm::TKmForm(AppState &state) : m_state(state)
{
    setObjectName("KmForm");
    setWindowTitle(QString::fromUtf8(compute::kKmTitle));
    setModal(true);

    Label1 = parts::makeCentredLabel(QString::fromUtf8(compute::kKmLabel), this, "Label1");

    const QString hint = QString::fromUtf8(compute::kKmHint);
    Km_tabl = parts::createGridView(state.views(), this, "Km_tabl", state.design.Km_tabl, hint,
                                    parts::GridLook{false, 60, 18, false}, this);
    // The hook goes in only where the schema limits this table to digits. It gets the key by
    // value, the handler replaces that copy through its reference, and the copy is returned to the
    // grid.
    if (compute::gridEntry(&compute::Design::Km_tabl).keys == compute::KeyFilter::Digits)
        Km_tabl->setKeyPressHook([this](char32_t key) {
            runCommand(
                m_state, this, [&] { Km_tablKeyPress(key); }, OpenEdits::Leave);
            return key;
        });
    recordCellEdits(state.history(), Km_tabl);
    parts::acceptCells(Km_tabl, compute::gridEntry(&compute::Design::Km_tabl).cells);

    GroupBox1 = new QGroupBox(uiText(compute::kCoordinatesCaption), this);
    GroupBox1->setObjectName("GroupBox1");
    Koord_tabl = parts::createGridView(state.views(), this, "Koord_tabl", state.design.Koord_tabl,
                                       uiText(compute::kCoordinatesHint),
                                       parts::GridLook{false, 84, 18, false}, GroupBox1);
    Koord_tabl->setKeyPressHook([this](char32_t key) {
        runCommand(
            m_state, this, [&] { Koord_tablKeyPress(key); }, OpenEdits::Leave);
        return key;
    });
    recordCellEdits(state.history(), Koord_tabl);
    Label2 = parts::makeLabel(uiText(compute::kRouteFactorCaption), GroupBox1, "Label2");
    Label2->setWordWrap(false);
    Ktrass = new QDoubleSpinBox(GroupBox1);
    Ktrass->setObjectName("Ktrass");
    Ktrass->setLocale(QLocale::c());
    Ktrass->setDecimals(2);
    Ktrass->setRange(1.0, 3.0);
    Ktrass->setSingleStep(0.01);
    // A typed value counts when it is complete: on Enter or when the field is left. Enter
    // only takes the value, as it only ends the edit in a cell: the window stays up.
    Ktrass->setKeyboardTracking(false);
    Ktrass->installEventFilter(this);
    Ktrass->setToolTip(uiText(compute::kRouteFactorHint));
    Label2->setToolTip(Ktrass->toolTip());
    Label2->setBuddy(Ktrass);
    KoordBtn = new QPushButton(uiText(compute::kCoordinatesButton), GroupBox1);
    KoordBtn->setObjectName("KoordBtn");
    KoordBtn->setToolTip(uiText(compute::kCoordinatesButtonHint));
    // A push button in a dialog is auto-default unless told otherwise, so with the focus here
    // Enter would fill the distances; now it still goes to CloseBtn.
    KoordBtn->setAutoDefault(false);
    showRouteFactor();
    fitCoordinateGrid();
    connect(Ktrass, &QDoubleSpinBox::valueChanged, this, [this] {
        runCommand(
            m_state, this, [this] { KtrassChange(); }, OpenEdits::Store,
            uiText(compute::kRouteFactorStep));
    });
    connect(KoordBtn, &QPushButton::clicked, this, [this] {
        runCommand(
            m_state, this, [this] { KoordBtnClick(); }, OpenEdits::Store,
            uiText(compute::kCoordinatesButton));
    });
    // Undo and redo put the factor back into the design; the field follows.
    connect(&state.history(), &DesignHistory::changed, this, [this] { showRouteFactor(); });
    auto *factorRow = new QHBoxLayout;
    factorRow->addWidget(Label2);
    factorRow->addWidget(Ktrass);
    factorRow->addStretch(1);
    auto *coordinates = new QVBoxLayout(GroupBox1);
    coordinates->addWidget(Koord_tabl, 1);
    coordinates->addLayout(factorRow);
    coordinates->addWidget(KoordBtn);

    // The hint "Закончить" is not shown for this button.
    CloseBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                               QString::fromUtf8(compute::kKmCloseBtnCaption), this);
    CloseBtn->setObjectName("CloseBtn");
    // Enter presses the default button; Escape and the close box reject, which hides the window
    // as well.
    CloseBtn->setDefault(true);
    connect(CloseBtn, &QPushButton::clicked, this,
            [this] { runCommand(m_state, this, [this] { CloseBtnClick(); }); });

    auto *tables = new QHBoxLayout;
    tables->addWidget(Km_tabl, 1);
    tables->addWidget(GroupBox1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(tables, 1);
    layout->addWidget(CloseBtn, 0, Qt::AlignHCenter);

    // Ten columns of distances beside the whole coordinate grid.
    const QSize fitting = parts::fittingSize(this, nullptr, 10);
    // The size hint of GroupBox1 counts the minimum width set by fitCoordinateGrid, so the fit and
    // the layouts have to come before this line.
    resize(fitting.width() + GroupBox1->sizeHint().width(), fitting.height());
}

// Runs on activation and also from showEvent, so one opening can prepare the tables twice;
// whatever is added here has to bear repeating.
void TKmForm::FormActivate()
{
    runCommand(
        m_state, this,
        [this] {
            compute::prepareDistanceMatrix(m_state.design);
            compute::prepareCoordinateGrid(m_state.design);
        },
        OpenEdits::Leave, QString::fromUtf8(compute::kKmStep));
}

// Adds up the columns, both frame edges and room for a scroll bar, whether or not the bar shows.
// Two columns of 84 with a frame of 1 and a bar of 16 give 168 + 2 + 16 = 186. As a minimum it
// still lets the layout give the grid more.
void TKmForm::fitCoordinateGrid()
{
    Koord_tabl->fitColumnsToContents();
    int width = 2 * Koord_tabl->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int c = 0; c < Koord_tabl->model()->columnCount(); ++c)
        width += Koord_tabl->columnWidth(c);
    Koord_tabl->setMinimumWidth(width);
}

void TKmForm::Koord_tablKeyPress(char32_t &key)
{
    key = compute::filterCoordinateKey(key, m_state.warnings());
}

// Stores two decimals with a point whatever the locale, so 1.3 becomes "1.30", the text
// showRouteFactor reads back.
void TKmForm::KtrassChange()
{
    m_state.design.Ktrass = QString::number(Ktrass->value(), 'f', 2).toStdString();
}

// Works from the design and not from the widgets, so a factor still being typed counts only after
// Ktrass has emitted it and KtrassChange has stored it.
void TKmForm::KoordBtnClick()
{
    compute::fillDistancesFromCoordinates(m_state.design, m_state.warnings());
}

// routeFactorValue gives hundredths or nothing: 130 shows as 1.30, and no value shows as 1.00.
// That fallback is only displayed, not written to the design.
void TKmForm::showRouteFactor()
{
    // Without the blocker a changed value would emit valueChanged and run KtrassChange as a
    // command, so an undo would itself write to the design.
    const QSignalBlocker quiet(Ktrass);
    Ktrass->setValue(compute::routeFactorValue(m_state.design.Ktrass).value_or(100) / 100.0);
}

void TKmForm::Km_tablKeyPress(char32_t &key)
{
    key = compute::filterDigit(key, m_state.warnings());
}

void TKmForm::CloseBtnClick()
{
    close();
}

void TKmForm::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Qt sends ActivationChange on losing activation as well as on gaining it; isActiveWindow
    // keeps only the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

bool TKmForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Ktrass && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The spin box would take the value and pass the key on to the default button.
            Ktrass->interpretText();
            Ktrass->selectAll();
            // Returning true ends the key here. By now interpretText has emitted valueChanged if
            // the number differs, so the factor is already stored.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TKmForm::showEvent(QShowEvent *event)
{
    // The grid is sized before it is first painted, also where the window system is slow to
    // activate it.
    FormActivate();
    fitCoordinateGrid();
    showRouteFactor();
    // Only the first showing places the window, so later ones do not move it from where the user
    // has put it.
    if (!m_shownBefore) {
        m_shownBefore = true;
        parts::placeFirstTime(this);
    }
    QDialog::showEvent(event);
}
