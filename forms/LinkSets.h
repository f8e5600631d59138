#pragma once

#include <QWidget>

class AppState;
class LinkSetFilter;
class LinkSetModel;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class StaleMark;

// "Сводка по пучкам": every link set of the computed structure on one row, with what the
// optimisation made of it and its check by E.733 at the ρ of the check's window.
class TLinkSetsForm : public QWidget
{
    Q_OBJECT
public:
    explicit TLinkSetsForm(AppState &state);

    // Summarises the results anew. Throws grid::Error when the structure holds no completed
    // computation; the table then stays as it was.
    void recompute();
    // Summarises and brings the window to the front, centred the first time; throws as
    // recompute() does, and then the window does not come up.
    void showSummary();
    // A structure computation ran to its end: its inputs are what the stale mark compares
    // against, and a window on screen shows the new summary.
    void structureComputed();
    // The optimisation or ρ changed: a window on screen follows.
    void refresh();

    // Handlers
    void StationChange();
    void CloseBtnClick();

private:
    void fillStations();

    AppState &m_state;
    bool m_shownBefore = false;

    QLabel *Totals;
    StaleMark *m_stale;
    QLabel *Label1;
    QComboBox *Station;
    QLabel *Legend;
    QTableView *LinkSets_tabl;
    LinkSetModel *m_model;
    LinkSetFilter *m_filter;
    QPushButton *CloseBtn;
};
