#pragma once

#include "compute/forecast.h"
#include "compute/snapshot.h"
#include "grid/textgrid.h"

#include <QWidget>

#include <array>

class AppState;
class ForecastModel;
class GridView;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QSpinBox;
class QTableView;
class StaleMark;

// "Прогноз на период планирования": the growth rates and the period of the design, the link sets
// over the years by the program's count and by E.733 (at the ρ of the check's window), the
// totals per year and their chart.
class TForecastForm : public QWidget
{
    Q_OBJECT
public:
    explicit TForecastForm(AppState &state);
    ~TForecastForm() override;

    // Computes the forecast of the design as it stands; a year that stops shows its message.
    void recompute();
    // Computes it and brings the window to the front, centred the first time.
    void showForecast();
    // The coefficients or the structure ran anew, or ρ changed: a window on screen follows.
    void inputsComputed();

    // The forecast the window shows.
    const compute::Forecast &forecast() const;
    // The place in forecast().linkSets of the link set whose curves the chart shows; -1: none.
    int selectedLinkSet() const { return m_selected; }

    // Writes the chart as it shows, PNG or SVG, into a file the user chooses.
    void exportChart();

    // Handlers
    void GrowthChange(int rate);
    void YearsChange();
    void CloseBtnClick();

private:
    // The controls show the design's rates and period, without a step of their own.
    void showInputs();
    // Undo or redo put a state back: the controls follow, and where only the forecast's own
    // inputs differ from those shown, so does the forecast.
    void restored();
    void selectLinkSet();
    void drawChart();

    AppState &m_state;
    bool m_shownBefore = false;
    compute::DesignSnapshot m_computedFrom;
    int m_selected = -1;
    grid::TextGrid m_yearsGrid;

    QLabel *Label1;
    std::array<QDoubleSpinBox *, 3> m_growth;
    QDoubleSpinBox *GrowthFixed;
    QDoubleSpinBox *GrowthGsm;
    QDoubleSpinBox *GrowthNmt;
    QLabel *Label2;
    QSpinBox *Years;
    QLabel *RhoLine;
    QLabel *StopMark;
    StaleMark *m_stale;
    QTableView *Forecast_tabl;
    ForecastModel *m_model;
    QSortFilterProxyModel *m_sorted;
    GridView *ForecastYears_tabl;
    QWidget *ForecastChart; // a chart view of the output library
    QLabel *Legend;
    QPushButton *ExportChartBtn;
    QPushButton *CloseBtn;
};
