#pragma once

#include "compute/comparison.h"
#include "compute/design.h"

#include <QString>
#include <QWidget>

#include <optional>

class AppState;
class ChangedRowsFilter;
class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class StaleMark;
class TextTableModel;

// "Сравнение вариантов": the current design (A) against the variant of another design file (B),
// computed with A's thresholds and the choices of the windows. It follows A: every computation
// of A compares anew; B is read again only on "Обновить".
class TCompareForm : public QWidget
{
    Q_OBJECT
public:
    explicit TCompareForm(AppState &state);

    // Reads B from path and compares; a file that does not read is said so in a box and
    // changes nothing. Brings the window to the front once there is a comparison.
    void compareWith(const QString &path);
    // A computation of A ran: a comparison on screen or not follows it.
    void designComputed();
    // ρ changed: the check by E.733 of both variants follows.
    void refresh();
    bool hasComparison() const { return m_comparison.has_value(); }
    // The last comparison; none before the first.
    const std::optional<compute::Comparison> &comparison() const { return m_comparison; }

    // Handlers
    void UpdateBtnClick();
    void OnlyChangedClick();
    void CloseBtnClick();

signals:
    // A new comparison, or none: whatever shows the change of the links follows.
    void comparisonChanged();

private:
    void recompute();
    void showComparison();

    AppState &m_state;
    bool m_shownBefore = false;
    QString m_otherPath;
    compute::Design m_other;
    std::optional<compute::Comparison> m_comparison;

    QLabel *OtherLabel;
    QPushButton *UpdateBtn;
    QLabel *FileProblem;
    StaleMark *m_stale;
    QLabel *Summary;
    QTabWidget *Pages;
    QCheckBox *OnlyChanged;
    QTableView *CompareLinkSets_tabl;
    QTableView *CompareTotals_tabl;
    QTableView *CompareFields_tabl;
    QTableView *CompareCells_tabl;
    TextTableModel *m_linkSets;
    ChangedRowsFilter *m_linkSetsShown;
    TextTableModel *m_totals;
    TextTableModel *m_fields;
    TextTableModel *m_cells;
    QPushButton *CloseBtn;
};
