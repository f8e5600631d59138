#pragma once

#include <QDialog>

class AppState;
class GridView;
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
    void CloseBtnClick();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QLabel *Label1;
    GridView *Km_tabl;
    QPushButton *CloseBtn;

    AppState &m_state;
    bool m_shownBefore = false;
};
