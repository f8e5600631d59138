/*
 * Shows the coefficient results in a window that is not modal, on three pages of grids created
 * over the tables in the shared state. Only Nrc is copied as text, so after a computation
 * reloadGrids must run to refresh it and to refit the grids to their new contents. The window
 * reports activation, closing and menu requests by signals and leaves the reaction to whoever is
 * connected. The state is held by reference and must outlive the window.
 */
#include "forms/ResultKoef.h"

#include "compute/texts.h"
#include "forms/appstate.h"
#include "forms/gridmodel.h"
#include "forms/gridview.h"
#include "forms/handler.h"
#include "forms/pagecontrol.h"
#include "forms/stalemark.h"
#include "forms/windowparts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

// The window has no parent, so no other widget deletes it and it is not kept above an owner
// window.
TResultKoefForm::TResultKoefForm(AppState &state) : QWidget(nullptr, Qt::Window), m_state(state)
{
    setObjectName("ResultKoefForm");
    setWindowTitle(QString::fromUtf8(compute::kCoefficientSection));
    compute::CoefficientResults &results = state.coefficients;

    PageControl1 = new PageControl(this);
    PageControl1->setObjectName("PageControl1");

    TabSheet1 = PageControl1->addPage(QString::fromUtf8(compute::kLengthPage), "TabSheet1");
    // The number is only the starting column width; fitGrids at the end of the constructor refits
    // the columns to their contents.
    ResultLenght_tabl = makeGrid("ResultLenght_tabl", results.ResultLenght_tabl, 129,
                                 QString::fromUtf8(compute::kResultLenghtHint), TabSheet1);
    auto *lengths = new QVBoxLayout(TabSheet1);
    lengths->addWidget(ResultLenght_tabl);
    // The stretch takes the spare height, so the grid stays at the top with the height that
    // fitGrids gives it.
    lengths->addStretch(1);

    TabSheet2 = PageControl1->addPage(QString::fromUtf8(compute::kVolumePage), "TabSheet2");
    const QString volumeHint = QString::fromUtf8(compute::kVolumeHint);
    ResultV1_tabl = makeGrid("ResultV1_tabl", results.ResultV1_tabl, 77, volumeHint, TabSheet2);
    ResultV2_tabl = makeGrid("ResultV2_tabl", results.ResultV2_tabl, 129, volumeHint, TabSheet2);
    auto *volumes = new QVBoxLayout(TabSheet2);
    volumes->addWidget(
        parts::makeLabel(QString::fromUtf8(compute::kV1Caption), TabSheet2, "Label1"));
    volumes->addWidget(ResultV1_tabl);
    volumes->addWidget(
        parts::makeLabel(QString::fromUtf8(compute::kV2Caption), TabSheet2, "Label2"));
    volumes->addWidget(ResultV2_tabl);
    volumes->addStretch(1);

    TabSheet3 = PageControl1->addPage(QString::fromUtf8(compute::kKoefPage), "TabSheet3");
    ResultKoef1_tabl = makeGrid("ResultKoef1_tabl", results.ResultKoef1_tabl, 200,
                                QString::fromUtf8(compute::kResultKoef1Hint), TabSheet3);
    ResultKoef2_tabl = makeGrid("ResultKoef2_tabl", results.ResultKoef2_tabl, 200,
                                QString::fromUtf8(compute::kResultKoef2Hint), TabSheet3);
    const QString nrcHint = QString::fromUtf8(compute::kNrcHint);
    Nrc = new QLineEdit(TabSheet3);
    Nrc->setObjectName("Nrc");
    Nrc->setReadOnly(true);
    Nrc->setFixedSize(57, 25);
    Nrc->setToolTip(nrcHint);
    QLabel *nrcLabel =
        parts::makeLabel(QString::fromUtf8(compute::kNrcCaption), TabSheet3, "Label5");
    nrcLabel->setToolTip(nrcHint);
    // One line, so that no word of it is left alone on a second.
    nrcLabel->setWordWrap(false);
    auto *coefficients = new QVBoxLayout(TabSheet3);
    coefficients->addWidget(
        parts::makeLabel(QString::fromUtf8(compute::kKoef1Caption), TabSheet3, "Label3"));
    coefficients->addWidget(ResultKoef1_tabl);
    coefficients->addWidget(
        parts::makeLabel(QString::fromUtf8(compute::kKoef2Caption), TabSheet3, "Label4"));
    coefficients->addWidget(ResultKoef2_tabl);
    auto *nrcRow = new QHBoxLayout;
    nrcRow->addWidget(nrcLabel, 1);
    nrcRow->addWidget(Nrc);
    coefficients->addLayout(nrcRow);
    coefficients->addStretch(1);

    CloseBtn = parts::makeCloseButton(this);
    // The keyboard shortcuts below click this same button, so every one of these ways to close
    // passes through runCommand and CloseBtnClick.
    connect(CloseBtn, &QPushButton::clicked, this,
            [this] { runCommand(m_state, this, [this] { CloseBtnClick(); }); });
    // Enter and Escape both press CloseBtn.
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        // Only a QDialog turns Enter and Escape into button presses by itself; in a plain QWidget
        // they have to be bound. Key_Return is the main key and Key_Enter the one on the numeric
        // keypad.
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, CloseBtn, &QPushButton::click);
    }

    auto *layout = new QVBoxLayout(this);
    m_stale =
        new StaleMark(compute::Computation::Coefficients, state.design, state.history(), this);
    layout->addWidget(m_stale);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(CloseBtn, 0, Qt::AlignHCenter);

    setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal promises a global position, so the local one is converted before it leaves the
    // window.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { emit popupRequested(mapToGlobal(at)); });

    // The grids are fitted before the resize below, since their sizes feed the window's size hint.
    fitGrids();
    PageControl1->setCurrentIndex(0);
    // The larger value is taken for width and height separately: a hint of 500 by 300 gives 500 by
    // 383.
    resize(QSize(455, 383).expandedTo(sizeHint()));
}

GridView *TResultKoefForm::makeGrid(const char *name, grid::TextGrid &grid, int columnWidth,
                                    const QString &hint, QWidget *parent)
{
    return parts::createGridView(m_state.views(), this, name, grid, hint,
                                 parts::GridLook{true, columnWidth, 18, true}, parent);
}

void TResultKoefForm::fitGrids()
{
    // The headers need more room than the classic column widths with the usual fonts.
    for (GridView *view : findChildren<GridView *>()) {
        // The columns go first, because the width of the view is then taken from them.
        // findChildren searches all levels, so the grids on hidden pages are fitted as well.
        view->fitColumnsToContents();
        view->fitHeightToRows();
        view->fitWidthToColumns();
    }
}

// Nrc is set before the window is measured. The window only grows here: a size the user has
// enlarged is kept, and each dimension rises just as far as the new contents need. The position is
// checked last, because growing can push an edge off the screen.
void TResultKoefForm::reloadGrids()
{
    Nrc->setText(QString::fromStdString(m_state.coefficients.Nrc));
    fitGrids();
    resize(size().expandedTo(sizeHint()));
    parts::keepOnScreen(this);
}

void TResultKoefForm::showResults()
{
    parts::showInFront(this, m_shownBefore);
}

void TResultKoefForm::FormActivate()
{
    emit activated();
}

void TResultKoefForm::CloseBtnClick()
{
    // The signal goes out before close, so directly connected receivers run while the window is
    // still visible.
    emit closeRequested();
    close();
}

void TResultKoefForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Qt sends ActivationChange both when the window gains and when it loses the activation; the
    // second test lets only the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TResultKoefForm::markComputed()
{
    m_stale->computed();
}
