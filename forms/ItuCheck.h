#pragma once

#include "grid/textgrid.h"

#include <QWidget>
#include <vector>

class AppState;
class ItuCheckModel;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class StaleMark;

// "Проверка сети по E.733": the link sets of the computed structure dimensioned by the ITU-T
// method at the ρ of its field, beside the program's own counts.
class TItuCheckForm : public QWidget
{
    Q_OBJECT
public:
    explicit TItuCheckForm(AppState &state);
    ~TItuCheckForm() override;

    // ρ in hundredths of an Erlang, as the field shows it.
    int rho() const;
    // Checks the structure anew at the ρ shown. Throws grid::Error when the structure holds no
    // completed computation; the table then stays as it was.
    void recompute();
    // Checks the structure and brings the window to the front, centred the first time. Throws
    // as recompute() does, and then the window does not come up.
    void showCheck();
    // A structure computation ran to its end: its inputs are what the stale mark compares
    // against, and a window on screen shows the new check.
    void structureComputed();

    // Handlers
    void RhoChange();
    void CloseBtnClick();

signals:
    // ρ changed: whatever shows the check at it follows.
    void rhoChanged();

protected:
    // The table's columns follow its width.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildFrozenStations();
    // Lays the station columns' view over the table's left edge, as wide as those columns.
    void placeFrozenStations();
    // The columns to their captions and texts, the notes to the width left; again only where
    // the table has changed its shape or its width.
    void fitColumns();

    AppState &m_state;
    std::vector<qsizetype> m_fittedShape; // rows, columns, width, the longest text of each column
    bool m_shownBefore = false;

    QLabel *Label1;
    QDoubleSpinBox *Rho;
    QLabel *Totals;
    StaleMark *m_stale;
    QLabel *Legend;
    QTableView *Itu_tabl;
    QTableView *Stations; // the station columns, kept in view
    ItuCheckModel *m_model;
    QSortFilterProxyModel *m_sorted;
    QPushButton *CloseBtn;
};
