/*
 * Shows the link sets of the computed structure in a sortable table with totals above it, narrowed
 * to one station on request. recompute takes a summary from m_state and hands it to the model,
 * then fillStations rebuilds the station list from the model and sets the filter through which the
 * view reads. structureComputed and refresh renew the contents only while the window is visible,
 * which is enough because showSummary recomputes before it brings the window up.
 */
#include "forms/LinkSets.h"

#include "compute/linksets.h"
#include "compute/texts.h"
#include "forms/appstate.h"
#include "forms/handler.h"
#include "forms/linksetmodel.h"
#include "forms/stalemark.h"
#include "forms/tablecommands.h"
#include "forms/windowparts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TLinkSetsForm::TLinkSetsForm(AppState &state) : m_state(state)
{
    setObjectName("LinkSetsForm");
    setWindowTitle(QString::fromUtf8(compute::kLinkSetCaption));

    Totals = parts::makeLabel(QString(), this, "Totals");
    m_stale = new StaleMark(compute::Computation::Structure, state.design, state.history(), this);
    Label1 = parts::makeLabel(QString::fromUtf8(compute::kLinkSetsStationLabel), this, "Label1");
    Label1->setWordWrap(false);
    Station = new QComboBox(this);
    Station->setObjectName("Station");
    Station->setToolTip(QString::fromUtf8(compute::kLinkSetsStationHint));
    Label1->setBuddy(Station);
    Legend = parts::makeLabel(QString::fromUtf8(compute::kLinkSetsColoursNote), this, "Legend");

    m_model = new LinkSetModel(this);
    m_model->setObjectName("LinkSets_tablModel");
    m_filter = new LinkSetFilter(this);
    m_filter->setObjectName("LinkSets_tablSorted");
    m_filter->setSourceModel(m_model);
    LinkSets_tabl = new QTableView(this);
    LinkSets_tabl->setObjectName("LinkSets_tabl");
    LinkSets_tabl->setModel(m_filter);
    LinkSets_tabl->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LinkSets_tabl->setSelectionMode(QAbstractItemView::ContiguousSelection);
    LinkSets_tabl->verticalHeader()->hide();
    LinkSets_tabl->horizontalHeader()->setSectionsClickable(true);
    LinkSets_tabl->horizontalHeader()->setSortIndicatorShown(true);
    // Until the user picks a column the rows keep the order of the link sets.
    LinkSets_tabl->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Turning sorting on sorts at once by the indicator's column, so the -1 has to be set first;
    // with Qt's default the rows would be ordered by column 0.
    LinkSets_tabl->setSortingEnabled(true);
    LinkSets_tabl->setToolTip(QString::fromUtf8(compute::kLinkSetsTableHint));
    tablecmd::addCommands(m_state, LinkSets_tabl,
                          QString::fromUtf8(compute::kLinkSetCaption) + QStringLiteral(".csv"));

    CloseBtn = parts::makeCloseButton(this);
    CloseBtn->setDefault(true);

    auto *stationRow = new QHBoxLayout;
    stationRow->addWidget(Label1);
    stationRow->addWidget(Station);
    stationRow->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CloseBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Totals);
    layout->addWidget(m_stale);
    layout->addLayout(stationRow);
    layout->addWidget(LinkSets_tabl, 1);
    layout->addWidget(Legend);
    layout->addLayout(buttons);

    fillStations();
    connect(Station, &QComboBox::currentIndexChanged, this, &TLinkSetsForm::StationChange);
    connect(CloseBtn, &QPushButton::clicked, this, &TLinkSetsForm::CloseBtnClick);
    resize(1200, 560);
}

// Each item carries its index in the summary's stations as data, and 0 means all of them, which is
// why the loop starts at 1. With station 3 chosen and a new list ending at 2, findData gives -1
// and the choice falls back to item 0.
void TLinkSetsForm::fillStations()
{
    // The choice stays on the same station number while it exists.
    const int chosen = m_filter->station();
    const QSignalBlocker quiet(Station);
    Station->clear();
    Station->addItem(QString::fromUtf8(compute::kLinkSetsAllStations), 0);
    const std::vector<std::string> &stations = m_model->summary().itu.stations;
    for (size_t k = 1; k < stations.size(); ++k)
        Station->addItem(QString::fromStdString(stations[k]), static_cast<int>(k));
    const int at = Station->findData(chosen);
    Station->setCurrentIndex(at < 0 ? 0 : at);
    // The blocker has kept StationChange from running, so the filter is set by hand; without this
    // it could stay on a station that is gone.
    m_filter->setStation(Station->currentData().toInt());
}

void TLinkSetsForm::recompute()
{
    // Fetched before a widget is touched, so an exception here leaves the old contents whole.
    compute::LinkSetSummary summary = m_state.linkSetSummary();
    QStringList lines;
    for (const std::string &line : compute::linkSetTotalsLines(summary))
        lines << QString::fromStdString(line);
    Totals->setText(lines.join(QLatin1Char('\n')));
    // The totals are taken before summary is moved away, and fillStations has to follow because it
    // reads the stations from the model.
    m_model->setSummary(std::move(summary));
    fillStations();
    LinkSets_tabl->resizeColumnsToContents();
}

void TLinkSetsForm::showSummary()
{
    recompute();
    parts::showInFront(this, m_shownBefore);
}

void TLinkSetsForm::structureComputed()
{
    // Done for a hidden window as well, so that its stale mark compares against the latest
    // computation once it is opened.
    m_stale->computed();
    refresh();
}

void TLinkSetsForm::refresh()
{
    if (isVisible())
        runHandler(m_state, this, [&] { recompute(); });
}

void TLinkSetsForm::StationChange()
{
    m_filter->setStation(Station->currentData().toInt());
}

void TLinkSetsForm::CloseBtnClick()
{
    close();
}
