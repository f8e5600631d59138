#pragma once

#include <QDialog>

class AppState;
class GridView;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The distance matrix between the stations, shown modally; the distances live in the design's
// Km_tabl for the whole run.
class TKmForm : public QDialog
{
    Q_OBJECT
public:
    explicit TKmForm(AppState &state);

    void FormActivate();
    void Km_tablKeyPress(char32_t &key);
    void Koord_tablKeyPress(char32_t &key);
    void KtrassChange();
    void KoordBtnClick();
    void CloseBtnClick();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The route factor as the design holds it.
    void showRouteFactor();
    // The coordinate grid as wide as its columns, so that both coordinates show.
    void fitCoordinateGrid();

    QLabel *Label1;
    GridView *Km_tabl;
    QGroupBox *GroupBox1;
    GridView *Koord_tabl;
    QLabel *Label2;
    QDoubleSpinBox *Ktrass;
    QPushButton *KoordBtn;
    QPushButton *CloseBtn;

    AppState &m_state;
    bool m_shownBefore = false;
};
