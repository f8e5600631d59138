#include "forms/ItuCheck.h"

#include "compute/itucheck.h"
#include "compute/texts.h"
#include "forms/appstate.h"
#include "forms/handler.h"
#include "forms/itucheckmodel.h"
#include "forms/stalemark.h"
#include "forms/tablecommands.h"
#include "forms/windowparts.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include <QScrollBar>
#include <QShortcut>
#include <QStyle>

namespace {

// The station columns, the first two.
constexpr int kStationColumns = 2;

} // namespace

TItuCheckForm::TItuCheckForm(AppState &state) : m_state(state)
{
    setObjectName("ItuCheckForm");
    setWindowTitle(QString::fromUtf8(compute::kItuCaption));

    Label1 = parts::makeLabel(QString::fromUtf8(compute::kItuRhoLabel), this, "Label1");
    Label1->setWordWrap(false);
    Rho = new QDoubleSpinBox(this);
    Rho->setObjectName("Rho");
    // The point as the batch runner and the reports write ρ, whatever the user's locale.
    Rho->setLocale(QLocale::c());
    Rho->setDecimals(2);
    Rho->setRange(compute::kRhoMin / 100.0, compute::kRhoMax / 100.0);
    Rho->setSingleStep(0.01);
    Rho->setValue(state.ituRho / 100.0);
    Rho->setToolTip(QString::fromUtf8(compute::kItuRhoHint));
    Label1->setBuddy(Rho);

    Totals = parts::makeLabel(QString(), this, "Totals");
    // The totals come later, and may take more than a line.
    Totals->setWordWrap(true);
    m_stale = new StaleMark(compute::Computation::Structure, state.design, state.history(), this);
    Legend = parts::makeLabel(QString::fromUtf8(compute::kItuColoursNote), this, "Legend");

    m_model = new ItuCheckModel(this);
    m_model->setObjectName("Itu_tablModel");
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setObjectName("Itu_tablSorted");
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(Qt::UserRole);
    Itu_tabl = new QTableView(this);
    Itu_tabl->setObjectName("Itu_tabl");
    Itu_tabl->setModel(m_sorted);
    Itu_tabl->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Itu_tabl->setSelectionMode(QAbstractItemView::ContiguousSelection);
    Itu_tabl->verticalHeader()->hide();
    Itu_tabl->horizontalHeader()->setSectionsClickable(true);
    Itu_tabl->horizontalHeader()->setSortIndicatorShown(true);
    // Until the user picks a column the rows keep the order of the link sets.
    Itu_tabl->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    Itu_tabl->setSortingEnabled(true);
    // The commands every grid has, in its context menu: the captions whole, not as the header
    // breaks them, and the file with the totals and ρ below the table.
    tablecmd::Options commands;
    commands.captionRole = Qt::ToolTipRole;
    commands.csvRows = [this](grid::TextGrid &table) {
        compute::appendItuTotals(table, m_model->check());
    };
    tablecmd::addCommands(state, Itu_tabl,
                          QString::fromUtf8(compute::kItuCaption) + QStringLiteral(".csv"),
                          std::move(commands));
    Itu_tabl->setToolTip(QString::fromUtf8(compute::kItuTableHint));
    // One line a row: a note longer than its column ends in "…" and shows whole in the row's
    // tool tip.
    Itu_tabl->setWordWrap(false);
    Itu_tabl->setTextElideMode(Qt::ElideRight);
    Itu_tabl->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Itu_tabl->verticalHeader()->setDefaultSectionSize(Itu_tabl->fontMetrics().height() + 6);
    Itu_tabl->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    Itu_tabl->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    buildFrozenStations();
    Itu_tabl->installEventFilter(this);

    CloseBtn = parts::makeCloseButton(this);
    CloseBtn->setDefault(true);

    auto *rhoRow = new QHBoxLayout;
    rhoRow->addWidget(Label1);
    rhoRow->addWidget(Rho);
    rhoRow->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CloseBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(rhoRow);
    layout->addWidget(Totals);
    layout->addWidget(m_stale);
    layout->addWidget(Itu_tabl, 1);
    layout->addWidget(Legend);
    layout->addLayout(buttons);

    connect(Rho, &QDoubleSpinBox::valueChanged, this, &TItuCheckForm::RhoChange);
    connect(CloseBtn, &QPushButton::clicked, this, &TItuCheckForm::CloseBtnClick);
    // As in the other results windows.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, CloseBtn, &QPushButton::click);
    resize(1100, 520);
}

TItuCheckForm::~TItuCheckForm()
{
    // The table's header and the table itself go after this part of the window.
    Itu_tabl->removeEventFilter(this);
    disconnect(Itu_tabl->horizontalHeader(), nullptr, this, nullptr);
}

void TItuCheckForm::buildFrozenStations()
{
    // A second view over the same rows lies on the table's left edge and shows only the station
    // columns, so that they stay while the other columns scroll sideways under it.
    Stations = new QTableView(Itu_tabl);
    Stations->setObjectName("Stations");
    Stations->setModel(m_sorted);
    Stations->setSelectionModel(Itu_tabl->selectionModel());
    Stations->setFocusPolicy(Qt::NoFocus);
    Stations->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Stations->setSelectionMode(QAbstractItemView::ContiguousSelection);
    Stations->setWordWrap(false);
    Stations->setTextElideMode(Qt::ElideRight);
    Stations->verticalHeader()->hide();
    Stations->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Stations->verticalHeader()->setDefaultSectionSize(
        Itu_tabl->verticalHeader()->defaultSectionSize());
    Stations->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Stations->horizontalHeader()->setSectionsClickable(true);
    Stations->horizontalHeader()->setSortIndicatorShown(true);
    Stations->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    Stations->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Stations->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Stations->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    Stations->setFrameShape(QFrame::NoFrame);
    Stations->addActions(Itu_tabl->actions());
    Stations->setContextMenuPolicy(Qt::ActionsContextMenu);
    Itu_tabl->viewport()->stackUnder(Stations);

    connect(Stations->verticalScrollBar(), &QAbstractSlider::valueChanged,
            Itu_tabl->verticalScrollBar(), &QAbstractSlider::setValue);
    connect(Itu_tabl->verticalScrollBar(), &QAbstractSlider::valueChanged,
            Stations->verticalScrollBar(), &QAbstractSlider::setValue);
    // A click on a station caption sorts the table as one on the table's own header would.
    QHeaderView *header = Itu_tabl->horizontalHeader();
    connect(Stations->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this, header](int column) {
                const bool again = header->sortIndicatorSection() == column &&
                                   header->sortIndicatorOrder() == Qt::AscendingOrder;
                Itu_tabl->sortByColumn(column, again ? Qt::DescendingOrder : Qt::AscendingOrder);
            });
    connect(header, &QHeaderView::sortIndicatorChanged, Stations->horizontalHeader(),
            &QHeaderView::setSortIndicator);
    connect(header, &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (column < kStationColumns) {
            Stations->setColumnWidth(column, width);
            placeFrozenStations();
        }
    });
    connect(header, &QHeaderView::geometriesChanged, this, &TItuCheckForm::placeFrozenStations);
}

void TItuCheckForm::placeFrozenStations()
{
    for (int c = 0; c < m_sorted->columnCount(); ++c) {
        Stations->setColumnHidden(c, c >= kStationColumns);
        if (c < kStationColumns)
            Stations->setColumnWidth(c, Itu_tabl->columnWidth(c));
    }
    int width = 0;
    for (int c = 0; c < kStationColumns; ++c)
        width += Itu_tabl->columnWidth(c);
    const int header = Itu_tabl->horizontalHeader()->height();
    Stations->horizontalHeader()->setFixedHeight(header);
    const int frame = Itu_tabl->frameWidth();
    Stations->setGeometry(frame, frame, width, Itu_tabl->viewport()->height() + header);
    Stations->verticalScrollBar()->setValue(Itu_tabl->verticalScrollBar()->value());
}

void TItuCheckForm::fitColumns()
{
    // Measuring every cell takes longer than the check itself: the columns are fitted again
    // only when the table's shape changes (its number of rows or the length of the longest
    // text of a column) or its width.
    const QAbstractItemModel *table = Itu_tabl->model();
    std::vector<qsizetype> shape{table->rowCount(), table->columnCount(),
                                 Itu_tabl->viewport()->width()};
    for (int c = 0; c < table->columnCount(); ++c) {
        qsizetype longest = 0;
        for (int r = 0; r < table->rowCount(); ++r)
            longest = std::max(longest, table->index(r, c).data().toString().size());
        shape.push_back(longest);
    }
    if (shape == m_fittedShape)
        return;
    m_fittedShape = std::move(shape);
    // Every column to its two-line caption and its texts, except the notes: they take the width
    // that is left, and a note longer than that shows whole in the tool tip.
    // Qt's own measure of a caption keeps a square as high as the header free for the sort
    // arrow, which at two lines is far wider than the arrow.
    QHeaderView *header = Itu_tabl->horizontalHeader();
    const QFontMetrics metrics = header->fontMetrics();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int arrow = header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
    const auto captionWidth = [&](int column) {
        int widest = 0;
        for (const QString &line :
             m_sorted->headerData(column, Qt::Horizontal).toString().split(QLatin1Char('\n')))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        return widest + 4 * margin + arrow;
    };
    // A cell keeps the focus frame's margin and a pixel on either side of its text.
    const int padding =
        2 * Itu_tabl->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Itu_tabl) + 4;
    const QFontMetrics cellMetrics = Itu_tabl->fontMetrics();
    const auto textsWidth = [&](int column) {
        int widest = 0;
        for (int r = 0; r < m_sorted->rowCount(); ++r)
            widest = std::max(widest, cellMetrics.horizontalAdvance(
                                          m_sorted->index(r, column).data().toString()));
        return widest + padding;
    };
    const int notes = m_sorted->columnCount() - 1;
    int used = 0;
    for (int c = 0; c < notes; ++c) {
        Itu_tabl->setColumnWidth(c, std::max(captionWidth(c), textsWidth(c)));
        used += Itu_tabl->columnWidth(c);
    }
    Itu_tabl->setColumnWidth(notes,
                             std::max(captionWidth(notes), Itu_tabl->viewport()->width() - used));
    placeFrozenStations();
}

bool TItuCheckForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Itu_tabl && event->type() == QEvent::Resize)
        QTimer::singleShot(0, this, [this] { fitColumns(); });
    return QWidget::eventFilter(watched, event);
}

int TItuCheckForm::rho() const
{
    return qRound(Rho->value() * 100);
}

void TItuCheckForm::recompute()
{
    compute::ItuCheck check = compute::checkByItuMethod(m_state.structure, rho());
    Totals->setText(QString::fromStdString(compute::ituTotals(check)));
    m_model->setCheck(std::move(check));
    fitColumns();
}

void TItuCheckForm::showCheck()
{
    recompute();
    parts::showInFront(this, m_shownBefore);
}

void TItuCheckForm::structureComputed()
{
    m_stale->computed();
    if (isVisible())
        runHandler(m_state, this, [&] { recompute(); });
}

void TItuCheckForm::RhoChange()
{
    // ρ is this window's own: no cell of the design is read or written.
    runCommand(
        m_state, this,
        [&] {
            m_state.ituRho = rho();
            recompute();
        },
        OpenEdits::Leave);
    emit rhoChanged();
}

void TItuCheckForm::CloseBtnClick()
{
    close();
}
