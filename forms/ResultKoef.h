#pragma once

#include <QWidget>

#include "grid/textgrid.h"

class StaleMark;
class AppState;
class GridView;
class QLabel;
class QLineEdit;
class QPushButton;
class PageControl;

// Shows the results of the coefficient command; its grids are where those results live.
class TResultKoefForm : public QWidget
{
    Q_OBJECT
public:
    explicit TResultKoefForm(AppState &state);

    // Brings the grids and Nrc in line with the coefficient results.
    void reloadGrids();
    // The computation has just filled the tables from the design as it stands.
    void markComputed();
    // Shows the window without making it modal and brings it to the front.
    void showResults();

    void FormActivate();
    void CloseBtnClick();

signals:
    // The window became the active one.
    void activated();
    // CloseBtn is closing the window.
    void closeRequested();
    // The user asked for the shared pop-up menu at a global position.
    void popupRequested(const QPoint &globalPos);

protected:
    void changeEvent(QEvent *event) override;

private:
    StaleMark *m_stale = nullptr;
    PageControl *PageControl1;
    QWidget *TabSheet1;
    QWidget *TabSheet2;
    QWidget *TabSheet3;
    GridView *ResultLenght_tabl;
    GridView *ResultV1_tabl;
    GridView *ResultV2_tabl;
    GridView *ResultKoef1_tabl;
    GridView *ResultKoef2_tabl;
    QLineEdit *Nrc;
    QPushButton *CloseBtn;

    void fitGrids();
    GridView *makeGrid(const char *name, grid::TextGrid &grid, int columnWidth, const QString &hint,
                       QWidget *parent);

    AppState &m_state;
    bool m_shownBefore = false;
};
