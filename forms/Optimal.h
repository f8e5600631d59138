#pragma once

#include <QDialog>

#include "grid/textgrid.h"

#include <vector>

class StaleMark;
class AppState;
class GridModel;
class GridView;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class PageControl;

// Shows the optimised network, modally; its grids are where the optimisation writes.
class TOptimalForm : public QDialog
{
    Q_OBJECT
public:
    explicit TOptimalForm(AppState &state);

    // Widens the columns to the texts of the optimisation results.
    void reloadGrids();
    // The computation has just filled the tables from the design as it stands.
    void markComputed();
    // Makes the link count of the cell [col, row] current, for the next time the window shows.
    void showLinkCell(int col, int row);

    void CloseBtnClick();
    void CloseItemClick();

signals:
    // The picture, the check by E.733, the link-set summary, the forecast and the manual, asked
    // for while the window is up: they open above it, so that the network before and after can
    // be compared meanwhile.
    void diagramRequested();
    void ituCheckRequested();
    void linkSetsRequested();
    void forecastRequested();
    void manualRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    StaleMark *m_stale = nullptr;
    PageControl *PageControl1;
    QWidget *TabSheet1; // "Матрица связности"
    QWidget *TabSheet2; // "Матрица резервирования"
    QWidget *TabSheet4; // "Сигнальная нагрузка"
    QWidget *TabSheet3; // "Оптимальное количество звеньев сигнализации"
    QLabel *Label23;
    QLabel *Label24;
    QLabel *Label1;
    QLabel *Label3;
    GridView *OpSviaz_tabl;
    GridView *OpRez_tabl;
    GridView *OpNagruz_tabl;
    GridView *OpZveno_tabl;
    QPushButton *CloseBtn;
    QMenu *PopupMenu1;
    QAction *CloseItem;
    QAction *DiagramItem;
    QAction *ItuCheckItem;
    QAction *LinkSetsItem;
    QAction *ForecastItem;
    QAction *ManualItem;

    GridView *makeGrid(const char *name, grid::TextGrid &grid, const QString &hint,
                       QWidget *parent);

    AppState &m_state;
    bool m_shownBefore = false;
};
