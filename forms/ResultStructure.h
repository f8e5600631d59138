#pragma once

#include <QWidget>

class AppState;

// Shows the results of the structure computation.
class TResultStrForm : public QWidget
{
    Q_OBJECT
public:
    explicit TResultStrForm(AppState &state);

    // The structure command: computes the structure and shows the window without making it
    // modal.
    void runStructure();

    void FormActivate();

protected:
    void changeEvent(QEvent *event) override;

private:
    AppState &m_state;
    bool m_shownBefore = false;
};
