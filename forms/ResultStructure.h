#pragma once

#include <QWidget>

#include "compute/structure.h"
#include "grid/textgrid.h"

#include <vector>

class StaleMark;
class AppState;
class GridModel;
class GridView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class PageControl;
class UpDown;

// Shows the results of the structure computation; its last page holds the settings and the
// command of the optimisation.
class TResultStrForm : public QWidget
{
    Q_OBJECT
public:
    explicit TResultStrForm(AppState &state);

    // The structure command from all its entry points: computes the structure and, when that
    // completed, shows the window without making it modal and brings it to the front.
    void runStructure();
    // Widens the columns to the texts of the structure results.
    void reloadGrids();
    // The computation has just filled the tables from the design as it stands.
    void markComputed();
    // Brings Min and Max, their link counts and the lower limit of Max in line with the design.
    void showThresholds();
    // Shows the link counts with the cell [col, row] current, in front.
    void showLinkCell(int col, int row);

    // The optimisation as OptimalBtn gives it.
    void runOptimisation() { command(&TResultStrForm::OptimalBtnClick); }

    // Handlers
    void FormActivate();
    void FormDeactivate();
    void CloseBtnClick();
    void RezRBtnClick();
    void UnRezRBtnClick();
    void MinChange();
    void MaxChange();
    void ZadRBtnClick();
    void UnZadRBtnClick();
    void ZapisBtnClick();
    void OptimalBtnClick();
    void DiagramBtnClick();

signals:
    // The window became the active one.
    void activated();
    // CloseBtn is closing the window.
    void closeRequested();
    // The user asked for the shared pop-up menu at a global position.
    void popupRequested(const QPoint &globalPos);
    // ZapisBtn asks for the distance matrix; returns once it is closed.
    void distancesRequested();
    // The optimisation results are complete and to be shown; returns once they are closed.
    void optimisationComputed();
    // A structure computation completed and is shown.
    void structureComputed();
    // DiagramBtn asks for the window "Схема сети".
    void diagramRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    StaleMark *m_stale = nullptr;
    PageControl *PageControl1;
    QWidget *TabSheet1; // "Матрица сигнальной нагрузки"
    QWidget *TabSheet2; // "С учетом резервирования"
    QWidget *TabSheet4; // "Количество звеньев сигнализации "
    QWidget *TabSheet5; // "Таблицы маршрутизации"
    QWidget *TabSheet3; // "Оптимизация"
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    GridView *Nagruz_tabl;
    GridView *Rezerv_tabl;
    GridView *Zveno_tabl;
    GridView *Marshrut_tabl;
    QRadioButton *UnRezRBtn;
    QRadioButton *RezRBtn;

    // Page "Оптимизация"
    QGroupBox *GroupBox1;
    QGroupBox *GroupBox2;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label7;
    QLabel *Label8;
    QLabel *Label9;
    QLabel *Label10;
    QLabel *Label11;
    QLineEdit *Min;
    QLineEdit *MinLink;
    QLineEdit *Max;
    QLineEdit *MaxLink;
    UpDown *UpDown1;
    UpDown *UpDown2;
    QRadioButton *ZadRBtn;
    QRadioButton *UnZadRBtn;
    QPushButton *ZapisBtn;
    QPushButton *OptimalBtn;

    QPushButton *CloseBtn;
    QPushButton *DiagramBtn; // "Схема сети"

    void buildOptimisationPage();
    GridView *makeGrid(const char *name, grid::TextGrid &grid, const QString &hint,
                       QWidget *parent);
    compute::LinkSource linkSource() const;
    void fillLinkCounts(compute::LinkSource source);
    // Where a failure is shown: this window while it is up, else the main window.
    QWidget *errorParent();
    void returnFromModal();
    // Runs a handler as a command of this window (see runCommand).
    void command(void (TResultStrForm::*handler)());
    // Runs the handler of a radio button whenever it becomes selected, by the user or from code.
    void onSelected(QRadioButton *button, void (TResultStrForm::*handler)());
    // Enter presses the focused push button, else CloseBtn.
    void pressDefault();
    // The program's active window changed, also from or to none.
    void focusWindowChanged();

    AppState &m_state;
    bool m_shownBefore = false;
    bool m_activeWhileAway = false; // active when another program took the focus
};
